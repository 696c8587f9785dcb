// The board's move cycle: the view's input to the session, the session's steps and checks back to
// the view.
#include "app/board_controller.h"

namespace plumbrix {

BoardController::BoardController(GameSession& session, ui::SceneArea* scene, QObject* parent)
    : QObject(parent), session_(session), view_(*new ui::BoardView(scene, session.state(), this)) {
    ui::BoardView& view = view_;
    connect(&view, &ui::BoardView::piece_selected, this, [this](int p) { session_.select(p); });
    connect(&view, &ui::BoardView::move_made, this,
            [this](const Move& move, ui::MoveMotion motion) {
                play(move,
                     motion == ui::MoveMotion::InHand ? GameSession::MoveBy::HeldPiece
                                                      : GameSession::MoveBy::Player,
                     motion);
            });
    // A piece that moves on screen leaves the board it was solved as; the date goes with it.
    connect(&view, &ui::BoardView::pieces_in_motion, this,
            [this] { session_.forget_solution_date(); });
    connect(&view, &ui::BoardView::settled, this, [this] { session_.settle(); });
    connect(&session, &GameSession::step_applied, this,
            [this](const StepResult& step) { show_step(step); });
    connect(&session, &GameSession::board_checked, this,
            [this](const BoardCheck& check) { show_check(check); });
    // The pieces follow the mode: locked in a slideshow and while a name is typed.
    connect(&session, &GameSession::mode_changed, this, [this] {
        view_.set_locked(!session_.allows(Command::MovePiece), session_.in_slideshow());
    });
}

bool BoardController::moves_locked() const {
    return !session_.allows(Command::MovePiece) || view_.press_held();
}

void BoardController::play(const Move& move, GameSession::MoveBy by, ui::MoveMotion motion) {
    playing_ = move;
    motion_ = motion;
    session_.play(move, by);
    playing_ = Move{};
    motion_ = ui::MoveMotion::Glide;
}

void BoardController::undo() {
    if (moves_locked() || !session_.history().can_undo())
        return;
    view_.finish_animations(); // the step before is checked first, as the player saw it
    if (session_.history().can_undo())
        session_.undo();
}

void BoardController::redo() {
    if (moves_locked() || !session_.history().can_redo())
        return;
    view_.finish_animations();
    if (session_.history().can_redo())
        session_.redo();
}

void BoardController::new_game() {
    if (session_.challenge_number() != 0) {
        if (moves_locked())
            return;
        // One step on the move path, so undo brings back the board the new game took away.
        view_.finish_animations();
        motion_ = ui::MoveMotion::Carried; // the pieces jump back
        session_.restart_challenge();
        motion_ = ui::MoveMotion::Glide;
        return;
    }
    play(Move::new_game(), GameSession::MoveBy::Player, ui::MoveMotion::Carried);
    view_.show_board(); // every control back in the tray, even one the history saw no change for
}

void BoardController::flip() {
    if (!session_.allows(Command::MovePiece) || session_.state().selected_piece == 0)
        return;
    if (view_.held_piece() != 0) {
        view_.mirror(view_.held_piece()); // a piece held from the keyboard stays held
        return;
    }
    view_.finish_animations(); // the mirror is checked on the board as it is shown
    const int p = session_.state().selected_piece;
    if (p == 0)
        return;                 // the finished animation solved the puzzle
    if (session_.is_given(p)) { // a challenge's given pieces stay as they lie
        view_.refuse_given(p);
        return;
    }
    play(Move::mirror(p), GameSession::MoveBy::Player, ui::MoveMotion::Carried);
    view_.redraw_selected_piece();
}

// The controls follow the state: pieces that moved glide (or jump, when the hand already carried
// the moved piece), a piece turned by the hand turns, and the board settles when the last
// animation ends. The rings of the board before come back with its check.
void BoardController::show_step(const StepResult& step) {
    // A glide or turn still running (a new game during a glide) stops where it stands.
    view_.stop_animations();
    view_.set_marked({});
    view_.hide_collision_rings();
    const bool glide_all = motion_ == ui::MoveMotion::Glide;
    const int dropped = !glide_all && playing_.kind == MoveKind::Place ? playing_.piece : 0;
    const bool turned = !glide_all && playing_.kind == MoveKind::Settle;
    if (!view_.show_step(step, glide_all, turned, dropped))
        session_.settle();
}

void BoardController::show_check(const BoardCheck& check) {
    switch (check.result.outcome) {
    case CheckOutcome::Skipped: // nothing was checked: what shows stays
        return;
    case CheckOutcome::Collision:
        view_.show_collisions(check.result.contact);
        return;
    case CheckOutcome::Duplicate:
    case CheckOutcome::Incomplete:
        view_.hide_collision_rings();
        return;
    case CheckOutcome::Solved:
        view_.hide_collision_rings();
        view_.stop_animations();
        // The piece that lost the selection shows its disc no more, and its last flip or turn.
        view_.redraw_all_pieces();
        if (check.exchanged_12_13)
            view_.show_pieces({12, 13});
        return;
    }
}

} // namespace plumbrix
