// Every corner point of the board that carries more than one spike.
#pragma once

#include <vector>

#include "board_state.h"

namespace plumbrix {

// One corner point with two or more spikes. It is named by the first contact of the board check
// that sees it, so ring = slot_position(slot) + collision_ring_offset(corner) places its ring
// exactly as the check's own ring is placed.
struct CollisionPoint {
    int slot = 0;   // 1..13
    int corner = 0; // 1..6
    Point ring{};   // left/top of the ring's control in window coordinates
    friend bool operator==(const CollisionPoint&, const CollisionPoint&) = default;
};

// Every corner point where the spikes in slot_spikes meet more than once, each point once, in
// the order the board check's contacts reach them: the first is the collision the check
// reports. Empty when nothing collides. Reads slot_spikes only.
std::vector<CollisionPoint> all_collisions(const BoardState& state);

} // namespace plumbrix
