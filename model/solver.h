// The solver: every solution of the puzzle, its classes under the board's symmetries, completions.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "canonical.h"

namespace plumbrix {

// Fields 1..39 of a solution (slots, angles, flips as -1/0) as numbers: equal keys are equal
// solution codes, and ordering by key orders the codes field by field.
using SolutionKey = std::array<int, 39>;
SolutionKey solution_key(const SolutionState& solution);
// The other way round: the fields as a solution (a flip is any non-zero field).
SolutionState solution_of_key(const SolutionKey& key);

// Every way to lay all 13 pieces in the 13 slots with no corner point carrying two spikes, each
// exactly once and in canonical form (normalize_orientation changes nothing), ordered by key.
std::vector<SolutionState> enumerate_solutions();

// The board looks the same mirrored left to right, mirrored top to bottom and turned by a half
// turn; these map any solution onto another one.
enum class BoardSymmetry { MirrorLeftRight, MirrorTopBottom, HalfTurn };
inline constexpr std::array<BoardSymmetry, 3> kBoardSymmetries = {
    BoardSymmetry::MirrorLeftRight, BoardSymmetry::MirrorTopBottom, BoardSymmetry::HalfTurn};

// Where slot s (1..13) and its corner k (1..6) go under the symmetry. Precondition: in range.
int symmetric_slot(BoardSymmetry symmetry, int s);
int symmetric_corner(BoardSymmetry symmetry, int k);

// The image of a solution: every piece moved to the symmetric slot, turned and mirrored so that
// it shows its spikes at the symmetric corners, then brought into canonical form. Pieces in no
// slot (slot outside 1..13) stay off the board.
SolutionState symmetric_image(const SolutionState& solution, BoardSymmetry symmetry);

// How many classes the solutions fall into when solutions that are symmetric images of one
// another count once. Precondition: the list holds canonical solutions closed under symmetry.
int count_symmetry_classes(const std::vector<SolutionState>& solutions);

// A full solution that extends a partial board: pieces with a slot 1..13 lie there at their
// angle and mirror flag (kept exactly as given, so the result may be non-canonical); the others
// (slot 0 or any slot outside 1..13) are to be placed. Returns nothing when no solution extends
// it: two pieces in one slot, two spikes on one point, or no way to lay the rest.
std::optional<SolutionState> complete_solution(const SolutionState& partial);

struct CompletionCount {
    int completions = 0; // distinct ways found to lay the rest, at most the limit asked for
    long nodes = 0;      // search states the solver entered: how hard the rest is to find
};

// Counts the ways to lay the pieces of a partial board that lie in no slot, up to `limit`
// (the search stops at the limit-th). Ways that differ only by pieces 12 and 13 trading places,
// or by a symmetric piece turned so that it shows the same spikes, count once. A board with two
// pieces in one slot or two spikes on one point has none. Precondition: limit >= 1.
CompletionCount count_completions(const SolutionState& partial, int limit);

} // namespace plumbrix
