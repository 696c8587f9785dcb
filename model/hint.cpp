// Hints: one more piece of a completion of the board, or the pieces that keep it from one.
#include "hint.h"

#include <algorithm>

#include "spikes.h"

namespace plumbrix {

namespace {

constexpr int kMostBlocking = 3;

bool is_held(const HeldSolutions& held, int i) {
    return size_t(i) < held.size() && held[size_t(i)];
}

} // namespace

Hint find_hint(const BoardState& state, const HeldSolutions& held, const PerPiece<bool>& fixed) {
    const SolutionCatalog& c = solution_catalog();
    PerSlot<std::uint16_t> board{};
    std::vector<int> occupied; // slots of pieces that may be taken off
    std::vector<int> fixed_in; // slots of pieces that stay
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (!is_piece(p))
            continue;
        (fixed[p] ? fixed_in : occupied).push_back(s);
        board[s] =
            slot_code(p, oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]));
    }

    // A solution that differs from the board in k occupied slots is reached by taking those k
    // pieces off, so the fewest pieces to remove is the smallest such k. Ties go to solutions
    // the collection lacks.
    int best = -1;
    int best_mismatches = kMostBlocking + 1;
    bool best_held = true;
    for (int i = 0; i < int(c.solutions.size()); ++i) {
        const bool held_here = is_held(held, i);
        // Most mismatches this solution may have to be chosen instead of the best so far.
        const int limit = std::min(kMostBlocking,
                                   best_held && !held_here ? best_mismatches : best_mismatches - 1);
        int mismatches = 0;
        const auto& codes = c.slot_codes[size_t(i)];
        if (std::any_of(fixed_in.begin(), fixed_in.end(),
                        [&](int s) { return codes[s] != board[s]; }))
            continue;
        for (int s : occupied) {
            mismatches += codes[s] != board[s] ? 1 : 0;
            if (mismatches > limit)
                break;
        }
        if (mismatches > limit)
            continue;
        best = i;
        best_mismatches = mismatches;
        best_held = held_here;
        if (mismatches == 0 && !held_here)
            break;
    }

    Hint hint;
    if (best < 0)
        return hint; // Hopeless
    const auto& codes = c.slot_codes[size_t(best)];
    if (best_mismatches > 0) {
        hint.outcome = HintOutcome::Blocked;
        for (int s : occupied)
            if (codes[s] != board[s])
                hint.blocking.push_back(state.slot_content[s]);
        return hint;
    }
    const SolutionState& sol = c.solutions[size_t(best)];
    for (int s = 1; s <= kSlotCount; ++s) {
        if (is_piece(state.slot_content[s]))
            continue;
        int q = 1;
        while (sol.slot[q] != s)
            ++q;
        // The solution's piece 12 may lie on the board as piece 13, or the other way round; the
        // two are alike, so the free one takes this slot at the same angle.
        int p = q;
        if ((q == 12 || q == 13) && is_slot(state.piece_slot_address[q]))
            p = 25 - q;
        hint.outcome = HintOutcome::Place;
        hint.move = Move::place_turned(p, s, sol.angle[q], sol.flipped[q]);
        hint.new_solution = !best_held;
        return hint;
    }
    hint.outcome = HintOutcome::Solved;
    return hint;
}

} // namespace plumbrix
