// Every solution of the puzzle, enumerated once and kept: keys, symmetry classes, slot contents.
#include "solution_catalog.h"

#include <algorithm>

#include "spikes.h"

namespace plumbrix {

// Builds the solution list and its symmetry classes on first request, each in a function-local
// static, so later callers share one constant object. Classes refer to solutions by catalog index,
// so building them builds the catalog first. Boards from elsewhere are matched by reducing them to
// a canonical key and looking it up in the hash index.
size_t SolutionKeyHash::operator()(const SolutionKey& key) const {
    size_t h = 1469598103934665603ull;
    for (int v : key)
        h = (h ^ size_t(unsigned(v))) * 1099511628211ull;
    return h;
}

std::uint16_t slot_code(int p, const SpikeRow& row) {
    unsigned bits = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        bits |= row[k] != 0 ? 1u << (k - 1) : 0u;
    // The six low bits hold the corners and the piece number sits above them: piece 13 showing
    // only corner 1 gives 12 * 64 + 1 = 769, as piece 12 does.
    return std::uint16_t(std::min(p, 12) << 6 | bits);
}

namespace {

SolutionCatalog build_catalog() {
    SolutionCatalog c;
    c.solutions = enumerate_solutions();
    const int n = int(c.solutions.size());
    c.index_of_key.reserve(size_t(n));
    c.slot_codes.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const SolutionState& sol = c.solutions[size_t(i)];
        c.index_of_key.emplace(solution_key(sol), i);
        for (int p = 1; p <= kPieceCount; ++p)
            c.slot_codes[size_t(i)][sol.slot[p]] =
                slot_code(p, oriented_spikes(p, sol.angle[p], sol.flipped[p]));
    }
    return c;
}

SymmetryClasses build_classes() {
    const SolutionCatalog& c = solution_catalog();
    const int n = int(c.solutions.size());
    SymmetryClasses classes;
    // A class is named by its member with the smallest key; the images of a solution are
    // solutions themselves, so that member is in the catalog.
    classes.class_of.assign(size_t(n), -1);
    std::vector<int> class_of_representative(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        const SolutionState& sol = c.solutions[size_t(i)];
        SolutionKey smallest = solution_key(sol);
        // The three symmetries and the identity form a group, so every member of a class arrives
        // at the same smallest key.
        for (BoardSymmetry g : kBoardSymmetries)
            smallest = std::min(smallest, solution_key(symmetric_image(sol, g)));
        // Held by reference so that a new id is remembered for the class's later members.
        int& id = class_of_representative[size_t(c.index_of_key.at(smallest))];
        if (id < 0)
            id = classes.class_count++;
        classes.class_of[size_t(i)] = id;
    }
    return classes;
}

} // namespace

const SymmetryClasses& symmetry_classes() {
    static const SymmetryClasses classes = build_classes();
    return classes;
}

const SolutionCatalog& solution_catalog() {
    static const SolutionCatalog catalog = build_catalog();
    return catalog;
}

SolutionKey canonical_key(SolutionState solution) {
    // Adding 6 between the remainders keeps negative turns in range: -60 gives -1, then 5, then
    // 300.
    for (int p = 1; p <= kPieceCount; ++p)
        solution.angle[p] = ((solution.angle[p] / 60) % 6 + 6) % 6 * 60;
    normalize_orientation(solution);
    return solution_key(solution);
}

HeldSolutions held_solutions(const std::vector<SolutionKey>& keys) {
    const SolutionCatalog& c = solution_catalog();
    HeldSolutions held(c.solutions.size(), false);
    for (const SolutionKey& key : keys) {
        // A failed find skips the key, where at() would throw.
        const auto it = c.index_of_key.find(key);
        if (it != c.index_of_key.end())
            held[size_t(it->second)] = true;
    }
    return held;
}

} // namespace plumbrix
