// The referee: duplicate guard, spikes of the changed piece, corner contacts, solved detection.
#pragma once

#include <string>

#include "board_state.h"
#include "spikes.h"

namespace plumbrix {

// Adds the sum at (slot_2, spike_2) into the sum at (slot_1, spike_1) and returns the new sum of
// (slot_1, spike_1); above 1 is a collision. Only the first slot's entry changes, so at a point
// shared by A, B and C the entries A-B, A-C, B-C test a+b, a+b+c, b+c.
// Precondition: both slots 1..13 and both spikes 1..6.
int add_contact_sum(BoardState& state, const SpikeContact& contact);

// The diagnostic text of a collision, e.g.
// "collision at slot 1 spike 4(111111) and slot 6 spike 6(001111)": the two slots whose spikes
// meet at the contact's corner point, which at a point of three slots need not be the contact's
// own (its first slot may be empty); ordered by slot then.
std::string collision_text(const BoardState& state, const SpikeContact& contact);

enum class CheckOutcome {
    Skipped,    // slot 0: nothing was checked and nothing on screen may change
    Duplicate,  // the bookkeeping names one piece or one slot twice; debug_text says which
    Collision,  // contact names the first colliding entry; debug_text describes it
    Incomplete, // no collision, fewer than 13 pieces on the board
    Solved,     // 13 pieces, no collision
};

struct CheckResult {
    CheckOutcome outcome = CheckOutcome::Skipped;
    std::string debug_text; // the diagnostic label's text after the check (empty when Skipped)
    SpikeContact contact{}; // the colliding entry (Collision only)
};

inline constexpr const char* kNoCollisionsText = "no collisions found";

// Checks the board after piece p changed in slot s: guards against duplicates, writes p's spikes
// into slot_spikes[s], runs the 52 contacts in order on fresh sums and counts occupied slots.
// Precondition: is_piece(p) whenever s != 0. Only slot_spikes[s] and slot_spike_sum change.
CheckResult check_board(BoardState& state, int p, int s);

// Runs the contacts alone on the current slot_spikes; the first colliding entry, or none.
// Leaves slot_spike_sum as the run left it.
CheckResult run_contacts(BoardState& state);

} // namespace plumbrix
