// The working values of dragging, turning and gliding pieces: the board view's interaction state.
#pragma once

#include <QPoint>
#include <cmath>
#include <vector>

#include "model/geometry.h"

namespace plumbrix::ui {

// Rounding to the nearest integer, halves to the even neighbour (the default rounding mode): how
// a dragged, turned or gliding piece's working values become the pixels and degrees shown.
inline int round_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// One piece control on its way to a place: the glide's position in floating point, its step per
// tick and where it ends.
struct Glide {
    int piece = 0;
    double x = 0.0;
    double y = 0.0;
    double step_x = 0.0;
    double step_y = 0.0;
    Point target{};
};

// What the pointer and the animations are doing with the pieces right now. Only the board view's
// mouse handlers and animation handlers change it.
struct PieceMotion {
    // Turning: the angle the selected piece shows, and where a released turn settles.
    int shown_angle = 0;
    int target_angle = 0;
    int turn_step = 0;
    int turn_speed = 5;
    int turn_difference = 0;
    double free_angle = 0.0;   // the unrounded angle a rim drag gives
    double cursor_angle = 0.0; // the pointer's angle about the piece's centre
    double grab_angle_offset = 0.0;
    bool rotate_grab = false; // the press was on the rim: the piece turns instead of moving
    bool left_drag = false;   // the last move had the left button alone
    bool rim_moved = false;   // a rim press was followed by a move before its release
    // The press: pointer relative to the piece's centre (x mirrored on a mirrored piece).
    int grab_x = 0;
    int grab_y = 0;
    int grab_distance = 0;
    QPoint drag_offset;  // pointer minus the pressed control's top-left, in scene coordinates
    Point lifted_from{}; // where the pressed piece lay at the press
    // Gliding: every control on its way, each covering a tenth of its distance per tick.
    double snap_steps = 10.0;
    std::vector<Glide> glides;
};

} // namespace plumbrix::ui
