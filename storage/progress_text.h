// The sentence that tells how far a player's collection has come, in the player's language.
#pragma once

#include <QString>

#include "model/progress.h"

namespace plumbrix {

// "12 of 7188 solutions found · 10 of 1797 up to symmetry" (with a middle dot), with
// " · 3 with help" after "found" when finds were made with help; translated in the context
// "Progress" when a translation is installed.
QString progress_text(const Progress& progress);

} // namespace plumbrix
