// Play from the keyboard: a cursor over the slots and the tray places, picking a piece up and
// putting it down, turning and mirroring it, and the order in which Tab visits the controls.
#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QScopedValueRollback>

#include "app/puzzle_game_form.h"
#include "ui/keyboard_cursor.h"
#include "ui/scene_scale.h"

namespace plumbrix {

namespace {

QString place_name(Place place) {
    return place.in_tray ? QStringLiteral("tray place %1").arg(place.number)
                         : QStringLiteral("slot %1").arg(place.number);
}

} // namespace

void PuzzleGameForm::create_keyboard_controls(QWidget* client) {
    KeyCursor = new ui::KeyboardCursor(client);
    place_control(KeyCursor, QRect(0, 0, ui::KeyboardCursor::kSize, ui::KeyboardCursor::kSize));
    KeyCursor->hide();
    KeyCursor->setAccessibleName(QStringLiteral("Keyboard cursor"));
    KeyCursor->setAccessibleDescription(
        QStringLiteral("Arrows move it, Enter picks up and puts down, R turns, F mirrors"));
    client->setAccessibleName(QStringLiteral("Game"));
    // The board area takes the focus by Tab too, and Tab goes on from it through the buttons in
    // reading order, then the selector (and the name box while it shows), then back to the board.
    // A click on a button still leaves the keys with the game.
    client->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> order{client,
                                ChallengesButton,
                                LeaveChallengeButton,
                                FlipButton,
                                NewGameButton,
                                ShowSavedSolutionsButton,
                                HelpButton,
                                UndoButton,
                                RedoButton,
                                CollectionButton,
                                HintButton,
                                PlayerSelectComboBox,
                                PlayerNameEdit,
                                PieceRotationTrackBar,
                                FixButton};
    for (QWidget* w : order)
        if (auto* button = dynamic_cast<ui::GradientButton*>(w)) {
            button->setFocusPolicy(Qt::TabFocus);
            button->setAutoDefault(true); // Enter presses the focused button, as Space does
        }
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int PuzzleGameForm::piece_at(Place place) const {
    if (!place.in_tray)
        return state.slot_content[place.number];
    // A tray place holds its own piece whenever that piece is off the board: in the tray, or
    // lying where the mouse left it beside the board, which no other place reaches.
    return state.piece_slot_address[place.number] == 0 ? place.number : 0;
}

int PuzzleGameForm::key_target_piece() const {
    if (held_piece_ != 0)
        return held_piece_;
    if (KeyCursor->isVisible())
        return piece_at(cursor_place_);
    return state.selected_piece;
}

void PuzzleGameForm::describe_cursor() {
    QString text = QStringLiteral("Keyboard cursor, ") + place_name(cursor_place_);
    if (held_piece_ != 0)
        text += QStringLiteral(", holding piece %1").arg(held_piece_);
    else if (const int p = piece_at(cursor_place_); p != 0)
        text += QStringLiteral(", piece %1").arg(p);
    KeyCursor->setAccessibleName(text); // listeners hear of it as a name change
}

void PuzzleGameForm::show_cursor_at(Place place) {
    cursor_place_ = place;
    const Point at = place_position(place);
    place_control(KeyCursor,
                  QRect(at.x - ui::KeyboardCursor::kMargin, at.y - ui::KeyboardCursor::kMargin,
                        ui::KeyboardCursor::kSize, ui::KeyboardCursor::kSize));
    KeyCursor->set_active(!focusWidget() || focusWidget() == centralWidget());
    KeyCursor->show();
    if (held_piece_ != 0)
        follow_cursor();
    bring_to_front(KeyCursor);
    describe_cursor();
}

void PuzzleGameForm::follow_cursor() {
    const Point at = place_position(cursor_place_);
    held_at_ = QPoint(at.x, at.y) + ui::KeyboardCursor::kLift;
    // Only the control hangs over the place; the piece stays booked where it lay until it is put
    // down, as a piece dragged by the mouse does.
    const QScopedValueRollback keep(keeping_hold_, true);
    move_control(Piece[held_piece_], held_at_);
    bring_to_front(Piece[held_piece_]);
}

void PuzzleGameForm::end_hold() {
    held_piece_ = 0;
    KeyCursor->set_holding(false);
    describe_cursor();
}

void PuzzleGameForm::hold_piece(int p) {
    // As a mouse press does: the board check sees what the player sees first, and the piece
    // becomes the selected one.
    finish_animations();
    hide_collision_rings();
    set_marked_pieces({});
    state.selected_piece = p;
    state.selected_slot = state.piece_slot_address[p];
    motion_.shown_angle = state.piece_angle[p];
    held_piece_ = p;
    KeyCursor->set_holding(true);
    follow_cursor();
    bring_to_front(KeyCursor);
    redraw_all_pieces();
    describe_cursor();
}

void PuzzleGameForm::put_down_held_piece() {
    finish_animations(); // a hint's glide that started meanwhile lands, with its board check
    const int p = held_piece_;
    if (!cursor_place_.in_tray) {
        const int s = open_slot(cursor_place_.number);
        if (s == 0)
            return; // a challenge's given piece lies there: the piece stays held
        end_hold();
        OutputLabel->hide();
        DateLabel->hide();
        // The piece glides from where it hangs into the slot, an occupant going to the tray,
        // and the board check follows the glide.
        play_move(Move::place(p, s), false, s);
    } else {
        end_hold();
        // Back to its own tray place, gliding there; the board shows its collisions again.
        play_move(Move::to_tray(p), true);
    }
    redraw_selected_piece();
    describe_cursor();
}

void PuzzleGameForm::put_back_held_piece() {
    finish_animations();
    const int p = held_piece_;
    end_hold();
    motion_.glides.clear();
    // The piece never left its place in the state: only its control glides back, and a piece
    // back in its slot is checked again (it may have been turned or mirrored while held).
    const int s = state.piece_slot_address[p];
    session_.owe_check(p, s, SolveHandling::NewSolve);
    start_glides({p});
    if (!MoveToNearestSlotAnimationTimer.enabled())
        run_pending_check();
}

void PuzzleGameForm::turn_by_key(int p, int sixths) {
    finish_animations();
    if (is_given(p))
        return; // a challenge's given pieces stay as they lie
    hide_collision_rings();
    set_marked_pieces({});
    // A mirrored piece shows its angle the other way round.
    const int step = (state.piece_is_flipped[p] ? -60 : 60) * sixths;
    const int from = within_turn(state.piece_angle[p]);
    const int to = within_turn(from + step);
    motion_.shown_angle = from;
    motion_.target_angle = to;
    const bool held = p == held_piece_;
    {
        const QScopedValueRollback keep(keeping_hold_, true);
        // A held piece is checked when it is put down, not in the air.
        play_move(Move::settle(p, to), false, held ? 0 : state.piece_slot_address[p]);
    }
    if (held)
        follow_cursor();
    redraw_selected_piece();
}

void PuzzleGameForm::mirror_by_key(int p) {
    finish_animations();
    if (is_given(p))
        return;
    hide_collision_rings();
    set_marked_pieces({});
    const bool held = p == held_piece_;
    {
        const QScopedValueRollback keep(keeping_hold_, true);
        play_move(Move::mirror(p), false, held ? 0 : state.piece_slot_address[p]);
    }
    if (held)
        follow_cursor();
    redraw_selected_piece();
}

bool PuzzleGameForm::KeyboardPlayKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Locked pieces, a held mouse button and the name box keep the keys from the board.
    if (moves_locked() || PlayerNameEdit->hasFocus() || focusWidget() == PlayerNameEdit)
        return false;
    // Arrows and Enter belong to the focused button or the selector when one has the focus.
    const bool board_focus = !focusWidget() || focusWidget() == centralWidget();
    const auto step = [this](Heading heading) {
        if (!KeyCursor->isVisible()) {
            // The first arrow shows the cursor where it is: on the selected piece if there is one.
            const int p = state.selected_piece;
            if (is_piece(p))
                cursor_place_ = is_slot(state.piece_slot_address[p])
                                    ? Place{false, state.piece_slot_address[p]}
                                    : Place{true, p};
            show_cursor_at(cursor_place_);
            return;
        }
        show_cursor_at(place_in_heading(cursor_place_, heading));
    };
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!board_focus)
            return false;
        step(key == Qt::Key_Left    ? Heading::Left
             : key == Qt::Key_Right ? Heading::Right
             : key == Qt::Key_Up    ? Heading::Up
                                    : Heading::Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!board_focus || !KeyCursor->isVisible())
            return false;
        if (held_piece_ != 0) {
            put_down_held_piece();
        } else {
            const int p = piece_at(cursor_place_);
            if (p == 0 || is_given(p))
                return false;
            hold_piece(p);
        }
        return true;
    case Qt::Key_Escape:
        if (held_piece_ == 0)
            return false;
        put_back_held_piece();
        return true;
    case Qt::Key_R:
    case Qt::Key_BracketRight:
    case Qt::Key_BracketLeft: {
        const int p = key_target_piece();
        if (p == 0)
            return false;
        const bool back = key == Qt::Key_BracketLeft ||
                          (key == Qt::Key_R && modifiers.testFlag(Qt::ShiftModifier));
        turn_by_key(p, back ? -1 : 1);
        return true;
    }
    case Qt::Key_F: {
        const int p = key_target_piece();
        if (p == 0)
            return false;
        mirror_by_key(p);
        return true;
    }
    default:
        return false;
    }
}

