// The puzzle state every part of the game shares, and the operations that empty the board.
#pragma once

#include "geometry.h"
#include "numbering.h"

namespace plumbrix {

// Invariants kept by every operation that changes the state:
// - piece_slot_address[p] == s > 0 exactly when slot_content[s] == p;
// - slot_spikes of an empty slot are all 0;
// - piece_position[p] is where piece p's control stands (its left/top in window coordinates).
struct BoardState {
    PerPiece<int> piece_angle{};        // whole degrees, clockwise; a multiple of 60 at rest
    PerPiece<bool> piece_is_flipped{};  // shown mirrored left to right
    PerPiece<int> piece_slot_address{}; // slot the piece occupies, 0 = none
    PerPiece<Point> piece_position{};   // left/top of the piece's control
    PerSlot<int> slot_content{};        // piece occupying the slot, 0 = empty
    PerSlot<SpikeRow> slot_spikes{};    // spikes of the slot's piece as it lies there
    PerSlot<SpikeRow> slot_spike_sum{}; // working sums of the last contact run
    int selected_piece = 0;             // piece the player handles now, 0 = none
    int selected_slot = 0;              // slot tied to selected_piece, 0 = none
    bool slideshow_running = false;
    bool helped = false; // a hint was taken in the game this board belongs to
};

// Empties slot_content, slot_spikes, slot_spike_sum and every piece_angle; leaves flips, slot
// addresses, positions and the selection to the caller, which restores the invariants.
void clear_board(BoardState& state);

// clear_board, then every piece back to its tray place, unmirrored and in no slot.
void reset_game(BoardState& state);

// Puts piece p at its tray place, unmirrored, in no slot; keeps its angle and does not touch
// slot_content (the caller writes the slot's new content). Ignores p outside 1..13.
void return_piece_to_tray(BoardState& state, int p);

// Takes the selected piece out of slot s: its slot address, the slot's content and spikes and
// selected_slot become 0. s outside 1..13 empties no slot (0 is a piece lying off the board).
void remove_piece_from_slot(BoardState& state, int s);

} // namespace plumbrix
