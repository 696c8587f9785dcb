// The one table of which commands each mode allows.
#include "game_mode.h"

namespace plumbrix {

bool allows(GameMode mode, Command command) {
    switch (mode) {
    case GameMode::Playing:
        return command != Command::StepSlideshow && command != Command::PauseSlideshow;
    case GameMode::Paused:
        // Nothing of the board shows, so nothing may change it until the game resumes.
        return command == Command::Pause || command == Command::ToggleView;
    case GameMode::TypingName:
        // The name box has the keys (a letter key there is a letter of the name); the board
        // waits until the name is given or the player chosen again.
        return command == Command::ChangePlayer || command == Command::ToggleView;
    case GameMode::SlideshowTitle:
        // Only the slideshow's own button and its pause key (which call it off) act, and the
        // windows that end it.
        return command == Command::ToggleSlideshow || command == Command::PauseSlideshow ||
               command == Command::OpenCollection || command == Command::OpenChallenges;
    case GameMode::SlideshowRunning:
    case GameMode::SlideshowPaused:
        return command == Command::ToggleSlideshow || command == Command::StepSlideshow ||
               command == Command::PauseSlideshow || command == Command::OpenCollection ||
               command == Command::OpenChallenges || command == Command::ToggleView ||
               command == Command::NewGame;
    }
    return false;
}

} // namespace plumbrix
