// Numbering of pieces, slots and spike positions, and the 1-based arrays the game counts in.
#pragma once

#include <array>

namespace plumbrix {

inline constexpr int kPieceCount = 13; // pieces 1..13, 0 = none
inline constexpr int kSlotCount = 13;  // slots 1..13 (rows of 4, 5, 4), 0 = not on the board
inline constexpr int kSpikeCount = 6;  // corners 1..6: 1 at the top, then clockwise

// Arrays indexed as the game counts: element 0 is unused so that piece p is at [p].
template <class T> using PerPiece = std::array<T, kPieceCount + 1>;
template <class T> using PerSlot = std::array<T, kSlotCount + 1>;
using SpikeRow = std::array<int, kSpikeCount + 1>; // [1..6], value 1 = spike, 0 = none

constexpr bool is_piece(int p) {
    return p >= 1 && p <= kPieceCount;
}
constexpr bool is_slot(int s) {
    return s >= 1 && s <= kSlotCount;
}

} // namespace plumbrix
