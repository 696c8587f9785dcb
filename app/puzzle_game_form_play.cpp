// Play with the mouse and the keys, as the board view reports it: the selection, the moves it
// asks for, the check owed until an animation ends, and mirroring the selected piece.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"

namespace plumbrix {

void PuzzleGameForm::wire_board() {
    ui::BoardView* view = board_;
    connect(view, &ui::BoardView::piece_selected, this, [this](int p) {
        session_.select(p);
        const QSignalBlocker quiet(panel_->PieceRotationTrackBar);
        panel_->PieceRotationTrackBar->setValue(state().piece_angle[p]);
    });
    connect(view, &ui::BoardView::move_made, this,
            [this](const Move& move, bool glide_all, int check_slot) {
                play_move(move, glide_all, check_slot);
            });
    connect(view, &ui::BoardView::check_owed, this, [this](int piece, int slot) {
        session_.owe_check(piece, slot, SolveHandling::NewSolve);
    });
    connect(view, &ui::BoardView::pieces_in_motion, this,
            [this] { session_.forget_solution_date(); });
    connect(view, &ui::BoardView::check_due, this, [this] { run_pending_check(); });
    connect(view, &ui::BoardView::given_refused, this, [this](int p) {
        say_in_status(
            //: %1 is the number of the piece.
            QCoreApplication::translate(
                "GameMessages", "Piece %L1 is given in this challenge: it stays where it lies.")
                .arg(p),
            5000);
    });
    connect(view, &ui::BoardView::labels_hidden, this, [this] {
        panel_->OutputLabel->hide();
        panel_->DateLabel->hide();
    });
    // What the pieces say to screen readers follows every step (a turn or mirror off the board
    // moves no control).
    connect(&session_, &GameSession::step_applied, this,
            [this] { schedule_accessibility_refresh(); });
    // The pieces follow the mode: locked in a slideshow and while a name is typed.
    connect(&session_, &GameSession::mode_changed, this, [this] {
        board_->set_locked(!session_.allows(Command::MovePiece), session_.in_slideshow());
    });
}

void PuzzleGameForm::FlipButtonClick() {
    if (!session_.allows(Command::MovePiece) || state().selected_piece == 0)
        return;
    if (board_->held_piece() != 0) {
        board_->mirror(board_->held_piece()); // a piece held from the keyboard stays held
        return;
    }
    board_->finish_animations(); // the mirror is checked on the board as it is shown
    if (state().selected_piece == 0)
        return; // the finished animation solved the puzzle
    board_->hide_collision_rings();
    const int p = state().selected_piece;
    if (is_given(p)) { // a challenge's given pieces stay as they lie
        board_->refuse_given(p);
        return;
    }
    play_move(Move::mirror(p), false, state().selected_slot);
    board_->redraw_selected_piece();
}

} // namespace plumbrix
