// How far a player's collection has come: distinct solutions and classes up to symmetry.
#include "progress.h"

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

std::string progress_text(const Progress& p) {
    return std::to_string(p.solutions_found) + " of " + std::to_string(p.solutions_total) +
           " solutions found \u00b7 " + std::to_string(p.classes_found) + " of " +
           std::to_string(p.classes_total) + " up to symmetry";
}

} // namespace plumbrix
