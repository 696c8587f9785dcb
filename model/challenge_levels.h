// The level of every challenge, graded once by the reasoning it needs and kept as a table.
#pragma once

namespace plumbrix {

// Challenge n's level as the digit at [n - 1], '1' to '4', for the whole series (7188 digits).
extern const char kChallengeLevelDigits[];

} // namespace plumbrix
