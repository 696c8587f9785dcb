// Hints that explain themselves: a forced move with the deductions behind it, what every
// completion shares, or why the board cannot be completed.
#include "explained_hint.h"

#include "corner_points.h"
#include "spikes.h"

namespace plumbrix {

namespace {

constexpr size_t kMostSentences = 4;
// The ladder looks this many deductions ahead for a placement; beyond that no explanation of
// four sentences is likely, and a free board with few pieces would take long.
constexpr size_t kMostSteps = 12;

// The first point where two spikes of pieces in slots meet, named by its lowest slot corner.
bool find_collision(const BoardState& state, int* slot, int* corner) {
    std::vector<int> spikes(corner_points().size(), 0);
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (!is_piece(p))
            continue;
        const SpikeRow row = oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]);
        for (int k = 1; k <= kSpikeCount; ++k)
            spikes[size_t(corner_point_index(s, k))] += row[k];
    }
    for (size_t i = 0; i < spikes.size(); ++i) {
        if (spikes[i] > 1) {
            *slot = corner_points()[i].corners.front().slot;
            *corner = corner_points()[i].corners.front().corner;
            return true;
        }
    }
    return false;
}

// The completions of the board: catalog solutions that lay every occupied slot alike.
std::vector<int> completions_of(const BoardState& state) {
    const SolutionCatalog& c = solution_catalog();
    PerSlot<std::uint16_t> board{};
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (is_piece(p))
            board[s] =
                slot_code(p, oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]));
    }
    std::vector<int> found;
    for (int i = 0; i < int(c.solutions.size()); ++i) {
        bool agrees = true;
        for (int s = 1; s <= kSlotCount && agrees; ++s)
            agrees = board[s] == 0 || c.slot_codes[size_t(i)][s] == board[s];
        if (agrees)
            found.push_back(i);
    }
    return found;
}

Move move_of(const BoardState& state, const Choice& c) {
    const Pattern& p = kind_patterns(c.kind)[size_t(c.pattern)];
    return Move::place_turned(piece_for_kind(state, c.kind), c.slot, p.angle, p.flipped);
}

// The lowest empty slot that every completion fills alike, as a move; none when they differ.
std::optional<Move> shared_move(const BoardState& state, const std::vector<int>& completions) {
    const SolutionCatalog& c = solution_catalog();
    for (int s = 1; s <= kSlotCount; ++s) {
        if (is_piece(state.slot_content[s]))
            continue;
        const std::uint16_t code = c.slot_codes[size_t(completions.front())][s];
        bool shared = true;
        for (int i : completions)
            shared = shared && c.slot_codes[size_t(i)][s] == code;
        if (!shared)
            continue;
        const SolutionState& sol = c.solutions[size_t(completions.front())];
        for (int q = 1; q <= kPieceCount; ++q)
            if (sol.slot[q] == s)
                return Move::place_turned(q == kPieceCount || q == kPieceCount - 1
                                              ? piece_for_kind(state, kind_of(q))
                                              : q,
                                          s, sol.angle[q], sol.flipped[q]);
    }
    return std::nullopt;
}

// Follows the ladder until a dead end shows on a board that has no completion.
DeadEnd dead_end_ahead(ReasoningBoard b) {
    for (size_t step = 0; step < 4 * kMostSteps; ++step) {
        if (const DeadEnd end = dead_end(b, candidates(b)))
            return end;
        const std::optional<Deduction> d = next_deduction(b);
        if (!d)
            break;
        apply(b, *d);
    }
    return {};
}

} // namespace

int piece_for_kind(const BoardState& state, int kind) {
    if (kind == kPieceCount - 1 && is_slot(state.piece_slot_address[kPieceCount - 1]))
        return kPieceCount;
    return kind;
}

ExplainedHint explain_hint(const BoardState& state, const HeldSolutions& held,
                           const PerPiece<bool>& fixed) {
    ExplainedHint hint;
    const Hint base = find_hint(state, held, fixed);
    if (base.outcome == HintOutcome::Solved) {
        hint.kind = ExplainedHint::Kind::Solved;
        return hint;
    }
    if (base.outcome == HintOutcome::Blocked || base.outcome == HintOutcome::Hopeless) {
        hint.kind = ExplainedHint::Kind::Blocked;
        hint.take_off = base.blocking;
        if (find_collision(state, &hint.slot, &hint.corner)) {
            hint.collision = true;
            return hint;
        }
        if (const std::optional<ReasoningBoard> b = reasoning_board(state))
            hint.dead_end = dead_end_ahead(*b);
        return hint;
    }
    hint.new_solution = base.new_solution;
    const std::vector<int> completions = completions_of(state);
    hint.completions = int(completions.size());
    const ReasoningBoard board = *reasoning_board(state);
    std::vector<Deduction> steps = explain_next_placement(board, kMostSteps, kMostSentences);
    if (const std::optional<Deduction> first = next_deduction(board); first && !first->places)
        hint.ruled_out = *first;
    if (!steps.empty() && steps.size() <= kMostSentences) {
        hint.kind = ExplainedHint::Kind::Explained;
        hint.move = move_of(state, steps.back().choice);
        hint.steps = std::move(steps);
        return hint;
    }
    if (const std::optional<Move> shared = shared_move(state, completions)) {
        hint.kind = ExplainedHint::Kind::Shared;
        hint.move = *shared;
        return hint;
    }
    hint.kind = ExplainedHint::Kind::Open;
    hint.move = base.move;
    return hint;
}

} // namespace plumbrix
