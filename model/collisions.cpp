// Every corner point of the board that carries more than one spike.
#include "collisions.h"

#include <algorithm>

#include "corner_points.h"
#include "spikes.h"

namespace plumbrix {

std::vector<CollisionPoint> all_collisions(const BoardState& state) {
    // The same running sums as the board check, but carried through every contact.
    PerSlot<SpikeRow> sum = state.slot_spikes;
    std::vector<int> seen;
    std::vector<CollisionPoint> found;
    for (const SpikeContact& c : spike_contacts()) {
        int& total = sum[c.slot_1][c.spike_1];
        total += sum[c.slot_2][c.spike_2];
        if (total <= 1)
            continue;
        const int id = corner_point_index(c.slot_1, c.spike_1);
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
