// How far a player's collection has come: distinct solutions and classes up to symmetry.
#pragma once

#include <string>

#include "solution_catalog.h"

namespace plumbrix {

struct Progress {
    int solutions_found = 0;
    int solutions_total = 0; // every solution there is
    int classes_found = 0;
    int classes_total = 0; // classes up to the board's symmetries
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Precondition: held comes from held_solutions (one flag per catalog solution).
Progress collection_progress(const HeldSolutions& held);

// "12 of 7188 solutions found · 10 of 1797 up to symmetry" (UTF-8, with a middle dot).
std::string progress_text(const Progress& progress);

} // namespace plumbrix
