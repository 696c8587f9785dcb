// The board's 40 corner points: which slot corners meet at each and where it lies on screen.
#pragma once

#include <vector>

#include "numbering.h"

namespace plumbrix {

struct SlotCorner {
    int slot = 0;   // 1..13
    int corner = 0; // 1..6
};

struct CornerPoint {
    double x = 0.0; // window coordinates (pixel centres), the mean of its corners' drawn places
    double y = 0.0;
    std::vector<SlotCorner> corners; // every slot corner on this point, in slot order
};

// The 40 corner points, numbered by their first slot corner in slot order (slot 1 corner 1
// first). Corners joined by a contact of the board check are one point.
const std::vector<CornerPoint>& corner_points();

// Index into corner_points() of corner k of slot s. Precondition: is_slot(s), 1 <= k <= 6.
int corner_point_index(int s, int k);

// Where corner k of slot s is drawn: 80 px from the slot centre towards the corner.
// Precondition: is_slot(s), 1 <= k <= 6.
void slot_corner_place(int s, int k, double* x, double* y);

} // namespace plumbrix
