// The Scores window: its menu entry and key, and the selected player's scores read when it opens.
#include "app/puzzle_game_form.h"
#include "session/play_clock.h"

namespace plumbrix {

void PuzzleGameForm::ScoresButtonClick() {
    if (!session_.allows(Command::ToggleView))
        return;
    // Read now and not at start-up: the file changes with every kept solve, of this copy or
    // another running one.
    const ScoreBook book = roster_.scores();
    if (scores_window_)
        scores_window_->show_book(book);
    else
        scores_window_ = new ui::ScoresWindow(book, play_time_text, this);
    show_fitted(scores_window_);
}

} // namespace plumbrix
