// Fuzz target: a stored line put on the board and checked as the slideshow does, against a plain
// count of spikes per board point.
#include <QStringList>
#include <cmath>
#include <vector>

#include "fuzz_support.h"
#include "model/record_loader.h"

using namespace plumbrix;
using namespace plumbrix::fuzz;

namespace {

// Board point of every (slot, corner), found from the geometry alone: corner k lies 80 px from
// the slot centre at (k - 1) * 60 degrees clockwise from the top. Neighbouring cells are 136 px
// apart, not the ideal 138.6, so the corners of neighbours meet within a pixel or two; corners
// closer than 10 px are one point.
struct BoardPoints {
    PerSlot<std::array<int, kSpikeCount + 1>> point{};
    int count = 0;

    BoardPoints() {
        std::vector<std::pair<double, double>> where;
        for (int s = 1; s <= kSlotCount; ++s) {
            const Point c = slot_centre(s);
            for (int k = 1; k <= kSpikeCount; ++k) {
                const double a = (k - 1) * 60 * 0.017453292519943295;
                const double x = c.x + 80 * std::sin(a);
                const double y = c.y - 80 * std::cos(a);
                int found = -1;
                for (size_t i = 0; i < where.size() && found < 0; ++i) {
                    if (std::hypot(where[i].first - x, where[i].second - y) < 10)
                        found = static_cast<int>(i);
                }
                if (found < 0) {
                    found = static_cast<int>(where.size());
                    where.emplace_back(x, y);
                }
                point[s][k] = found;
            }
        }
        count = static_cast<int>(where.size());
    }
};

const BoardPoints& board_points() {
    static const BoardPoints points;
    return points;
}

enum class Expected { Skipped, Duplicate, Collision, Incomplete, Solved };

// What the board check must conclude for `s` once every piece was placed and checked.
Expected expected_outcome(const SolutionState& s) {
    PerSlot<int> owner{};
    int placed = 0;
    std::vector<int> spikes_at(board_points().count, 0);
    bool duplicate = false;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (!is_slot(s.slot[p]))
            continue;
        ++placed;
        if (owner[s.slot[p]] != 0)
            duplicate = true;
        owner[s.slot[p]] = p;
        const SpikeRow row = oriented_spikes(p, s.angle[p], s.flipped[p]);
        for (int k = 1; k <= kSpikeCount; ++k)
            spikes_at[board_points().point[s.slot[p]][k]] += row[k];
    }
    if (placed == 0)
        return Expected::Skipped;
    if (duplicate)
        return Expected::Duplicate;
    for (int n : spikes_at) {
        if (n > 1)
            return Expected::Collision;
    }
    return placed == kPieceCount ? Expected::Solved : Expected::Incomplete;
}

Expected outcome_of(CheckOutcome o) {
    switch (o) {
    case CheckOutcome::Skipped:
        return Expected::Skipped;
    case CheckOutcome::Duplicate:
        return Expected::Duplicate;
    case CheckOutcome::Collision:
        return Expected::Collision;
    case CheckOutcome::Incomplete:
        return Expected::Incomplete;
    case CheckOutcome::Solved:
        return Expected::Solved;
    }
    return Expected::Skipped;
}

// Pieces with a slot lie in it (the later of two pieces naming one slot owns it); others are in
// their tray places and in no slot; angles and flips are the record's.
void check_placement(const BoardState& board, const SolutionState& s) {
    for (int p = 1; p <= kPieceCount; ++p) {
        const int slot = s.slot[p];
        FUZZ_CHECK(board.piece_angle[p] == s.angle[p], "angle not taken from the record");
        FUZZ_CHECK(board.piece_is_flipped[p] == s.flipped[p], "flip not taken from the record");
        if (is_slot(slot)) {
            FUZZ_CHECK(board.piece_slot_address[p] == slot, "piece not in its slot");
            FUZZ_CHECK(board.piece_position[p] == slot_position(slot), "control not on its slot");
        } else {
            FUZZ_CHECK(board.piece_slot_address[p] == 0, "piece with a bad slot not in the tray");
            FUZZ_CHECK(board.piece_position[p] == tray_position(p), "control not in the tray");
        }
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        int last = 0;
        for (int p = 1; p <= kPieceCount; ++p) {
            if (s.slot[p] == slot)
                last = p;
        }
        FUZZ_CHECK(board.slot_content[slot] == last, "slot does not hold the record's piece");
    }
}

// A solved record stays solved in canonical form, written out and loaded again.
void check_solved_survives_saving(SolutionState s) {
    if (!angles_within_one_turn(s) || !angles_are_whole_turn_steps(s))
        return;
    check_canonical_laws(s);
    normalize_orientation(s);
    const QStringList fields = record_fields(solution_record(s, QStringLiteral("date unknown")));
    BoardState board;
    place_solution(board, solution_from_fields(fields));
    FUZZ_CHECK(check_placed_solution(board).outcome == CheckOutcome::Solved,
               "a solved board in canonical form does not load as solved");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The 13 pieces carry 40 spikes for the board's 40 corner points.
    FUZZ_CHECK(board_points().count == 40, "the board does not have 40 corner points");

    const QStringList fields = record_fields(text_of(data, size));
    const SolutionState record = solution_from_fields(fields);
    BoardState board;
    place_solution(board, record);
    check_placement(board, record);
    const CheckResult result = check_placed_solution(board);

    const Expected expected = expected_outcome(record);
    FUZZ_CHECK(outcome_of(result.outcome) == expected, "the board check disagrees with the count");
    FUZZ_CHECK((result.outcome == CheckOutcome::Skipped) == result.debug_text.empty(),
               "diagnostic text missing or left over");
    if (result.outcome == CheckOutcome::Solved)
        check_solved_survives_saving(record);
    return 0;
}
