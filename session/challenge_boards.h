// The challenge being played and the boards kept beside it: the normal game's while a challenge
// runs, and the last challenge left, to come back to.
#pragma once

#include <QString>

#include "model/board_state.h"
#include "model/move_history.h"
#include "session/play_clock.h"

namespace plumbrix {

// A board put aside with its undo steps, its date and what it cost so far.
struct KeptBoard {
    BoardLayout layout;
    MoveHistory history;
    QString date;
    PlayTally tally;
    bool clock_stopped = false; // it was left solved
};

class ChallengeBoards {
  public:
    int number() const { return number_; }    // the challenge played; 0 in the normal game
    int kept() const { return kept_number_; } // the challenge left and kept; 0 when none
    bool is_given(int p) const { return number_ != 0 && is_piece(p) && given_[p]; }
    const PerPiece<bool>& given() const { return given_; }

    // Challenge `number` (Precondition: 1..series size) starts; `current` is the board being left
    // (kept as the normal game's when that is the one left). Returns the board to play: the one
    // the challenge was left with when it is the one kept, else its given pieces alone, with no
    // undo step behind them.
    KeptBoard start(int number, KeptBoard current);
    // The challenge is left with the board `current`, which is kept; returns the normal game's.
    // Precondition: a challenge is played.
    KeptBoard leave(KeptBoard current);
    // The layout of the played challenge's given pieces alone, nothing selected.
    // Precondition: a challenge is played.
    BoardLayout givens_layout() const;
    void clear() { *this = {}; }

    // The boards put aside, as start() and leave() keep them.
    const KeptBoard& free_game() const { return normal_; } // while a challenge is played
    const KeptBoard& kept_board() const { return kept_; }  // while kept() != 0
    // The boards as they were left in an earlier run: challenge `number` (0: the free game) played
    // with the given pieces `given`, the free game's board `free_game` waiting beside it, and
    // challenge `kept_number` (0: none) kept with `kept`. The givens are taken as they were kept,
    // so that taking a challenge up again needs no series. Precondition: numbers within the
    // series, `given` empty in the free game.
    void take_up(int number, const PerPiece<bool>& given, KeptBoard free_game, int kept_number,
                 KeptBoard kept);

  private:
    void take_givens(int number); // number_ and given_ for challenge `number`

    int number_ = 0;
    PerPiece<bool> given_{};
    KeptBoard normal_; // the normal game's board while a challenge is played
    int kept_number_ = 0;
    KeptBoard kept_;
};

} // namespace plumbrix
