// What assistive technology hears of the board: each piece's place and the board check's result.
#pragma once

#include <QString>
#include <vector>

#include "model/board_state.h"

namespace plumbrix {

// "Piece 3, slot 5, turned 120 degrees, mirrored", "Piece 7, in the tray", or "Piece 4, beside
// the board" for a piece dropped outside every slot. Turn and mirror are named only when present;
// a challenge's given piece ends with ", given". Precondition: is_piece(p).
QString piece_description(const BoardState& state, int p, bool given = false);

// "solved", "two spikes meet at the corner of slots 1, 2 and 6" (the collision the board check
// reports first), or "12 of 13 slots filled". Reads slot_content and slot_spikes.
QString board_status_text(const BoardState& state);

// What keeps the board from a completion, for a hint that finds none as it stands: the collision
// the board check reports, if any, and the pieces to take off by number and slot ("... Take off
// piece 5 in slot 2 (marked) and it can."). Precondition: `blocking` names 1..3 pieces in slots.
QString blocked_hint_text(const BoardState& state, const std::vector<int>& blocking);

} // namespace plumbrix
