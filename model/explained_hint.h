// Hints that explain themselves: a forced move with the deductions behind it, what every
// completion shares, or why the board cannot be completed.
#pragma once

#include <vector>

#include "hint.h"
#include "reasoning.h"

namespace plumbrix {

struct ExplainedHint {
    enum class Kind {
        Solved,    // every slot holds the piece of a solution
        Explained, // `move` is forced and `steps` (one to four, the placement last) show why
        Shared,    // all `completions` completions lay `move`; the rules need more than four steps
        Open,      // completions differ on every empty slot: `move` leads to one of them, and
                   // `ruled_out` (when it has a rule) is something the rules exclude, with why
        Blocked,   // no completion: `dead_end` or `collision` says why, `take_off` what to remove
    };
    Kind kind = Kind::Open;
    Move move;                 // Explained, Shared, Open: Move::place_turned
    bool new_solution = false; // the move leads to a completion the collection lacks
    std::vector<Deduction> steps;
    int completions = 0;    // Shared, Open: how many ways remain to lay the rest
    Deduction ruled_out;    // Open: valid when ruled_out.ruled_out is not empty
    DeadEnd dead_end;       // Blocked
    bool collision = false; // Blocked: two spikes meet at corner `corner` of slot `slot`
    int slot = 0;
    int corner = 0;
    std::vector<int> take_off; // Blocked: pieces to take off (none when more than three must go)
};

// The piece a player lays for `kind` on this board: kind 12 is piece 12 unless it lies in a slot.
int piece_for_kind(const BoardState& state, int kind);

// Explains the next move on the pieces in slots of `state`, as find_hint chooses among
// completions (`held`, `fixed` as there). A forced move is looked for with the reasoning rules
// first (at most four deductions), then among all completions.
ExplainedHint explain_hint(const BoardState& state, const HeldSolutions& held,
                           const PerPiece<bool>& fixed = {});

} // namespace plumbrix
