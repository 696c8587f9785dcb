// The player's moves as values: each applies to a BoardState and can be reverted exactly.
#pragma once

#include <optional>
#include <vector>

#include "board_state.h"

namespace plumbrix {

enum class MoveKind {
    Place,   // piece into a slot; the slot's occupant goes back to its tray place
    Loose,   // piece off the board, lying where it was dropped, mirror flag kept
    ToTray,  // piece off the board, at its tray place and unmirrored
    Settle,  // piece comes to rest at an angle
    Mirror,  // piece mirrored (or mirrored back)
    NewGame, // every piece to the tray, angles 0, nothing selected
};

struct Move {
    MoveKind kind = MoveKind::NewGame;
    int piece = 0; // 1..13 for every kind but NewGame
    int slot = 0;  // Place: 1..13
    int angle = 0; // Settle; Place when `orient`
    bool flipped = false;
    bool orient = false; // Place: also lay the piece at `angle` and `flipped` (a hint does)
    Point position{};    // Loose: where the piece's control lies
    // Where the piece lay before the player picked it up. A dragged piece has already left that
    // place when its drop becomes a move; undo brings it back here rather than to the drop point.
    std::optional<Point> lifted_from;

    static Move place(int p, int s) { return make(MoveKind::Place, p, s); }
    static Move place_turned(int p, int s, int angle, bool flipped) {
        Move m = make(MoveKind::Place, p, s);
        m.angle = angle;
        m.flipped = flipped;
        m.orient = true;
        return m;
    }
    static Move loose(int p, Point at) {
        Move m = make(MoveKind::Loose, p);
        m.position = at;
        return m;
    }
    static Move to_tray(int p) { return make(MoveKind::ToTray, p); }
    static Move settle(int p, int angle) {
        Move m = make(MoveKind::Settle, p);
        m.angle = angle;
        return m;
    }
    static Move mirror(int p) { return make(MoveKind::Mirror, p); }
    static Move new_game() { return {}; }
    // The same move, made by dragging a piece that lay at `origin` when it was pressed.
    Move lifted(Point origin) const {
        Move m = *this;
        m.lifted_from = origin;
        return m;
    }

    friend bool operator==(const Move&, const Move&) = default;

  private:
    static Move make(MoveKind kind, int p, int s = 0) {
        Move m;
        m.kind = kind;
        m.piece = p;
        m.slot = s;
        return m;
    }
};

// What a move changes on the board, every field of which a move restores exactly. The spike sums
// are left out: they are working values that every board check recomputes.
struct BoardLayout {
    PerPiece<int> piece_angle{};
    PerPiece<bool> piece_is_flipped{};
    PerPiece<int> piece_slot_address{};
    PerPiece<Point> piece_position{};
    PerSlot<int> slot_content{};
    PerSlot<SpikeRow> slot_spikes{};
    int selected_piece = 0;
    int selected_slot = 0;
    bool helped = false;
    friend bool operator==(const BoardLayout&, const BoardLayout&) = default;
};

BoardLayout layout_of(const BoardState& state);
void restore_layout(BoardState& state, const BoardLayout& layout);

// How one piece lies: its slot (0 = off the board), angle, mirror flag and control position.
struct PieceLie {
    int slot = 0;
    int angle = 0;
    bool flipped = false;
    Point position{};
    friend bool operator==(const PieceLie&, const PieceLie&) = default;
};

// A piece that a move, an undo or a redo changed: the window glides its control from `before`
// to `after.position`, turns it to `after.angle` and redraws it when the flag changed.
struct PieceChange {
    int piece = 0;
    PieceLie before;
    PieceLie after;
    friend bool operator==(const PieceChange&, const PieceChange&) = default;
};

// The pieces whose lie differs between two layouts, in piece order.
std::vector<PieceChange> changed_pieces(const BoardLayout& before, const BoardLayout& after);

// A move as it was applied: the layouts on either side of it.
struct AppliedMove {
    Move move;
    BoardLayout before;
    BoardLayout after;
};

// Whether the move can be applied: its piece, slot and kind are in range. A move that is not
// valid changes nothing.
bool is_valid(const Move& move);

// Applies the move and returns what reverts it. Afterwards every piece that lies in a slot has
// its control position at that slot, and slot_spikes hold the spikes of every slot's piece as it
// lies (0 for empty slots), so the board check after the move sees the whole board. The moved
// piece is selected (with the slot it lies in); New game selects nothing.
// Precondition: is_valid(move) and the state keeps the invariants of BoardState.
AppliedMove apply(BoardState& state, const Move& move);

// Puts back the layout from before the move (the piece of a dragged move at its lifted_from
// place). Returns the pieces that changed, measured against the state as it is now.
std::vector<PieceChange> revert(BoardState& state, const AppliedMove& applied);

} // namespace plumbrix
