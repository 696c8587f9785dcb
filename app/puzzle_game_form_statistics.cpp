// The statistics window: the selected player's files read when it opens, shown as charts.
#include "app/puzzle_game_form.h"
#include "session/player_statistics.h"

namespace plumbrix {

void PuzzleGameForm::show_statistics() {
    if (!session_.allows(Command::ToggleView))
        return;
    if (statistics_window_) {
        statistics_window_->raise();
        statistics_window_->activateWindow();
        return;
    }
    // Files that are missing or cannot be read count as nothing done yet; a line left out of the
    // solutions file is named, as the collection names it.
    const ShownSolutions solutions = roster_.shown_solutions();
    if (!solutions.note.isEmpty())
        show_message(solutions.note);
    auto* window =
        new ui::StatisticsWindow(player_statistics(solutions.ok ? solutions.lines : QStringList(),
                                                   roster_.solved_challenges(), roster_.scores()),
                                 selected_player_name(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    statistics_window_ = window;
    show_fitted(window);
}

} // namespace plumbrix
