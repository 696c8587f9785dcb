// The puzzle state every part of the game shares, and the operations that empty the board.
#include "board_state.h"

namespace plumbrix {

void clear_board(BoardState& state) {
    state.slot_content.fill(0);
    state.slot_spikes.fill(SpikeRow{});
    state.slot_spike_sum.fill(SpikeRow{});
    state.piece_angle.fill(0);
}

void reset_game(BoardState& state) {
    clear_board(state);
    for (int p = 1; p <= kPieceCount; ++p)
        return_piece_to_tray(state, p);
}

void return_piece_to_tray(BoardState& state, int p) {
    if (!is_piece(p))
        return;
    state.piece_position[p] = tray_position(p);
    state.piece_is_flipped[p] = false;
    state.piece_slot_address[p] = 0;
}

void remove_piece_from_slot(BoardState& state, int s) {
    if (is_piece(state.selected_piece))
        state.piece_slot_address[state.selected_piece] = 0;
    if (is_slot(s))
        state.slot_content[s] = 0;
    state.selected_slot = 0;
    if (is_slot(s))
        state.slot_spikes[s] = SpikeRow{};
}

} // namespace plumbrix
