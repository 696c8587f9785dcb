// Fixed board geometry: slot positions, tray places, frame arcs and marker sizes.
#include "geometry.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace plumbrix {

// The slots are cells of a hexagon grid with corners up and down: cells of one row lie
// slot_spacing_x apart and the top and bottom rows are shifted by half that against the middle row.
Point slot_position(int s) {
    constexpr int half_shift = slot_spacing_x / 2;
    if (s <= 4)
        return {board_left_margin + half_shift + (s - 1) * slot_spacing_x, board_top_margin};
    if (s <= 9)
        return {board_left_margin + (s - 5) * slot_spacing_x, board_top_margin + slot_spacing_y};
    return {board_left_margin + half_shift + (s - 10) * slot_spacing_x,
            board_top_margin + 2 * slot_spacing_y};
}

Point slot_centre(int s) {
    const Point p = slot_position(s);
    return {p.x + piece_half_size, p.y + piece_half_size};
}

Point tray_position(int p) {
    if (p <= 7)
        return {(p - 1) * tray_spacing, tray_top};
    return {(p - 8) * tray_spacing, tray_top + tray_spacing};
}

// The 16 arcs are centred on the grid cells that surround the board, each derived from a slot.
Point frame_arc_centre(int k) {
    const int K = slot_spacing_x;
    const int R = slot_spacing_y;
    if (k <= 5) {
        const Point c = slot_centre(k + 4);
        return {c.x, c.y - 2 * R};
    }
    if (k >= 12) {
        const Point c = slot_centre(k - 7);
        return {c.x, c.y + 2 * R};
    }
    switch (k) {
    case 6:
        return {slot_centre(6).x - 2 * K, slot_centre(6).y};
    case 7:
        return {slot_centre(9).x + K, slot_centre(9).y};
    case 8:
        return {slot_centre(1).x - K, slot_centre(1).y};
    case 9:
        return {slot_centre(1).x - K, slot_centre(1).y + 2 * R};
    case 10:
        return {slot_centre(4).x + K, slot_centre(4).y};
    default:
        return {slot_centre(4).x + K, slot_centre(4).y + 2 * R};
    }
}

Point collision_ring_offset(int k) {
    // Corner k lies at (k - 1) * 60 - 90 degrees, clockwise from the x axis (screen y grows down).
    const double angle = ((k - 1) * 60 - 90) * 0.017453292519943295;
    const auto round_even = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return {piece_half_size + round_even(80 * std::cos(angle) - marker_radius) - marker_margin,
            piece_half_size + round_even(80 * std::sin(angle) - marker_radius) - marker_margin};
}

int nearest_slot_within_reach(int left, int top) {
    // Distances are compared squared, so they stay exact integers and ties are found reliably.
    int nearest = 0;
    long best = 0;
    for (int s = 1; s <= kSlotCount; ++s) {
        const Point p = slot_position(s);
        const int dx = p.x - left;
        const int dy = p.y - top;
        if (std::abs(dx) >= 100 || std::abs(dy) >= 100)
            continue;
        const long squared = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
        if (nearest == 0 || squared < best) { // a tie keeps the lower slot number
            nearest = s;
            best = squared;
        }
    }
    return nearest;
}

} // namespace plumbrix
