// Fixed board geometry: slot positions, tray places, frame arcs and marker sizes.
#pragma once

#include "numbering.h"

namespace plumbrix {

inline constexpr int board_left_margin = 20;
inline constexpr int board_top_margin = 30;
inline constexpr int slot_spacing_x = 136;
inline constexpr int slot_spacing_y = 120;
inline constexpr int piece_half_size = 100; // a piece control is 200 x 200
inline constexpr int piece_size = 2 * piece_half_size;
inline constexpr int inner_radius = 50; // slot circles; presses closer than this move a piece
inline constexpr int tray_top = 460;
inline constexpr int tray_spacing = 200;

inline constexpr int marker_radius = 12;
inline constexpr int marker_diameter = 2 * marker_radius;
inline constexpr int marker_pen_width = 10;
inline constexpr int marker_margin = marker_pen_width / 2;
inline constexpr int error_circle_size = marker_diameter + marker_pen_width; // 34

inline constexpr double frame_arc_radius = 64.0;
inline constexpr int board_line_width = 9;
inline constexpr int frame_arc_count = 16;

inline constexpr int client_width = 1440;
inline constexpr int client_height = 860;

// An angle in degrees brought into 0..359: stored angles may be negative or a turn or more.
constexpr int within_turn(int degrees) {
    return (degrees % 360 + 360) % 360;
}

// A turn read from a record with the whole turns it has beyond one either way taken off, its sign
// kept: it shows the same picture and the same spikes, and lies in -360..360 as the game's own
// turns do, so such turns read unchanged and sums of a few angles cannot overflow.
constexpr int without_extra_turns(int degrees) {
    return degrees < -360 || degrees > 360 ? degrees % 360 : degrees;
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// Left/top of a piece control that sits in slot s (1..13). Precondition: is_slot(s).
Point slot_position(int s);
// Centre of slot s, which is also the centre of the control sitting in it.
Point slot_centre(int s);
// Left/top of piece p's tray place (1..13). Precondition: is_piece(p).
Point tray_position(int p);
// Centre of frame arc k (1..16). Precondition: 1 <= k <= 16.
Point frame_arc_centre(int k);

// Offset of the collision ring's control from slot_position(s) for a collision at corner k (1..6):
// the ring is centred 80 px from the slot centre towards the corner, on the corner point itself.
Point collision_ring_offset(int k);

// The slot a control dropped at (left, top) goes into: among the slots whose square reach (< 100 px
// on both axes from the slot's position) holds the drop, the one whose position is nearest to it
// (straight-line distance); a tie goes to the lower slot number. 0 when none is within reach.
int nearest_slot_within_reach(int left, int top);

} // namespace plumbrix
