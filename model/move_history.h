// Undo and redo: the moves of one game, back to its start, and the ones undone since.
#pragma once

#include <utility>
#include <vector>

#include "move.h"

namespace plumbrix {

// The pieces a step changed and the slot the board check runs for afterwards.
struct StepResult {
    bool done = false;                // false when there was nothing to undo or redo
    std::vector<PieceChange> changes; // in piece order; glide/turn each to its `after`
    int check_piece = 0;              // check_board(check_piece, check_slot) shows the board;
    int check_slot = 0;               // both 0 when no piece lies on the board
};

class MoveHistory {
  public:
    MoveHistory() = default;
    // The steps of a history kept elsewhere (a board taken up again): `done` oldest first,
    // `undone` as undo left them, the next to redo last. Precondition: every layout keeps the
    // invariants of BoardState.
    MoveHistory(std::vector<AppliedMove> done, std::vector<AppliedMove> undone)
        : done_(std::move(done)), undone_(std::move(undone)) {}
    // Applies the move to the state and records it; a new move forgets every undone one. An
    // invalid move is neither applied nor recorded (done = false); one that leaves every piece
    // as it lay is applied (its selection) but not recorded. Returns what changed.
    StepResult play(BoardState& state, const Move& move);

    // Records a step that takes the board straight to `after` as one move (a challenge's new
    // game, which puts back every piece but the given ones), so undo brings the board of before
    // it back. Nothing is recorded when `after` lays every piece as it lies (done = false).
    // Precondition: `after` keeps the invariants of BoardState.
    StepResult jump(BoardState& state, const Move& move, const BoardLayout& after);

    // Takes back the last move: the board as it was before it, with the selection of then.
    StepResult undo(BoardState& state);
    // Makes the last undone move again, to the very layout it had led to.
    StepResult redo(BoardState& state);

    // Records a change of the whole board made without a move (a saved record laid out) as one
    // step, from layout `before` to the state's layout `after`. Forgets every undone step; a
    // change that leaves every piece as it lay is not recorded.
    void record(const BoardLayout& before, const BoardLayout& after);

    bool can_undo() const { return !done_.empty(); }
    bool can_redo() const { return !undone_.empty(); }
    const std::vector<AppliedMove>& done() const { return done_; }
    const std::vector<AppliedMove>& undone() const { return undone_; }
    void clear();

  private:
    std::vector<AppliedMove> done_;
    std::vector<AppliedMove> undone_;
};

// A piece that lies in a slot, for the board check after a step: the first changed piece that
// does, else the lowest occupied slot's piece; {0, 0} on an empty board.
std::pair<int, int> check_target(const BoardState& state, const std::vector<PieceChange>& changes);

} // namespace plumbrix
