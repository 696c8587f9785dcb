// The rules on screen: what a board check found, shown as rings and labels.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"
#include "ui/shown_date.h"

namespace plumbrix {

// Everything a solve writes is on the disk before the check is told, so before the first message
// box shows: a player who closes the session, or a crash, while a box waits loses nothing.
void PuzzleGameForm::show_check(const BoardCheck& check) {
    schedule_accessibility_refresh(); // pieces and the board's status are told again
    if (check.result.outcome == CheckOutcome::Skipped)
        return;
    panel_->DebugLabel->hide();
    panel_->OutputLabel->hide();
    panel_->DateLabel->hide();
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
    case CheckOutcome::Collision: // the board controller rings it
        return;
    case CheckOutcome::Solved:
        break;
    }

    // A board solved anew under a date it already had (a stored one) leaves the label's text as
    // it was; a board shown again shows its own date.
    if (check.dated_now || !check.new_solve)
        panel_->DateLabel->setText(ui::shown_solve_date(check.date));
    board().bring_to_front(panel_->OutputImage);
    board().bring_to_front(panel_->OutputLabel);
    // A challenge solved before and taken up again is named as the challenge it is.
    panel_->OutputLabel->setText(
        check.challenge_recorded || (!check.new_solve && challenge_number() != 0)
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
