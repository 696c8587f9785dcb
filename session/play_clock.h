// The time and moves spent on the board being played: a clock that runs from the board's first
// move while the player can play, held while the game is paused, its window hidden or the board
// shown solved, and stopped by a solve.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace plumbrix {

// Milliseconds from any fixed start, never going back; tests give one of their own.
using TimeSource = std::function<qint64()>;

// "m:ss" under an hour, "h:mm:ss" from an hour on. Precondition: ms >= 0.
QString play_time_text(qint64 ms);

// What a board cost so far: kept with the board when it is put aside.
struct PlayTally {
    qint64 time_ms = 0;
    int moves = 0; // moves, undo and redo; hints are counted apart
    int hints = 0;
    friend bool operator==(const PlayTally&, const PlayTally&) = default;
};

class PlayClock {
  public:
    // Why the clock is held; a clock held for any reason does not run.
    enum Hold : unsigned {
        PausedByPlayer = 1u << 0,
        WindowHidden = 1u << 1,
        NotPlaying = 1u << 2,  // a slideshow or a name being typed
        NoMoveYet = 1u << 3,   // the board was started or taken up and waits for its next move
        ShowsSolved = 1u << 4, // a step led back to a solved board (undo, redo)
    };

    void set_time_source(TimeSource source);

    // A board to play with `tally` already spent: the clock runs from its next move on.
    void start(PlayTally tally = {});
    // A solve: the clock stands at the solve's tally until restart_after_stop().
    void stop();
    bool stopped() const { return stopped_; }
    // After a solve the next step starts a fresh count for the next one; does nothing unless
    // stopped.
    void restart_after_stop();

    void hold(Hold reason, bool on);
    bool held(Hold reason) const { return (holds_ & reason) != 0; }
    bool running() const { return !stopped_ && holds_ == 0; }

    // A move or a hint: the board is played, and the clock runs.
    void count_move();
    void count_hint();

    PlayTally tally() const;

  private:
    qint64 now() const;
    void bank();  // the time run so far added to the banked time
    void begin(); // a move or hint came: the holds of a board not being played end

    TimeSource source_;
    qint64 banked_ms_ = 0;
    qint64 since_ = 0; // when running() began
    int moves_ = 0;
    int hints_ = 0;
    unsigned holds_ = 0;
    bool stopped_ = false;
};

} // namespace plumbrix
