// The rules on screen: what a board check found, beside the rings and the banner.
#include "app/puzzle_game_form.h"

namespace plumbrix {

// Everything a solve writes is on the disk before the check is told, so before the first message
// box shows: a player who closes the session, or a crash, while a box waits loses nothing. The
// banner and the rings have followed the check already.
void PuzzleGameForm::show_check(const BoardCheck& check) {
    if (check.result.outcome == CheckOutcome::Skipped)
        return;
    if (check.result.outcome != CheckOutcome::Solved)
        return;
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
