// What assistive technology hears of the board: each piece's place and the board check's result.
#pragma once

#include <QString>

#include "model/board_state.h"

namespace plumbrix {

// "Piece 3, slot 5, turned 120 degrees, mirrored", "Piece 7, in the tray", or "Piece 4, beside
// the board" for a piece dropped outside every slot. Turn and mirror are named only when present.
// Precondition: is_piece(p).
QString piece_description(const BoardState& state, int p);

// "solved", "two spikes meet at the corner of slots 1, 2 and 6" (the collision the board check
// reports first), or "12 of 13 slots filled". Reads slot_content and slot_spikes.
QString board_status_text(const BoardState& state);

} // namespace plumbrix
