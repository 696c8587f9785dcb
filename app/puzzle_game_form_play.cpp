// Play with the mouse and the keys, as the board view reports it: what the window shows of the
// selection and of refused moves, and mirroring the selected piece.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"

namespace plumbrix {

void PuzzleGameForm::wire_board() {
    ui::BoardView* view = &board();
    connect(view, &ui::BoardView::piece_selected, this, [this](int p) {
        const QSignalBlocker quiet(panel_->PieceRotationTrackBar);
        panel_->PieceRotationTrackBar->setValue(state().piece_angle[p]);
    });
    connect(view, &ui::BoardView::given_refused, this, [this](int p) {
        say_in_status(
            //: %1 is the number of the piece.
            QCoreApplication::translate(
                "GameMessages", "Piece %1 is given in this challenge: it stays where it lies.")
                .arg(p),
            5000);
    });
    connect(&session_, &GameSession::board_checked, this,
            [this](const BoardCheck& check) { show_check(check); });
}

void PuzzleGameForm::FlipButtonClick() {
    board_control_->flip();
}

} // namespace plumbrix
