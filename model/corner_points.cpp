// The board's 40 corner points: which slot corners meet at each and where it lies on screen.
#include "corner_points.h"

#include <cmath>

#include "geometry.h"
#include "spikes.h"

namespace plumbrix {

namespace {

constexpr int kWidth = kSpikeCount + 1;

struct Points {
    PerSlot<std::array<int, kWidth>> index{};
    std::vector<CornerPoint> points;
};

Points build_points() {
    // Corners joined by a contact are one point (a point of three slots comes as three contacts).
    std::array<int, (kSlotCount + 1) * kWidth> parent{};
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = int(i);
    const auto root = [&](int x) {
        while (parent[size_t(x)] != x)
            x = parent[size_t(x)];
        return x;
    };
    for (const SpikeContact& c : spike_contacts())
        parent[size_t(root(c.slot_1 * kWidth + c.spike_1))] = root(c.slot_2 * kWidth + c.spike_2);

    Points result;
    std::array<int, (kSlotCount + 1) * kWidth> number_of_root;
    number_of_root.fill(-1);
    for (int s = 1; s <= kSlotCount; ++s) {
        for (int k = 1; k <= kSpikeCount; ++k) {
            int& number = number_of_root[size_t(root(s * kWidth + k))];
            if (number < 0) {
                number = int(result.points.size());
                result.points.emplace_back();
            }
            result.index[s][k] = number;
            result.points[size_t(number)].corners.push_back({s, k});
        }
    }
    // The slot grid is 136 px wide per cell but 120 px per row, so the corners of neighbouring
    // slots, each 80 px from its own centre, miss each other by up to 3 px: the point is drawn
    // at their mean.
    for (CornerPoint& point : result.points) {
        for (const SlotCorner& c : point.corners) {
            double x = 0.0;
            double y = 0.0;
            slot_corner_place(c.slot, c.corner, &x, &y);
            point.x += x;
            point.y += y;
        }
        point.x /= double(point.corners.size());
        point.y /= double(point.corners.size());
    }
    return result;
}

const Points& points() {
    static const Points built = build_points();
    return built;
}

} // namespace

const std::vector<CornerPoint>& corner_points() {
    return points().points;
}

int corner_point_index(int s, int k) {
    return points().index[s][k];
}

void slot_corner_place(int s, int k, double* x, double* y) {
    // Corner k faces (k - 1) * 60 - 90 degrees, clockwise from the x axis (corner 1 straight up).
    const double angle = ((k - 1) * 60 - 90) * 0.017453292519943295;
    const Point centre = slot_centre(s);
    *x = centre.x + 80.0 * std::cos(angle);
    *y = centre.y + 80.0 * std::sin(angle);
}

} // namespace plumbrix
