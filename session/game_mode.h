// What the game is doing at a moment, and the one table of which commands each mode allows.
#pragma once

namespace plumbrix {

enum class GameMode {
    Playing,          // the board is the player's
    TypingName,       // a player's name is being typed to add or delete a player
    SlideshowTitle,   // the slideshow's title shows before its first record
    SlideshowRunning, // saved solutions follow one another
    SlideshowPaused,  // the slideshow stands at one record
    Paused,           // the player paused the game: the clock stands and the board is covered
};

enum class Command {
    MovePiece, // drag, drop, turn, mirror, keyboard play
    NewGame,   // also restarts a challenge
    Undo,
    Redo,
    Hint,
    ToggleSlideshow, // starts the slideshow, or stops it (its title included)
    StepSlideshow,   // one record back or forth
    PauseSlideshow,  // pauses or resumes; calls off the title
    OpenCollection,  // ends a slideshow first
    OpenChallenges,  // ends a slideshow first
    ChangePlayer,
    ToggleView, // corner points, the diagnostic line, help
    Pause,      // pauses the game or resumes it
};

// Whether `command` may run in `mode`. Everything not allowed does nothing.
bool allows(GameMode mode, Command command);

} // namespace plumbrix
