// Undo and redo: the moves of one game, back to its start, and the ones undone since.
#include "move_history.h"

namespace plumbrix {

namespace {

StepResult step_result(const BoardState& state, std::vector<PieceChange> changes) {
    StepResult r{true, std::move(changes)};
    const auto [p, s] = check_target(state, r.changes);
    r.check_piece = p;
    r.check_slot = s;
    return r;
}

// A hint seen stays seen: stepping back or forth over the moves of one game keeps the help taken
// in it, even over the hint's own move. Over a new game (a restart, a record laid out) the board
// of the other game comes back with its own.
void keep_help(BoardState& state, const Move& move, bool helped_before) {
    if (move.kind != MoveKind::NewGame)
        state.helped = state.helped || helped_before;
}

} // namespace

std::pair<int, int> check_target(const BoardState& state, const std::vector<PieceChange>& changes) {
    for (const PieceChange& c : changes)
        if (is_slot(state.piece_slot_address[c.piece]))
            return {c.piece, state.piece_slot_address[c.piece]};
    for (int s = 1; s <= kSlotCount; ++s)
        if (is_piece(state.slot_content[s]))
            return {state.slot_content[s], s};
    return {0, 0};
}

StepResult MoveHistory::play(BoardState& state, const Move& move) {
    if (!is_valid(move))
        return {};
    AppliedMove applied = apply(state, move);
    // A move that leaves every piece as it lay (a piece dropped back into its own slot, say) is
    // no step to undo, even when it selected another piece.
    BoardLayout unmoved = applied.before;
    unmoved.selected_piece = applied.after.selected_piece;
    unmoved.selected_slot = applied.after.selected_slot;
    if (unmoved == applied.after)
        return step_result(state, {});
    std::vector<PieceChange> changes = changed_pieces(applied.before, applied.after);
    done_.push_back(std::move(applied));
    undone_.clear();
    return step_result(state, std::move(changes));
}

StepResult MoveHistory::jump(BoardState& state, const Move& move, const BoardLayout& after) {
    const BoardLayout before = layout_of(state);
    std::vector<PieceChange> changes = changed_pieces(before, after);
    if (changes.empty())
        return {};
    restore_layout(state, after);
    done_.push_back({move, before, after});
    undone_.clear();
    return step_result(state, std::move(changes));
}

StepResult MoveHistory::undo(BoardState& state) {
    if (done_.empty())
        return {};
    AppliedMove applied = std::move(done_.back());
    done_.pop_back();
    const bool helped = state.helped;
    std::vector<PieceChange> changes = revert(state, applied);
    keep_help(state, applied.move, helped);
    undone_.push_back(std::move(applied));
    return step_result(state, std::move(changes));
}

StepResult MoveHistory::redo(BoardState& state) {
    if (undone_.empty())
        return {};
    AppliedMove applied = std::move(undone_.back());
    undone_.pop_back();
    const BoardLayout now = layout_of(state);
    restore_layout(state, applied.after);
    keep_help(state, applied.move, now.helped);
    std::vector<PieceChange> changes = changed_pieces(now, applied.after);
    done_.push_back(std::move(applied));
    return step_result(state, std::move(changes));
}

void MoveHistory::record(const BoardLayout& before, const BoardLayout& after) {
    // Undo and redo restore whole layouts, so the step needs no move that leads from one to the
    // other.
    if (changed_pieces(before, after).empty())
        return;
    done_.push_back({Move::new_game(), before, after});
    undone_.clear();
}

void MoveHistory::clear() {
    done_.clear();
    undone_.clear();
}

} // namespace plumbrix
