// The collection window: its button and key, and putting a chosen record on the board.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"
#include "ui/collection_view.h"

namespace plumbrix {

void PuzzleGameForm::CollectionButtonClick() {
    if (!session_.allows(Command::OpenCollection))
        return;
    if (collection_window_) {
        collection_window_->raise();
        collection_window_->activateWindow();
        return;
    }
    if (session_.in_slideshow())         // its title too
        ShowSavedSolutionsButtonClick(); // ends it: a chosen record will take the board

    // A missing or unreadable file shows as an empty collection; a line that cannot be read is
    // named, and the records around it show.
    const ShownSolutions file = roster_.shown_solutions();
    if (!file.note.isEmpty())
        show_message(file.note);
    auto* window = new ui::CollectionView(file.ok ? file.lines : QStringList(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    connect(
        window, &ui::CollectionView::record_chosen, this,
        [this](int number, const QStringList& fields) { load_collection_record(fields, number); });
    collection_window_ = window;
    show_fitted(window);
}

void PuzzleGameForm::load_collection_record(const QStringList& record_fields, int number) {
    LeaveChallengeButtonClick(); // a running challenge keeps its board for later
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

} // namespace plumbrix
