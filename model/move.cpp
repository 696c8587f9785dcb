// The player's moves as values: each applies to a BoardState and can be reverted exactly.
#include "move.h"

#include "spikes.h"

namespace plumbrix {

// Applies one move to a board and keeps the whole layout on either side of it, so taking a move
// back is a copy rather than an inverse operation. apply snapshots the state, lets the helpers
// edit it by move kind, sets the selection and snapshots again; revert copies the first snapshot
// back. The helpers keep piece_slot_address and slot_content pointing at each other, with
// slot_spikes following.
BoardLayout layout_of(const BoardState& s) {
    // Filled by position: the order must match the fields of BoardLayout, and several share a
    // type, so a swap would still compile.
    return {s.piece_angle,    s.piece_is_flipped, s.piece_slot_address,
            s.piece_position, s.slot_content,     s.slot_spikes,
            s.selected_piece, s.selected_slot,    s.helped};
}

void restore_layout(BoardState& s, const BoardLayout& l) {
    s.piece_angle = l.piece_angle;
    s.piece_is_flipped = l.piece_is_flipped;
    s.piece_slot_address = l.piece_slot_address;
    s.piece_position = l.piece_position;
    s.slot_content = l.slot_content;
    s.slot_spikes = l.slot_spikes;
    s.selected_piece = l.selected_piece;
    s.selected_slot = l.selected_slot;
    s.helped = l.helped;
}

namespace {

PieceLie lie_of(const BoardLayout& l, int p) {
    return {l.piece_slot_address[p], l.piece_angle[p], l.piece_is_flipped[p], l.piece_position[p]};
}

// Takes piece p out of the slot it occupies, if any, clearing that slot's content and spikes.
void take_out(BoardState& state, int p) {
    const int s = state.piece_slot_address[p];
    if (is_slot(s)) {
        state.slot_content[s] = 0;
        state.slot_spikes[s] = SpikeRow{};
    }
    state.piece_slot_address[p] = 0;
}

void refresh_spikes(BoardState& state, int p) {
    const int s = state.piece_slot_address[p];
    if (is_slot(s))
        state.slot_spikes[s] = oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]);
}

void place(BoardState& state, const Move& m) {
    // Emptying the old slot first means a piece placed where it already lies finds no occupant:
    // with piece 5 in slot 3 going to slot 3, slot_content[3] reads 0 below. Going to slot 7 held
    // by piece 9 instead, slot 3 is cleared and 9 goes to the tray.
    take_out(state, m.piece);
    const int occupant = state.slot_content[m.slot];
    if (occupant != 0 && occupant != m.piece) {
        take_out(state, occupant);
        return_piece_to_tray(state, occupant);
    }
    if (m.orient) {
        state.piece_angle[m.piece] = m.angle;
        state.piece_is_flipped[m.piece] = m.flipped;
    }
    state.slot_content[m.slot] = m.piece;
    state.piece_slot_address[m.piece] = m.slot;
    state.piece_position[m.piece] = slot_position(m.slot);
    // Comes last because it reads the angle, flag and slot address set above.
    refresh_spikes(state, m.piece);
}

} // namespace

// Compares only the four fields of PieceLie, so a change of selection or of helped alone gives an
// empty list.
std::vector<PieceChange> changed_pieces(const BoardLayout& before, const BoardLayout& after) {
    std::vector<PieceChange> changes;
    for (int p = 1; p <= kPieceCount; ++p) {
        const PieceLie a = lie_of(before, p);
        const PieceLie b = lie_of(after, p);
        if (a != b)
            changes.push_back({p, a, b});
    }
    return changes;
}

bool is_valid(const Move& m) {
    switch (m.kind) {
    case MoveKind::Place:
        return is_piece(m.piece) && is_slot(m.slot);
    case MoveKind::Loose:
    case MoveKind::ToTray:
    case MoveKind::Settle:
    case MoveKind::Mirror:
        return is_piece(m.piece);
    case MoveKind::NewGame:
        return true;
    }
    return false;
}

AppliedMove apply(BoardState& state, const Move& m) {
    AppliedMove applied{m, layout_of(state), {}};
    if (!is_valid(m)) {
        applied.after = applied.before;
        return applied;
    }
    // Corrects the snapshot only; the state itself stays as the drag left it.
    if (m.lifted_from && is_piece(m.piece))
        applied.before.piece_position[m.piece] = *m.lifted_from;
    switch (m.kind) {
    case MoveKind::Place:
        place(state, m);
        break;
    case MoveKind::Loose:
        take_out(state, m.piece);
        state.piece_position[m.piece] = m.position;
        break;
    case MoveKind::ToTray:
        take_out(state, m.piece);
        return_piece_to_tray(state, m.piece);
        break;
    case MoveKind::Settle:
        state.piece_angle[m.piece] = m.angle;
        refresh_spikes(state, m.piece);
        break;
    case MoveKind::Mirror:
        state.piece_is_flipped[m.piece] = !state.piece_is_flipped[m.piece];
        refresh_spikes(state, m.piece);
        break;
    case MoveKind::NewGame:
        reset_game(state);
        state.helped = false; // a new game starts without help
        break;
    }
    if (m.kind == MoveKind::NewGame) {
        state.selected_piece = 0;
        state.selected_slot = 0;
    } else {
        state.selected_piece = m.piece;
        // Read after the switch, so it is the new slot, or 0 for a piece that left the board.
        state.selected_slot = state.piece_slot_address[m.piece];
    }
    applied.after = layout_of(state);
    return applied;
}

// Restores helped along with the rest, which is why MoveHistory::undo merges that flag afterwards.
std::vector<PieceChange> revert(BoardState& state, const AppliedMove& applied) {
    const BoardLayout now = layout_of(state);
    restore_layout(state, applied.before);
    return changed_pieces(now, applied.before);
}

} // namespace plumbrix
