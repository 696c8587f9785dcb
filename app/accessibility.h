// What assistive technology hears of the board: each piece's place and the board check's result.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "model/board_state.h"
#include "session/game_session.h"

namespace plumbrix {

class StatusLine;

namespace ui {
class BoardView;
class SidePanel;
} // namespace ui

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

// Tells assistive technology of the game in `window`: the roles and names of the game's own
// controls, each piece's description and the board's status, with an event for each change. It
// follows `session` and the piece controls of `board`; the status line shows the board's status.
// Every object given must outlive it.
class AccessBridge : public QObject {
    Q_OBJECT

  public:
    AccessBridge(GameSession& session, ui::BoardView& board, ui::SidePanel& panel,
                 StatusLine& status, QObject* window);

    const GameSession& session() const { return session_; }
    // The pieces and the board's status are told again once the events at hand are handled.
    void schedule_refresh();

  private:
    void refresh(); // piece names and the board status, with change events

    GameSession& session_;
    ui::BoardView& board_;
    ui::SidePanel& panel_;
    StatusLine& status_;
    QString announced_[kPieceCount + 1]; // each piece's description as last told
    bool refresh_pending_ = false;
};

} // namespace plumbrix
