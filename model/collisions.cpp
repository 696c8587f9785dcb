// Every corner point of the board that carries more than one spike.
#include "collisions.h"

#include <algorithm>

#include "spikes.h"

namespace plumbrix {

namespace {

// The corner point each (slot, corner) lies on: corners joined by contacts are one point. Each
// point is named by a number of its own; corners on the rim that no contact joins stay alone.
PerSlot<std::array<int, kSpikeCount + 1>> point_of_corner() {
    constexpr int kWidth = kSpikeCount + 1;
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
    PerSlot<std::array<int, kSpikeCount + 1>> point{};
    for (int s = 1; s <= kSlotCount; ++s)
        for (int k = 1; k <= kSpikeCount; ++k)
            point[s][k] = root(s * kWidth + k);
    return point;
}

} // namespace

std::vector<CollisionPoint> all_collisions(const BoardState& state) {
    static const auto point = point_of_corner();
    // The same running sums as the board check, but carried through every contact.
    PerSlot<SpikeRow> sum = state.slot_spikes;
    std::vector<int> seen;
    std::vector<CollisionPoint> found;
    for (const SpikeContact& c : spike_contacts()) {
        int& total = sum[c.slot_1][c.spike_1];
        total += sum[c.slot_2][c.spike_2];
        if (total <= 1)
            continue;
        const int id = point[c.slot_1][c.spike_1];
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        seen.push_back(id);
        const Point slot = slot_position(c.slot_1);
        const Point offset = collision_ring_offset(c.spike_1);
        found.push_back({c.slot_1, c.spike_1, {slot.x + offset.x, slot.y + offset.y}});
    }
    return found;
}

} // namespace plumbrix
