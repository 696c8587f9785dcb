// How far a player's collection has come: distinct solutions and classes up to symmetry.
#pragma once

#include <vector>

#include "solution_catalog.h"

namespace plumbrix {

struct Progress {
    int solutions_found = 0;  // the player's own finds
    int solutions_total = 0;  // every solution there is
    int classes_found = 0;    // classes of the player's own finds
    int classes_total = 0;    // classes up to the board's symmetries
    int solutions_helped = 0; // solutions held only as finds made with help, beside the own
    friend bool operator==(const Progress&, const Progress&) = default;
};

// How many solutions the puzzle has and how many classes they fall into up to the board's
// symmetries: what the catalog counts, known without building it.
inline constexpr int kSolutionCount = 7188;
inline constexpr int kSymmetryClassCount = 1797;

// Precondition: held comes from held_solutions (one flag per catalog solution).
Progress collection_progress(const HeldSolutions& held);

// The same figures from the keys themselves (as canonical_key gives them), without enumerating
// every solution: a key counts when it is canonical and lays all 13 pieces with no two spikes on
// one corner point, each key once; its class is named by the smallest key among it and its
// symmetric images. Equals collection_progress(held_solutions(keys)).
Progress collection_progress(const std::vector<SolutionKey>& keys);

// The player's own finds counted as above, and beside them how many solutions are held only as
// finds made with help.
Progress collection_progress(const std::vector<SolutionKey>& own,
                             const std::vector<SolutionKey>& with_help);

} // namespace plumbrix
