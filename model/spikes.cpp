// The spike table of the 13 pieces, the orientation rule and the list of shared corner points.
#include "spikes.h"

namespace plumbrix {

namespace {

constexpr PerPiece<SpikeRow> kPieceSpikes = {{
    {},
    {0, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 0, 1, 1},
    {0, 1, 1, 0, 0, 1, 1},
    {0, 0, 1, 1, 0, 1, 1},
    {0, 1, 0, 1, 1, 1, 0},
    {0, 0, 0, 1, 1, 1, 0},
    {0, 1, 0, 1, 0, 1, 0},
    {0, 1, 0, 0, 1, 1, 0},
    {0, 1, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 1, 1},
    {0, 1, 0, 0, 1, 0, 0},
    {0, 1, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0}, // pieces 12 and 13 are identical
}};

constexpr std::array<SpikeContact, kContactCount> kContacts = {{
    {1, 2, 2, 6},   {2, 2, 3, 6},  {3, 2, 4, 6},   {1, 5, 5, 1},   {1, 4, 5, 2},   {1, 4, 6, 6},
    {5, 2, 6, 6},   {1, 3, 2, 5},  {1, 3, 6, 1},   {2, 5, 6, 1},   {2, 4, 7, 6},   {2, 4, 6, 2},
    {6, 2, 7, 6},   {2, 3, 3, 5},  {2, 3, 7, 1},   {3, 5, 7, 1},   {4, 3, 9, 1},   {3, 4, 8, 6},
    {3, 4, 7, 2},   {7, 2, 8, 6},  {3, 3, 4, 5},   {3, 3, 8, 1},   {4, 5, 8, 1},   {4, 4, 8, 2},
    {4, 4, 9, 6},   {8, 2, 9, 6},  {5, 4, 10, 6},  {5, 3, 6, 5},   {5, 3, 10, 1},  {6, 5, 10, 1},
    {6, 4, 10, 2},  {6, 4, 11, 6}, {10, 2, 11, 6}, {10, 3, 11, 5}, {11, 3, 12, 5}, {12, 3, 13, 5},
    {13, 2, 9, 4},  {6, 3, 7, 5},  {6, 3, 11, 1},  {7, 5, 11, 1},  {7, 4, 11, 2},  {7, 4, 12, 6},
    {11, 2, 12, 6}, {7, 3, 8, 5},  {7, 3, 12, 1},  {8, 5, 12, 1},  {8, 4, 12, 2},  {8, 4, 13, 6},
    {13, 6, 12, 2}, {8, 3, 9, 5},  {8, 3, 13, 1},  {9, 5, 13, 1},
}};

} // namespace

const SpikeRow& piece_spikes(int p) {
    return kPieceSpikes[p];
}

SpikeRow oriented_spikes(int p, int angle, bool flipped) {
    const SpikeRow& base = kPieceSpikes[p];
    // One clockwise turn moves the value at corner k to corner k + 1 (6 wraps to 1), so after
    // n turns corner k shows what corner k - n showed. Negative n turns the other way.
    const int n = ((angle / 60) % 6 + 6) % 6;
    SpikeRow out{};
    for (int k = 1; k <= kSpikeCount; ++k)
        out[(k - 1 + n) % 6 + 1] = base[k];
    if (flipped) {
        // Mirror about the vertical line through corners 1 and 4.
        std::swap(out[2], out[6]);
        std::swap(out[3], out[5]);
    }
    return out;
}

const std::array<SpikeContact, kContactCount>& spike_contacts() {
    return kContacts;
}

} // namespace plumbrix
