// Moves on screen: one path for every change of the board, undo and redo, hints, and the
// selected player's progress through all the solutions.
#include <algorithm>
#include <utility>

#include "app/puzzle_game_form.h"
#include "model/hint.h"
#include "storage/text_file.h"

namespace plumbrix {

bool PuzzleGameForm::moves_locked() const {
    return piece_handlers_locked() || pressed_piece_ != 0;
}

void PuzzleGameForm::play_move(const Move& move, bool glide_all, int check_slot) {
    // A glide or turn still running (a new game during a glide) ends where its piece now lies.
    MoveToNearestSlotAnimationTimer.set_enabled(false);
    RotateToNearest60angleAnimationTimer.set_enabled(false);
    motion_.glides.clear();
    set_marked_pieces({});
    const StepResult step = session_.play(move);
    if (!glide_all && move.kind != MoveKind::NewGame) {
        // The mouse's own move: the dropped piece glides into its slot, a released turn settles.
        if (move.kind == MoveKind::Place)
            motion_.glides.push_back({move.piece});
        session_.owe_check(move.piece, check_slot, SolveHandling::NewSolve);
    }
    show_step(step, glide_all, check_slot, !glide_all && move.kind == MoveKind::Settle);
}

// The controls follow the state: pieces that moved glide (or jump, when the mouse already
// carried the moved piece), a piece whose angle changed under the selection turns, and the board
// check runs when the last animation ends.
void PuzzleGameForm::show_step(const StepResult& step, bool glide_all, int check_slot,
                               bool turn_selected, SolveHandling handling) {
    std::vector<int> gliding;
    for (const Glide& g : motion_.glides)
        gliding.push_back(g.piece);
    motion_.glides.clear();
    for (int p = 1; p <= kPieceCount; ++p) {
        const QPoint place(state.piece_position[p].x, state.piece_position[p].y);
        const QPoint shown = scene_rect_of(Piece[p]).topLeft();
        if (glide_all && shown != place)
            gliding.push_back(p);
        else if (shown != place && std::find(gliding.begin(), gliding.end(), p) == gliding.end())
            move_control(Piece[p], place);
        Piece[p]->invalidate(); // its angle, mirror or selection may have changed
    }
    if (!session_.owes_check()) {
        if (check_slot < 0)
            session_.owe_check(step.check_piece, step.check_slot, handling);
        else if (check_slot > 0)
            session_.owe_check(state.selected_piece, check_slot, handling);
    }
    if (!session_.owes_check() && glide_all) { // nothing on the board left to check
        hide_collision_rings();
        OutputLabel->hide();
        DateLabel->hide();
    }

    // The selected piece turns from the angle it showed to its new one.
    const int selected = state.selected_piece;
    bool turning = turn_selected && is_piece(selected);
    if (glide_all && is_piece(selected)) {
        for (const PieceChange& change : step.changes)
            if (change.piece == selected && change.before.angle != change.after.angle &&
                std::find(gliding.begin(), gliding.end(), selected) == gliding.end()) {
                motion_.shown_angle = change.before.angle;
                motion_.target_angle = change.after.angle;
                turning = true;
            }
    }
    if (!turning && is_piece(selected))
        motion_.shown_angle = state.piece_angle[selected];

    if (!gliding.empty())
        start_glides(gliding);
    if (turning)
        RotateToNearest60angleAnimationTimer.set_enabled(true);
    if (gliding.empty() && !turning)
        run_pending_check();
    schedule_accessibility_refresh(); // a turn or mirror off the board moves no control
}

void PuzzleGameForm::run_pending_check() {
    if (const auto owed = session_.take_owed_check())
        check_board(owed->piece, owed->slot, owed->handling);
}

void PuzzleGameForm::UndoButtonClick() {
    if (moves_locked() || !session_.history().can_undo())
        return;
    finish_animations(); // the step before is checked first, as the player saw it
    if (!session_.history().can_undo())
        return;
    set_marked_pieces({});
    hide_collision_rings();
    // A board shown again is not solved anew: undo and redo save nothing and say nothing.
    show_step(session_.undo(), true, -1, false, SolveHandling::ShownAgain);
}

void PuzzleGameForm::RedoButtonClick() {
    if (moves_locked() || !session_.history().can_redo())
        return;
    finish_animations();
    set_marked_pieces({});
    hide_collision_rings();
    show_step(session_.redo(), true, -1, false, SolveHandling::ShownAgain);
}

void PuzzleGameForm::HintButtonClick() {
    if (moves_locked())
        return;
    finish_animations();
    if (!session_.knows_collection())
        refresh_progress();
    const Hint hint = session_.hint(); // a challenge's given pieces stay
    switch (hint.outcome) {
    case HintOutcome::Place:
        hide_collision_rings();
        play_move(hint.move, true);
        return;
    case HintOutcome::Solved:
        show_message(QStringLiteral("Every slot holds its piece: there is nothing left to hint."));
        return;
    case HintOutcome::Blocked:
        set_marked_pieces(hint.blocking);
        show_message(hint.blocking.size() == 1
                         ? QStringLiteral("The board cannot be completed as it stands. Take off "
                                          "the marked piece and it can.")
                         : QStringLiteral("The board cannot be completed as it stands. Take off "
                                          "the %1 marked pieces and it can.")
                               .arg(hint.blocking.size()));
        return;
    case HintOutcome::Hopeless:
        set_marked_pieces({});
        show_message(QStringLiteral("The board cannot be completed as it stands."));
        return;
    }
}

void PuzzleGameForm::set_marked_pieces(std::vector<int> pieces) {
    if (pieces == marked_pieces_)
        return;
    for (int p : marked_pieces_)
        Piece[p]->invalidate();
    marked_pieces_ = std::move(pieces);
    for (int p : marked_pieces_) {
        Piece[p]->invalidate();
        bring_to_front(Piece[p]); // its outline reaches over the neighbouring slots
    }
}

void PuzzleGameForm::side_panel_follows(GameMode mode) {
    const bool playing = mode == GameMode::Playing;
    const bool typing = mode == GameMode::TypingName;
    for (QWidget* w : {static_cast<QWidget*>(FlipButton), static_cast<QWidget*>(NewGameButton),
                       static_cast<QWidget*>(UndoButton), static_cast<QWidget*>(RedoButton),
                       static_cast<QWidget*>(HintButton)})
        w->setVisible(playing);
    PlayerSelectComboBox->setVisible(!session_.in_slideshow());
    ShowSavedSolutionsButton->setVisible(!typing);
    ShowSavedSolutionsButton->setText(session_.in_slideshow()
                                          ? QStringLiteral("Stop slideshow")
                                          : QStringLiteral("Show saved solutions"));
    PlayerNameEdit->setVisible(typing);
    AddDeletePlayerButton->setVisible(typing);
    // A collection and challenges belong to a player: they go while a name is typed.
    CollectionButton->setVisible(!typing);
    ChallengesButton->setVisible(!typing);
}

void PuzzleGameForm::refresh_progress() {
    const QString& path = roster_.files().solutions;
    refresh_progress_from(path.isEmpty() ? QStringList() : read_lines(path).lines);
}

void PuzzleGameForm::refresh_progress_from(const QStringList& lines) {
    session_.set_collection(lines);
    ProgressLabel->setText(session_.progress_text());
}

} // namespace plumbrix
