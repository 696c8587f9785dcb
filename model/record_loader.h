// Putting a stored solution back on the board, and checking it piece by piece as loading does.
#pragma once

#include "board_check.h"
#include "canonical.h"

namespace plumbrix {

// clear_board, then every piece to the slot the solution names (its control to the slot's
// position) or, for a slot outside 1..13, to its tray place; angles and flips as stored.
// Two pieces naming one slot both go there; slot_content keeps the later one.
void place_solution(BoardState& state, const SolutionState& solution);

// check_board for pieces 1..13 in order with their slots, as the loader runs it; the outcome the
// player ends up seeing is that of the last check that ran (Skipped when every piece is off the
// board). Stops early at a duplicate, which every later check would report again.
CheckResult check_placed_solution(BoardState& state);

} // namespace plumbrix
