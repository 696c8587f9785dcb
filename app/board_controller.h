// The board's move cycle between the game session and the board view: the view's input becomes
// the session's moves, each step is shown, and the session checks the board once it settles.
#pragma once

#include <QObject>

#include "model/move.h"
#include "session/game_session.h"
#include "ui/board_view.h"

namespace plumbrix {

// Owns the board view it makes in the scene, and connects it with one session (which must outlive
// it) for its lifetime. A move goes view
// -> session (applied, recorded) -> view (shown, animated) -> session (settled: checked, saved,
// recorded) -> view (rings, redrawn pieces); what the check found reaches everyone else through
// GameSession::board_checked.
class BoardController : public QObject {
    Q_OBJECT

  public:
    // The view is made in `scene`, above the controls it holds now.
    BoardController(GameSession& session, ui::SceneArea* scene, QObject* parent = nullptr);

    ui::BoardView& view() const { return view_; }

    // The pieces take no command: another mode holds the board, or a mouse button is held.
    bool moves_locked() const;

    // A move of the game's own (a hint, a board laid piece by piece): shown as `motion` says, the
    // board checked when it settles.
    void play(const Move& move, GameSession::MoveBy by = GameSession::MoveBy::Player,
              ui::MoveMotion motion = ui::MoveMotion::Glide);
    // Each does nothing while moves are locked or there is nothing to take back or make again;
    // the board is checked first as the player saw it.
    void undo();
    void redo();
    // Every piece back in the tray as one undo step, or in a challenge its given pieces alone.
    void new_game();
    // Mirrors the selected piece (a piece held from the keyboard stays held); a challenge's given
    // piece stays and says so.
    void flip();

  private:
    void show_step(const StepResult& step);
    void show_check(const BoardCheck& check);

    GameSession& session_;
    ui::BoardView& view_;
    // The move being played and how the view shows it; a step the session takes by itself (undo,
    // redo, a challenge restarted) glides.
    Move playing_;
    ui::MoveMotion motion_ = ui::MoveMotion::Glide;
};

} // namespace plumbrix
