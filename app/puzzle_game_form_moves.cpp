// Moves on screen: undo and redo, hints, and the selected player's progress through all the
// solutions.
#include <QCoreApplication>

#include "app/accessibility.h"
#include "app/puzzle_game_form.h"
#include "model/hint.h"

namespace plumbrix {

void PuzzleGameForm::undo() {
    board_control_->undo();
}

void PuzzleGameForm::redo() {
    board_control_->redo();
}

// Acts on one of four outcomes: it plays a move, says the board is solved, marks the blocking
// pieces, or says the board is beyond completing. While moves are locked it does nothing.
void PuzzleGameForm::give_hint() {
    if (board_control_->moves_locked())
        return;
    // A step still gliding ends first, so the hint is worked out from a settled board.
    board().finish_animations();
    // The solutions file is read here only if the session has no collection yet; later hints reuse
    // the one it holds.
    if (!session_.knows_collection())
        refresh_progress();
    const Hint hint = session_.hint(); // a challenge's given pieces stay
    switch (hint.outcome) {
    case HintOutcome::Place:
        board_control_->play(hint.move, GameSession::MoveBy::Hint);
        return;
    case HintOutcome::Solved:
        show_message(QCoreApplication::translate(
            "GameMessages", "Every slot holds its piece: there is nothing left to hint."));
        return;
    case HintOutcome::Blocked:
        board().set_marked(hint.blocking);
        show_message(blocked_hint_text(state(), hint.blocking));
        return;
    case HintOutcome::Hopeless:
        // Takes away marks an earlier blocked hint may have left, as this outcome names no pieces.
        board().set_marked({});
        show_message(QCoreApplication::translate("GameMessages",
                                                 "The board cannot be completed as it stands."));
        return;
    }
}

// A mode other than these two reaches the panel as two false flags; the slideshow is asked of the
// session, not taken from `mode`.
void PuzzleGameForm::side_panel_follows(GameMode mode) {
    panel_->follow(mode == GameMode::Playing, mode == GameMode::TypingName,
                   session_.in_slideshow());
}

void PuzzleGameForm::refresh_progress() {
    const ShownSolutions file = roster_.shown_solutions();
    refresh_progress_from(file.lines);
    if (!file.note.isEmpty())
        show_message(file.note);
}

// The session takes the lines first, so the text asked of it next can count them.
void PuzzleGameForm::refresh_progress_from(const QStringList& lines) {
    session_.set_collection(lines);
    panel_->ProgressLabel->setText(session_.progress_text());
}

} // namespace plumbrix
