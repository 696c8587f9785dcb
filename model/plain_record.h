// A quick reader for records in the plain form the game writes, for counting large collections.
#pragma once

#include <optional>
#include <string_view>

#include "canonical.h"

namespace plumbrix {

// Reads fields 1..39 of a record whose line starts with 39 decimal integers (an optional sign,
// then digits), each followed by ";" or, for the 39th, by the end of the line. The game writes
// every record so. For such a line the result equals what the general field splitter and
// readings give (an integer outside the 32-bit range reads 0, a turn loses its whole turns beyond
// one either way, a flip is any non-zero value);
// any other line (blanks, quotes, empty or short fields) gives nothing, and the caller falls
// back to the general reader.
std::optional<SolutionState> read_plain_record(std::u16string_view line);
std::optional<SolutionState> read_plain_record(std::string_view line);

} // namespace plumbrix
