// The windows the game opens, as their commands open them: help, keyboard shortcuts, About, the
// collection (and putting a chosen record on the board), the statistics and the scores.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"
#include "session/player_statistics.h"

namespace plumbrix {

void PuzzleGameForm::open_collection() {
    if (!session_.allows(Command::OpenCollection))
        return;
    if (GameWindows::raise(windows_->collection()))
        return;
    if (session_.in_slideshow())         // its title too
        ShowSavedSolutionsButtonClick(); // ends it: a chosen record will take the board

    // A missing or unreadable file shows as an empty collection; a line that cannot be read is
    // named, and the records around it show.
    const ShownSolutions file = roster_.shown_solutions();
    if (!file.note.isEmpty())
        show_message(file.note);
    windows_->show_collection(
        file.ok ? file.lines : QStringList(),
        [this](int number, const QStringList& fields) { load_collection_record(fields, number); });
}

void PuzzleGameForm::load_collection_record(const QStringList& record_fields, int number) {
    leave_challenge(); // a running challenge keeps its board for later
    // The board the record replaces comes back with one undo: it is taken as the player sees it.
    board().finish_animations();
    board().set_marked({});
    const BoardLayout before = layout_of(state());
    panel_->DebugLabel->clear();
    load_solution_record(record_fields);
    if (panel_->OutputLabel->isVisible())
        //: The caption over a board laid from the saved solutions; %1 is its number there.
        panel_->OutputLabel->setText(
            QCoreApplication::translate("GameMessages", "Saved solution #%1").arg(number));
    session_.record_change(before);
}

void PuzzleGameForm::show_statistics() {
    if (!session_.allows(Command::ToggleView))
        return;
    if (GameWindows::raise(windows_->statistics()))
        return;
    // Files that are missing or cannot be read count as nothing done yet; a line left out of the
    // solutions file is named, as the collection names it.
    const ShownSolutions solutions = roster_.shown_solutions();
    if (!solutions.note.isEmpty())
        show_message(solutions.note);
    windows_->show_statistics(player_statistics(solutions.ok ? solutions.lines : QStringList(),
                                                roster_.solved_challenges(), roster_.scores()),
                              selected_player_name());
}

void PuzzleGameForm::show_scores() {
    if (!session_.allows(Command::ToggleView))
        return;
    // Read now and not at start-up: the file changes with every kept solve, of this copy or
    // another running one.
    windows_->show_scores(roster_.scores());
}

void PuzzleGameForm::show_help() {
    windows_->show_help([this] { return shortcut_groups(); });
}

void PuzzleGameForm::show_shortcuts() {
    windows_->show_shortcuts(shortcut_groups());
}

void PuzzleGameForm::show_about() {
    windows_->show_about();
}

} // namespace plumbrix
