// A quick reader for records in the plain form the game writes, for counting large collections.
#include "plain_record.h"

#include <cstdint>
#include <limits>

#include "geometry.h"
#include "solver.h"

namespace plumbrix {

namespace {

// Reads a record line left to right into 39 integers with one cursor and hands them to
// solution_of_key; the first field that breaks the form ends the read with nothing. Both public
// overloads share this template, so wide and byte lines obey the same rules.
template <class Char> std::optional<SolutionState> read_plain(std::basic_string_view<Char> line) {
    constexpr int kFields = 3 * kPieceCount;
    std::array<int, kFields> value{};
    size_t at = 0;
    for (int f = 0; f < kFields; ++f) {
        bool negative = false;
        if (at < line.size() && (line[at] == Char('-') || line[at] == Char('+')))
            negative = line[at++] == Char('-');
        const size_t digits_from = at;
        std::int64_t magnitude = 0;
        while (at < line.size() && line[at] >= Char('0') && line[at] <= Char('9')) {
            // Past 11 digits the value is out of range whatever follows; stop growing it.
            if (magnitude <= std::int64_t{1} << 40)
                magnitude = magnitude * 10 + (line[at] - Char('0'));
            ++at;
        }
        if (at == digits_from)
            return std::nullopt;
        // The cap keeps magnitude to about 1.1e13 at most, so negating it cannot overflow, while a
        // capped value still fails the range test.
        const std::int64_t v = negative ? -magnitude : magnitude;
        const bool in_range =
            v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
        // Counted from 0, fields 13 to 25 are the turns.
        const bool is_turn = f >= kPieceCount && f < 2 * kPieceCount;
        const int read = in_range ? int(v) : 0;
        value[size_t(f)] = is_turn ? without_extra_turns(read) : read;
        const bool last = f == kFields - 1;
        // At the end of the line only the last field may stop; anywhere else a semicolon must
        // follow, and text after the 39th one is ignored.
        if (at == line.size() ? !last : line[at] != Char(';'))
            return std::nullopt;
        ++at;
    }
    return solution_of_key(value);
}

} // namespace

std::optional<SolutionState> read_plain_record(std::u16string_view line) {
    return read_plain(line);
}

std::optional<SolutionState> read_plain_record(std::string_view line) {
    return read_plain(line);
}

} // namespace plumbrix
