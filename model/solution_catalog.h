// Every solution of the puzzle, enumerated once and kept: keys, symmetry classes, slot contents.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver.h"

namespace plumbrix {

struct SolutionKeyHash {
    size_t operator()(const SolutionKey& key) const;
};

// What lies in a slot, as one number: the piece (12 and 13 both count as 12, they are
// interchangeable) and the spikes it shows there, one bit per corner. Two pieces lie alike
// exactly when their codes are equal, whatever angles and mirror flags gave the spikes.
std::uint16_t slot_code(int p, const SpikeRow& row);

struct SolutionCatalog {
    std::vector<SolutionState> solutions; // canonical, ordered by key
    std::unordered_map<SolutionKey, int, SolutionKeyHash> index_of_key;
    std::vector<PerSlot<std::uint16_t>> slot_codes; // per solution: slot_code of every slot
};

// Built on first use (the enumeration, some 10 ms on a quiet machine), then shared; safe to call
// from any thread, so a window may build it on a worker thread before the first hint.
const SolutionCatalog& solution_catalog();

// The catalog's solutions grouped up to the board's symmetries (left-right mirror, top-bottom
// mirror, half turn). Built on first use (some 12 ms more), then shared; thread-safe.
struct SymmetryClasses {
    std::vector<int> class_of; // per catalog solution: its class, 0..class_count - 1
    int class_count = 0;
};
const SymmetryClasses& symmetry_classes();

// The canonical key of the board a record lays: angles taken in whole 60-degree steps (as the
// board check turns pieces), then the canonical form.
SolutionKey canonical_key(SolutionState solution);

// Which solutions a collection holds: one flag per catalog solution. Keys that name no solution
// (invalid records) are ignored, and a key held twice counts once.
using HeldSolutions = std::vector<bool>;
HeldSolutions held_solutions(const std::vector<SolutionKey>& keys);

} // namespace plumbrix
