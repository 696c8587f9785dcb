// Replaying saved solutions: the record loader, the slideshow, and the repair of a file.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"
#include "model/record_loader.h"
#include "model/solver.h"
#include "storage/repair.h"
#include "storage/solution_record.h"
#include "ui/pictures.h"
#include "ui/shown_date.h"

namespace plumbrix {

namespace {

const QString kPictureOwner = QStringLiteral("Selvandra"); // compared case-sensitively
const QColor kLabelBackground(133, 106, 86);

// How many distinct solutions the puzzle has in the form the file keeps them. The solver counts
// them the first time a record is shown, in a few milliseconds.
int solution_total() {
    static const int total = static_cast<int>(enumerate_solutions().size());
    return total;
}

} // namespace

void PuzzleGameForm::load_solution_record(const QStringList& record_fields) {
    session_.lay_record(solution_from_fields(record_fields), record_date(record_fields));
    board().show_board();
    // The record is in the player's file already: it is shown, never saved or recorded again.
    for (int p = 1; p <= kPieceCount; ++p)
        session_.check_board(p, state().piece_slot_address[p], SolveHandling::ShownAgain);
    // A piece whose control stays where it was still shows the record's angle and mirror.
    board().redraw_all_pieces();
}

void PuzzleGameForm::ShowSavedSolutionsButtonClick() {
    session_.select(0);
    panel_->OutputLabel->set_background(kLabelBackground);
    panel_->DateLabel->set_background(kLabelBackground);

    if (session_.in_slideshow()) {
        slideshow_.end(); // during the title it ends the slideshow before it began
        return;
    }
    if (!session_.allows(Command::ToggleSlideshow))
        return;
    if (roster_.holds_no_solutions()) {
        //: %1 is the player's name.
        show_message(QCoreApplication::translate("GameMessages",
                                                 "No saved solutions yet: every board you solve is "
                                                 "saved to %1\u2019s collection, and the slideshow "
                                                 "replays them.")
                         .arg(selected_player_name()));
        return;
    }
    // The board stays as it is under the title: the first record takes it
    // (take_board_for_slideshow).
    slideshow_took_board_ = false;
    board().finish_animations();
    //: The caption over the slideshow; %1 is the player's name.
    panel_->OutputLabel->setText(QCoreApplication::translate("GameMessages", "%1\u2019s solutions")
                                     .arg(selected_player_name()));
    board().bring_to_front(panel_->OutputImage);
    board().bring_to_front(panel_->OutputLabel);
    panel_->DateLabel->clear();
    show_slideshow_look(false);
    // The title shows for the pause while the window goes on painting; meanwhile nothing but this
    // button (and the windows that end the slideshow) acts.
    slideshow_.begin();
}

void PuzzleGameForm::take_board_for_slideshow() {
    slideshow_took_board_ = true;
    leave_challenge(); // a running challenge keeps its board for later
    panel_->DebugLabel->clear();
    board().hide_collision_rings();
    // The board the slideshow replaces is one undoable step away once the slideshow ends.
    board().finish_animations();
    board_control_->new_game();
    board().bring_to_front(panel_->OutputImage);
    board().bring_to_front(panel_->OutputLabel);
}

void PuzzleGameForm::run_slideshow() {
    slideshow_.show_file(roster_.files().solutions);
    if (!report_if_solutions_file_missing() && roster_.refusal()) {
        slideshow_.end(); // a refused name has no file to show
        return;
    }
    show_slideshow_look(true);
}

void PuzzleGameForm::end_slideshow() {
    panel_->OutputImage->hide();
    panel_->OutputLabel->hide();
    panel_->DateLabel->hide();
    // A slideshow that showed a record leaves the last one on the board; one that ended before
    // its first record leaves the player's board, shown as it was (its rings, its congratulation).
    if (!slideshow_took_board_)
        show_board();
}

void PuzzleGameForm::show_slideshow_look(bool with_date) {
    if (panel_->PlayerSelectComboBox->hasFocus())
        give_keys_to_the_game(); // the slideshow's keys must not reach the hidden selector
    board().hide_cursor();       // the arrows step the slideshow now
    if (selected_player_name() == kPictureOwner) {
        if (!slideshow_picture_decoded_) // most players never see it: not decoded at start-up
            panel_->OutputImage->set_picture(ui::slideshow_picture());
        slideshow_picture_decoded_ = true;
        panel_->OutputImage->show();
    }
    panel_->OutputLabel->show();
    panel_->DateLabel->setVisible(with_date);
}

void PuzzleGameForm::show_slideshow_record(const QStringList& record_fields, int index, int count) {
    if (!slideshow_took_board_)
        take_board_for_slideshow();
    load_solution_record(record_fields);
    //: The caption of a board in the slideshow: %1 is its place among the %2 saved solutions;
    //: %n solutions exist in all.
    panel_->OutputLabel->setText(
        QCoreApplication::translate("GameMessages",
                                    "%1 from %2 (total %n variants of solution exists)", nullptr,
                                    solution_total())
            .arg(index + 1)
            .arg(count));
    panel_->DateLabel->setText(ui::shown_solve_date(session_.solution_date()));
}

void PuzzleGameForm::NewGameButtonClick() {
    panel_->DebugLabel->clear();
    board().hide_collision_rings();
    if (session_.in_slideshow())
        ShowSavedSolutionsButtonClick(); // ends it
    // The congratulation of the last game would lie over the tray's first row and catch its
    // presses.
    banner_->hide();
    // In a challenge the given pieces stay, the others go back to the tray.
    board_control_->new_game();
}

void PuzzleGameForm::FixButtonClick() {
    if (const std::optional<QString> refusal = roster_.refusal()) {
        show_message(*refusal);
        return;
    }
    // The refresh follows the start-up rule.
    show_roster_messages(roster_.refresh_solutions_file());
    if (const std::optional<RosterMessage> missing = roster_.missing_solutions_file()) {
        show_message(missing->text);
        return;
    }
    const FileRepair fix = repair_file(roster_.files().solutions, roster_.fixed_file_path());
    if (!fix.read) {
        show_message(fix.problem);
        return;
    }
    for (const RepairNote& note : fix.repair.notes) {
        if (note.kind == RepairNote::Kind::Duplicate)
            show_message_centered(note.text, MessageKind::Information);
        else
            show_message(note.text);
    }
    // The damaged records are named; the sound ones were written all the same.
    if (!fix.repair.all_sound())
        show_message(fix.repair.error);
    if (!fix.problem.isEmpty()) {
        show_message(fix.problem);
        return;
    }
    show_message(repair_done_text(fix.repair));
}

} // namespace plumbrix
