// The canonical form of a solution: one (angle, mirror) pair per distinct way a piece lies.
#pragma once

#include <string>
#include <vector>

#include "board_state.h"

namespace plumbrix {

// A solution as stored: slot, angle and mirror flag of every piece.
struct SolutionState {
    PerPiece<int> slot{};
    PerPiece<int> angle{};
    PerPiece<bool> flipped{};
    friend bool operator==(const SolutionState&, const SolutionState&) = default;
};

struct NormalizeReport {
    bool exchanged_12_13 = false;      // pieces 12 and 13 swapped slots, angles and flips
    std::vector<std::string> messages; // consistency messages, e.g. "piece_is_flipped[9] = true"
};

// Rewrites angles and flips (and, for the interchangeable pieces 12 and 13, their places) so that
// every piece shows exactly the same spikes in its slot as before, in one canonical form:
// angles 0..300, only piece 8 may stay mirrored, and piece 12 lies in the lower-numbered slot.
// Running it twice changes nothing.
NormalizeReport normalize_orientation(SolutionState& solution);

SolutionState solution_of(const BoardState& state);

// Normalizes the board's own solution. When 12 and 13 are exchanged, slot_content follows and so
// do the positions of their controls, so every slot keeps naming the piece lying in it.
NormalizeReport normalize_orientation(BoardState& state);

} // namespace plumbrix