bool PuzzleGameForm::keyboard_watch(QObject* watched, QEvent* event) {
    if (!KeyCursor)
        return false;
    switch (event->type()) {
    case QEvent::Move:
        // Undo, a hint, a new game or a loaded record took the held piece elsewhere.
        if (held_piece_ != 0 && !keeping_hold_ && watched == Piece[held_piece_] &&
            ui::SceneArea::scene_rect_of(Piece[held_piece_]).topLeft() != held_at_)
            end_hold();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched != centralWidget())
            return false;
        KeyCursor->set_active(event->type() == QEvent::FocusIn);
        // Reached by Tab, the board shows that it has the keys: the cursor appears (not in a
        // slideshow, whose arrows step it).
        if (event->type() == QEvent::FocusIn && !KeyCursor->isVisible() &&
            !session_.in_slideshow() &&
            (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
             static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason))
            show_cursor_at(cursor_place_);
        return false;
    case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool on_board = widget && (widget == centralWidget() || widget == Board ||
                                         dynamic_cast<ui::PieceView*>(widget));
        if (!on_board || !KeyCursor->isVisible())
            return false;
        KeyCursor->hide();
        if (held_piece_ == 0)
            return false;
        // The held piece goes back to where it lay at once; a press on it ends there.
        const int p = held_piece_;
        end_hold();
        move_control(Piece[p], QPoint(state.piece_position[p].x, state.piece_position[p].y));
        Piece[p]->invalidate();
        return widget == Piece[p];
    }
    default:
        return false;
    }
}

} // namespace plumbrix
