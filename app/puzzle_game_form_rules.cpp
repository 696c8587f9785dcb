// The rules on screen: what a board check found, shown as rings and labels.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"
#include "ui/controls.h"
#include "ui/shown_date.h"

namespace plumbrix {

void PuzzleGameForm::check_board(int p, int s, SolveHandling handling) {
    schedule_accessibility_refresh(); // pieces and the board's status are told again
    if (s == 0)
        return;
    board_->hide_collision_rings();
    panel_->DebugLabel->hide();
    panel_->OutputLabel->hide();
    panel_->DateLabel->hide();

    // Everything a solve writes is on the disk before the first message box shows: a player who
    // closes the session, or a crash, while a box waits loses nothing.
    const int selected = state().selected_piece;
    const BoardCheck check = session_.check_board(p, s, handling);
    update_actions(); // a solved challenge offers the next one, and a changed one no more
    panel_->DebugLabel->setText(QString::fromStdString(check.result.debug_text));
    panel_->DebugLabel->adjustSize();
    switch (check.result.outcome) {
    case CheckOutcome::Skipped:
    case CheckOutcome::Incomplete:
        return;
    case CheckOutcome::Duplicate:
        panel_->DebugLabel->show();
        return;
    case CheckOutcome::Collision:
        board_->show_collisions(check.result.contact);
        return;
    case CheckOutcome::Solved:
        break;
    }

    board_->stop_animations();
    // The piece that loses the selection shows its disc no more, and its last flip or turn too.
    if (is_piece(selected))
        board_->piece(selected)->invalidate();
    if (check.exchanged_12_13)
        board_->show_pieces({12, 13});
    // A board solved anew under a date it already had (a stored one) leaves the label's text as
    // it was; a board shown again shows its own date.
    if (check.dated_now || !check.new_solve)
        panel_->DateLabel->setText(ui::shown_solve_date(check.date));
    board_->bring_to_front(panel_->OutputImage);
    board_->bring_to_front(panel_->OutputLabel);
    panel_->OutputLabel->setText(
        check.challenge_recorded
            //: The banner over the board when a challenge is solved; %1 is its number.
            ? QCoreApplication::translate("GameRules",
                                          "Congratulations. You have solved challenge %1.")
                  .arg(challenge_number())
            //: The banner over the board when the puzzle is solved outside a challenge.
            : QCoreApplication::translate("GameRules",
                                          "Congratulations. You have solved the puzzle."));
    panel_->OutputLabel->show();
    panel_->DateLabel->show();
    if (check.new_solve) {
        if (check.collection)
            panel_->ProgressLabel->setText(session_.progress_text());
        else
            refresh_progress();
        if (challenge_number() != 0)
            show_challenge_controls();
        show_solve_time(check);
    }
    for (const QString& message : check.messages)
        show_message(message);
}

} // namespace plumbrix
