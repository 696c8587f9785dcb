// A second, naive search for the tests: it shares nothing with the solver but the spike table.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/geometry.h"
#include "model/solver.h"
#include "model/spikes.h"

namespace plumbrix::test {

// Corner k of slot s on the board, as drawn: 80 px from the slot centre towards the corner.
inline std::pair<double, double> corner_point(int s, int k) {
    const double angle = ((k - 1) * 60 - 90) * M_PI / 180.0;
    const Point c = slot_centre(s);
    return {c.x + 80 * std::cos(angle), c.y + 80 * std::sin(angle)};
}

// A board as the spikes lie on it: per slot, the piece (12 and 13 both named 12) and its row;
// piece 0 in an empty slot.
using Layout = std::array<std::pair<int, SpikeRow>, kSlotCount + 1>;

inline Layout layout_of(const SolutionState& sol) {
    Layout layout{};
    for (int p = 1; p <= kPieceCount; ++p)
        if (is_slot(sol.slot[p]))
            layout[sol.slot[p]] = {std::min(p, 12),
                                   oriented_spikes(p, sol.angle[p], sol.flipped[p])};
    return layout;
}

// A second search that shares nothing with the solver but the orientation rule: corner points are
// found from the drawn positions of the corners, every slot is tried in numeric order with every
// unused piece in every orientation, and a piece is refused when one of its spikes lands on a
// point that already carries one, or when it leaves bare a point of which it is the last slot.
class NaiveSearch {
  public:
    NaiveSearch() {
        for (int s = 1; s <= kSlotCount; ++s) {
            for (int k = 1; k <= kSpikeCount; ++k) {
                const auto [x, y] = corner_point(s, k);
                int found = -1;
                for (size_t i = 0; i < points_.size() && found < 0; ++i)
                    if (std::hypot(points_[i].first - x, points_[i].second - y) < 8.0)
                        found = int(i);
                if (found < 0) {
                    found = int(points_.size());
                    points_.push_back({x, y});
                }
                point_of_[s][k] = found;
                last_slot_[found] = s;
            }
        }
        for (int p = 1; p <= 12; ++p) {
            for (int angle = 0; angle < 360; angle += 60) {
                for (bool flipped : {false, true}) {
                    const SpikeRow row = oriented_spikes(p, angle, flipped);
                    if (std::find(rows_[p].begin(), rows_[p].end(), row) == rows_[p].end())
                        rows_[p].push_back(row);
                }
            }
        }
    }

    int point_count() const { return int(points_.size()); }

    // Every layout that keeps the slots `fixed` names (piece 0 = free) as they are; a fixed
    // piece 13 counts as piece 12.
    std::vector<Layout> run(const Layout& fixed = {}) {
        left_.fill(1);
        left_[12] = 2; // two identical pieces
        fixed_ = fixed;
        for (int s = 1; s <= kSlotCount; ++s)
            if (fixed_[s].first != 0)
                --left_[fixed_[s].first];
        found_.clear();
        place(1);
        return found_;
    }

  private:
    void place(int s) {
        if (s > kSlotCount) {
            found_.push_back(layout_);
            return;
        }
        for (int p = 1; p <= 12; ++p) {
            if (fixed_[s].first != 0 ? p != fixed_[s].first : left_[p] <= 0)
                continue;
            const std::vector<SpikeRow> given = {fixed_[s].second};
            for (const SpikeRow& row : fixed_[s].first != 0 ? given : rows_[p]) {
                bool fits = true;
                for (int k = 1; k <= kSpikeCount && fits; ++k)
                    fits = !(row[k] && spiked_[point_of_[s][k]]);
                if (!fits)
                    continue;
                for (int k = 1; k <= kSpikeCount; ++k)
                    spiked_[point_of_[s][k]] += row[k];
                bool closed = true;
                for (int k = 1; k <= kSpikeCount; ++k) {
                    const int point = point_of_[s][k];
                    closed = closed && (last_slot_[point] != s || spiked_[point] == 1);
                }
                const int used = fixed_[s].first != 0 ? 0 : 1;
                left_[p] -= used;
                layout_[s] = {p, row};
                if (closed)
                    place(s + 1);
                left_[p] += used;
                for (int k = 1; k <= kSpikeCount; ++k)
                    spiked_[point_of_[s][k]] -= row[k];
            }
        }
    }

    std::vector<std::pair<double, double>> points_;
    PerSlot<std::array<int, kSpikeCount + 1>> point_of_{};
    std::array<std::vector<SpikeRow>, 13> rows_;
    std::array<int, 13> left_{};
    std::array<int, 64> spiked_{};
    std::array<int, 64> last_slot_{};
    Layout layout_{};
    Layout fixed_{};
    std::vector<Layout> found_;
};

} // namespace plumbrix::test
