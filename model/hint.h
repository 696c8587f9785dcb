// Hints: one more piece of a completion of the board, or the pieces that keep it from one.
#pragma once

#include <vector>

#include "move.h"
#include "solution_catalog.h"

namespace plumbrix {

enum class HintOutcome {
    Place,    // `move` lays one more piece of a completion
    Solved,   // every slot holds the piece of a solution: nothing left to hint
    Blocked,  // no completion as the board stands; removing `blocking` (1..3 pieces) allows one
    Hopeless, // more than three placed pieces would have to go
};

struct Hint {
    HintOutcome outcome = HintOutcome::Hopeless;
    Move move;                 // Place: Move::place_turned(piece, slot, angle, flipped)
    bool new_solution = false; // Place: the completion aimed at is not in the collection
    std::vector<int> blocking; // Blocked: the pieces to take off, in slot order
};

// Looks at the pieces in slots (slot_content, with each piece's angle and mirror flag; pieces off
// the board are free to use) and at the collection (held_solutions of the player's keys, or
// empty for none). Pieces 12 and 13 count as one kind and a slot's content counts by the spikes
// it shows, so any angle that shows the same spikes is as good. Completions the collection lacks
// come first; the piece hinted lies in the lowest-numbered empty slot of the completion chosen.
//
// Pieces marked in `fixed` (a challenge's given pieces; each lies in a slot) stay where they lie:
// only completions that keep them count, they are never named among the blocking pieces, and
// the hinted move never names one.
Hint find_hint(const BoardState& state, const HeldSolutions& held,
               const PerPiece<bool>& fixed = {});

} // namespace plumbrix
