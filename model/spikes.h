// The spike table of the 13 pieces, the orientation rule and the list of shared corner points.
#pragma once

#include "numbering.h"

namespace plumbrix {

// Spikes of piece p as pictured (angle 0, not mirrored). Precondition: is_piece(p).
const SpikeRow& piece_spikes(int p);

// The spikes piece p shows at corners 1..6 of its slot when turned by `angle` degrees clockwise
// and, if `flipped`, mirrored left to right after the turn. Only whole 60-degree steps count:
// angle / 60 truncated toward zero, so 59 acts as 0 and -60 as 300. Precondition: is_piece(p).
SpikeRow oriented_spikes(int p, int angle, bool flipped);

// Corner spike_1 of slot_1 is the same board point as corner spike_2 of slot_2.
struct SpikeContact {
    int slot_1 = 0;
    int spike_1 = 0;
    int slot_2 = 0;
    int spike_2 = 0;
    friend bool operator==(const SpikeContact&, const SpikeContact&) = default;
};

inline constexpr int kContactCount = 52;

// The 52 contacts in their fixed order: a point shared by slots A, B and C comes as A-B, A-C, then
// B-C, so the accumulated sum of A's corner sees every spike on that point.
const std::array<SpikeContact, kContactCount>& spike_contacts();

} // namespace plumbrix
