// Moves on screen: one path for every change of the board, undo and redo, hints, and the
// selected player's progress through all the solutions.
#include <QCoreApplication>

#include "app/accessibility.h"
#include "app/puzzle_game_form.h"
#include "model/hint.h"

namespace plumbrix {

bool PuzzleGameForm::moves_locked() const {
    return !session_.allows(Command::MovePiece) || board_->press_held();
}

void PuzzleGameForm::play_move(const Move& move, bool glide_all, int check_slot,
                               GameSession::MoveBy by) {
    // A glide or turn still running (a new game during a glide) stops where it stands.
    board_->stop_animations();
    board_->set_marked({});
    const StepResult step = session_.play(move, by);
    int mouse_glide = 0;
    if (!glide_all && move.kind != MoveKind::NewGame) {
        // The mouse's own move: the dropped piece glides into its slot, a released turn settles.
        if (move.kind == MoveKind::Place)
            mouse_glide = move.piece;
        session_.owe_check(move.piece, check_slot, SolveHandling::NewSolve);
    }
    show_step(step, glide_all, check_slot, !glide_all && move.kind == MoveKind::Settle,
              SolveHandling::NewSolve, mouse_glide);
}

// The controls follow the state: pieces that moved glide (or jump, when the mouse already
// carried the moved piece), a piece whose angle changed under the selection turns, and the board
// check runs when the last animation ends.
void PuzzleGameForm::show_step(const StepResult& step, bool glide_all, int check_slot,
                               bool turn_selected, SolveHandling handling, int mouse_glide) {
    if (!session_.owes_check()) {
        if (check_slot < 0)
            session_.owe_check(step.check_piece, step.check_slot, handling);
        else if (check_slot > 0)
            session_.owe_check(state().selected_piece, check_slot, handling);
    }
    if (!session_.owes_check() && glide_all) { // nothing on the board left to check
        board_->hide_collision_rings();
        panel_->OutputLabel->hide();
        panel_->DateLabel->hide();
    }
    // The board check runs when the last animation ends.
    if (!board_->show_step(step, glide_all, turn_selected, mouse_glide))
        run_pending_check();
}

void PuzzleGameForm::run_pending_check() {
    if (const auto owed = session_.take_owed_check())
        check_board(owed->piece, owed->slot, owed->handling);
}

void PuzzleGameForm::UndoButtonClick() {
    if (moves_locked() || !session_.history().can_undo())
        return;
    board_->finish_animations(); // the step before is checked first, as the player saw it
    if (!session_.history().can_undo())
        return;
    board_->set_marked({});
    board_->hide_collision_rings();
    // A board shown again is not solved anew: undo and redo save nothing and say nothing.
    show_step(session_.undo(), true, -1, false, SolveHandling::ShownAgain);
}

void PuzzleGameForm::RedoButtonClick() {
    if (moves_locked() || !session_.history().can_redo())
        return;
    board_->finish_animations();
    board_->set_marked({});
    board_->hide_collision_rings();
    show_step(session_.redo(), true, -1, false, SolveHandling::ShownAgain);
}

void PuzzleGameForm::HintButtonClick() {
    if (moves_locked())
        return;
    board_->finish_animations();
    if (!session_.knows_collection())
        refresh_progress();
    const Hint hint = session_.hint(); // a challenge's given pieces stay
    switch (hint.outcome) {
    case HintOutcome::Place:
        board_->hide_collision_rings();
        play_move(hint.move, true, -1, GameSession::MoveBy::Hint);
        return;
    case HintOutcome::Solved:
        show_message(QCoreApplication::translate(
            "GameMessages", "Every slot holds its piece: there is nothing left to hint."));
        return;
    case HintOutcome::Blocked:
        board_->set_marked(hint.blocking);
        show_message(blocked_hint_text(state(), hint.blocking));
        return;
    case HintOutcome::Hopeless:
        board_->set_marked({});
        show_message(QCoreApplication::translate("GameMessages",
                                                 "The board cannot be completed as it stands."));
        return;
    }
}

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

void PuzzleGameForm::refresh_progress_from(const QStringList& lines) {
    session_.set_collection(lines);
    panel_->ProgressLabel->setText(session_.progress_text());
}

} // namespace plumbrix
