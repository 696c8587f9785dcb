// The places a keyboard cursor visits: the 13 slots and the 13 tray places, as one field.
#pragma once

#include "geometry.h"

namespace plumbrix {

enum class Heading { Left, Right, Up, Down };

// A slot of the board, or the tray place of a piece.
struct Place {
    bool in_tray = false; // false: slot `number`; true: the tray place of piece `number`
    int number = 1;       // 1..13
    friend bool operator==(Place, Place) = default;
};

// Left/top of a piece control lying on the place, and the place's centre, in window coordinates.
// Precondition: number 1..13.
Point place_position(Place place);
Point place_centre(Place place);

// The place an arrow key leads to: among the places whose centre lies ahead in `heading`, the one
// with the least 2 × (distance ahead) + 3 × (distance aside), a tie to the lower slot, slots before
// tray places. `from` itself when nothing lies ahead. Every place can be reached from every other.
// Precondition: from.number 1..13.
Place place_in_heading(Place from, Heading heading);

} // namespace plumbrix
