// The game's other windows (help, collection, keyboard shortcuts) opened over the game window and
// fitted to its screen.
#include <QScreen>

#include "app/puzzle_game_form.h"
#include "app/window_place.h"

namespace plumbrix {

void PuzzleGameForm::show_fitted(QWidget* window) {
    if (!window->isVisible()) {
        // Before it is shown a window's frame is not known: the game window's own frame is the
        // best guess, the window system decorating both alike.
        window->setGeometry(placed_window_rect(window->sizeHint(), window_frame(*this),
                                               screen()->availableGeometry(), frameGeometry()));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace plumbrix
