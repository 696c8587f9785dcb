// How far a player's collection has come: distinct solutions and classes up to symmetry.
#include "progress.h"

#include <algorithm>
#include <unordered_set>

namespace plumbrix {

Progress collection_progress(const HeldSolutions& held) {
    const SolutionCatalog& c = solution_catalog();
    const SymmetryClasses& classes = symmetry_classes();
    Progress p;
    p.solutions_total = int(c.solutions.size());
    p.classes_total = classes.class_count;
    std::vector<bool> class_seen(size_t(classes.class_count), false);
    for (size_t i = 0; i < held.size() && i < c.solutions.size(); ++i) {
        if (!held[i])
            continue;
        ++p.solutions_found;
        const size_t id = size_t(classes.class_of[i]);
        if (!class_seen[id]) {
            class_seen[id] = true;
            ++p.classes_found;
        }
    }
    return p;
}

namespace {

// Whether the key is one of the catalog's: canonical, every piece in a slot, and the solver
// accepting the full board as it lies (no slot twice, no corner point with two spikes).
bool names_a_solution(const SolutionKey& key, const SolutionState& state) {
    for (int p = 1; p <= kPieceCount; ++p)
        if (!is_slot(state.slot[p]))
            return false;
    return canonical_key(state) == key && complete_solution(state).has_value();
}

} // namespace

Progress collection_progress(const std::vector<SolutionKey>& keys) {
    return collection_progress(keys, {});
}

Progress collection_progress(const std::vector<SolutionKey>& own,
                             const std::vector<SolutionKey>& with_help) {
    Progress p;
    p.solutions_total = kSolutionCount;
    p.classes_total = kSymmetryClassCount;
    std::unordered_set<SolutionKey, SolutionKeyHash> solutions;
    std::unordered_set<SolutionKey, SolutionKeyHash> classes;
    // Own finds first, so a solution found both ways counts as the player's own.
    for (const std::vector<SolutionKey>* keys : {&own, &with_help}) {
        for (const SolutionKey& key : *keys) {
            if (solutions.count(key) != 0)
                continue;
            const SolutionState state = solution_of_key(key);
            if (!names_a_solution(key, state))
                continue;
            solutions.insert(key);
            if (keys == &with_help) {
                ++p.solutions_helped;
                continue;
            }
            ++p.solutions_found;
            SolutionKey smallest = key;
            for (BoardSymmetry g : kBoardSymmetries)
                smallest = std::min(smallest, solution_key(symmetric_image(state, g)));
            classes.insert(smallest);
        }
    }
    p.classes_found = int(classes.size());
    return p;
}

} // namespace plumbrix
