// Putting a stored solution back on the board, and checking it piece by piece as loading does.
#include "record_loader.h"

namespace plumbrix {

// The slot is recorded even when it is outside the board, and check_placed_solution later passes
// it on to check_board.
void place_solution(BoardState& state, const SolutionState& solution) {
    clear_board(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = solution.slot[p];
        state.piece_slot_address[p] = s;
        if (!is_slot(s)) {
            return_piece_to_tray(state, p);
            continue;
        }
        state.piece_position[p] = slot_position(s);
        state.slot_content[s] = p;
    }
    // Runs after the last return_piece_to_tray call, so the stored angles and flips stand whatever
    // that call leaves behind.
    for (int p = 1; p <= kPieceCount; ++p) {
        state.piece_angle[p] = solution.angle[p];
        state.piece_is_flipped[p] = solution.flipped[p];
    }
}

CheckResult check_placed_solution(BoardState& state) {
    CheckResult last;
    for (int p = 1; p <= kPieceCount; ++p) {
        CheckResult r = check_board(state, p, state.piece_slot_address[p]);
        // A skipped check does not replace `last`, so a piece off the board cannot hide an earlier
        // piece's outcome.
        if (r.outcome == CheckOutcome::Skipped)
            continue;
        last = r;
        if (r.outcome == CheckOutcome::Duplicate)
            break;
    }
    return last;
}

} // namespace plumbrix
