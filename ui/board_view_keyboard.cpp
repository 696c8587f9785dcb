// The board view's play from the keyboard: the cursor over the places, a piece picked up, carried,
// turned, mirrored and put down, the board's own keys, and the cursor's name for screen readers.
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "ui/board_controls.h"
#include "ui/board_view.h"
#include "ui/keyboard_cursor.h"
#include "ui/scene_scale.h"

namespace plumbrix::ui {

void BoardView::make_cursor() {
    cursor_ = new KeyboardCursor(scene_);
    scene_->place(cursor_, QRect(0, 0, KeyboardCursor::kSize, KeyboardCursor::kSize));
    cursor_->hide();
    cursor_->setAccessibleName(tr("Keyboard cursor"));
    cursor_->setAccessibleDescription(
        tr("Arrows move it, Enter picks up and puts down, R turns, F mirrors"));
    raise_top_controls();
}

int BoardView::piece_at(Place place) const {
    if (!place.in_tray)
        return state_.slot_content[place.number];
    // A tray place holds its own piece whenever that piece is off the board: in the tray, or
    // lying where the mouse left it beside the board, which no other place reaches.
    return state_.piece_slot_address[place.number] == 0 ? place.number : 0;
}

int BoardView::key_target_piece() const {
    if (held_piece_ != 0)
        return held_piece_;
    if (cursor_->isVisible())
        return piece_at(cursor_place_);
    return state_.selected_piece;
}

void BoardView::describe_cursor() {
    if (!cursor_)
        return;
    // Each of the six sentences whole, so that a language can order its words its own way.
    const int number = cursor_place_.number;
    const int lying = piece_at(cursor_place_);
    QString text;
    if (held_piece_ != 0)
        text = cursor_place_.in_tray
                   //: Spoken by a screen reader: %1 is the place's number, %2 the held piece's.
                   ? tr("Keyboard cursor, tray place %1, holding piece %2")
                   : tr("Keyboard cursor, slot %1, holding piece %2");
    else if (lying != 0)
        text =
            cursor_place_.in_tray
                //: Spoken by a screen reader: %1 is the place's number, %2 the piece lying there.
                ? tr("Keyboard cursor, tray place %1, piece %2")
                : tr("Keyboard cursor, slot %1, piece %2");
    else
        text = cursor_place_.in_tray ? tr("Keyboard cursor, tray place %1")
                                     : tr("Keyboard cursor, slot %1");
    text = text.arg(number);
    if (held_piece_ != 0)
        text = text.arg(held_piece_);
    else if (lying != 0)
        text = text.arg(lying);
    cursor_->setAccessibleName(text); // listeners hear of it as a name change
}

void BoardView::show_cursor_at(Place place) {
    cursor_place_ = place;
    const Point at = place_position(place);
    scene_->place(cursor_, QRect(at.x - KeyboardCursor::kMargin, at.y - KeyboardCursor::kMargin,
                                 KeyboardCursor::kSize, KeyboardCursor::kSize));
    const QWidget* focus = scene_->window()->focusWidget();
    cursor_->set_active(!focus || focus == scene_);
    cursor_->show();
    if (held_piece_ != 0)
        follow_cursor();
    bring_to_front(cursor_);
    describe_cursor();
}

void BoardView::hide_cursor() {
    cursor_->hide();
}

void BoardView::follow_cursor() {
    const Point at = place_position(cursor_place_);
    held_at_ = QPoint(at.x, at.y) + KeyboardCursor::kLift;
    // Only the control hangs over the place; the piece stays where it lay until it is put down,
    // as a piece dragged by the mouse does.
    const QScopedValueRollback keep(keeping_hold_, true);
    move_control(pieces_[held_piece_], held_at_);
    bring_to_front(pieces_[held_piece_]);
}

void BoardView::end_hold() {
    held_piece_ = 0;
    cursor_->set_holding(false);
    describe_cursor();
}

void BoardView::hold_piece(int p) {
    // As a mouse press does: the board check sees what the player sees first, and the piece
    // becomes the selected one.
    finish_animations();
    hide_collision_rings();
    set_marked({});
    emit piece_selected(p);
    motion_.shown_angle = state_.piece_angle[p];
    held_piece_ = p;
    cursor_->set_holding(true);
    follow_cursor();
    bring_to_front(cursor_);
    redraw_all_pieces();
    describe_cursor();
}

void BoardView::put_down_held_piece() {
    finish_animations(); // a hint's glide that started meanwhile lands, with its board check
    const int p = held_piece_;
    if (!cursor_place_.in_tray) {
        const int s = open_slot(cursor_place_.number);
        if (s == 0)
            return; // a challenge's given piece lies there: the piece stays held
        end_hold();
        emit labels_hidden();
        // The piece glides from where it hangs into the slot, an occupant going to the tray,
        // and the board check follows the glide.
        emit move_made(Move::place(p, s), MoveMotion::Carried);
    } else {
        end_hold();
        // Back to its own tray place, gliding there; the board shows its collisions again.
        emit move_made(Move::to_tray(p), MoveMotion::Glide);
    }
    redraw_selected_piece();
    describe_cursor();
}

void BoardView::put_back_held_piece() {
    finish_animations();
    const int p = held_piece_;
    end_hold();
    motion_.glides.clear();
    // The piece never left its place in the state: only its control glides back, and the board
    // is checked again (the piece may have been turned or mirrored while held). Laid where it
    // lies, it changes nothing on the board.
    const int s = state_.piece_slot_address[p];
    emit move_made(is_slot(s) ? Move::place(p, s) : Move::loose(p, state_.piece_position[p]),
                   MoveMotion::Glide);
}

void BoardView::turn_by_key(int p, int sixths) {
    finish_animations();
    if (is_given(p))
        return refuse_given(p); // a challenge's given pieces stay as they lie
    hide_collision_rings();
    set_marked({});
    // A mirrored piece shows its angle the other way round.
    const int step = (state_.piece_is_flipped[p] ? -60 : 60) * sixths;
    const int from = within_turn(state_.piece_angle[p]);
    const int to = within_turn(from + step);
    motion_.shown_angle = from;
    motion_.target_angle = to;
    const bool held = p == held_piece_;
    {
        const QScopedValueRollback keep(keeping_hold_, true);
        // A held piece is checked when it is put down, not in the air.
        emit move_made(Move::settle(p, to), held ? MoveMotion::InHand : MoveMotion::Carried);
    }
    if (held)
        follow_cursor();
    redraw_selected_piece();
}

void BoardView::mirror(int p) {
    finish_animations();
    if (is_given(p))
        return refuse_given(p);
    hide_collision_rings();
    set_marked({});
    const bool held = p == held_piece_;
    {
        const QScopedValueRollback keep(keeping_hold_, true);
        emit move_made(Move::mirror(p), held ? MoveMotion::InHand : MoveMotion::Carried);
    }
    if (held)
        follow_cursor();
    redraw_selected_piece();
}

QList<BoardKey> board_keys() {
    using Does = BoardKey::Does;
    // Made at each call, so that the texts speak the language installed now.
    return {
        {Does::MoveCursor,
         {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Up),
          QKeySequence(Qt::Key_Down)},
         BoardView::tr("Move the keyboard cursor (the first press shows it)")},
        {Does::PickUpOrPutDown,
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         BoardView::tr("Pick up the piece under the cursor, or put the picked-up one down")},
        {Does::PutBack,
         {QKeySequence(Qt::Key_Escape)},
         BoardView::tr("Put a picked-up piece back where it came from")},
        {Does::TurnClockwise,
         {QKeySequence(Qt::Key_R), QKeySequence(Qt::Key_BracketRight)},
         BoardView::tr("Turn the piece 60\u00b0 clockwise")},
        {Does::TurnBack,
         {QKeySequence(Qt::SHIFT | Qt::Key_R), QKeySequence(Qt::Key_BracketLeft)},
         BoardView::tr("Turn the piece 60\u00b0 counter-clockwise")},
        {Does::Mirror, {QKeySequence(Qt::Key_F)}, BoardView::tr("Mirror the piece")},
    };
}

std::optional<BoardKey::Does> board_key_for(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const auto find = [](const QKeySequence& pressed) -> std::optional<BoardKey::Does> {
        for (const BoardKey& entry : board_keys())
            if (entry.keys.contains(pressed))
                return entry.does;
        return std::nullopt;
    };
    if (modifiers & Qt::ShiftModifier)
        if (const auto shifted = find(QKeySequence(Qt::SHIFT | Qt::Key(key))))
            return shifted;
    return find(QKeySequence(Qt::Key(key)));
}

bool BoardView::key_pressed(int key, Qt::KeyboardModifiers modifiers, bool board_focus) {
    const std::optional<BoardKey::Does> does = board_key_for(key, modifiers);
    if (!does)
        return false;
    // Locked pieces and a held mouse button keep the keys from the board.
    if (locked_ || pressed_piece_ != 0 || !cursor_)
        return false;
    const auto step = [this](Heading heading) {
        if (!cursor_->isVisible()) {
            // The first arrow shows the cursor where it is: on the selected piece if there is one.
            const int p = state_.selected_piece;
            if (is_piece(p))
                cursor_place_ = is_slot(state_.piece_slot_address[p])
                                    ? Place{false, state_.piece_slot_address[p]}
                                    : Place{true, p};
            show_cursor_at(cursor_place_);
            return;
        }
        show_cursor_at(place_in_heading(cursor_place_, heading));
    };
    switch (*does) {
    case BoardKey::Does::MoveCursor:
        if (!board_focus)
            return false;
        step(key == Qt::Key_Left    ? Heading::Left
             : key == Qt::Key_Right ? Heading::Right
             : key == Qt::Key_Up    ? Heading::Up
                                    : Heading::Down);
        return true;
    case BoardKey::Does::PickUpOrPutDown:
        if (!board_focus || !cursor_->isVisible())
            return false;
        if (held_piece_ != 0) {
            put_down_held_piece();
        } else {
            const int p = piece_at(cursor_place_);
            if (p == 0)
                return false;
            if (is_given(p))
                refuse_given(p);
            else
                hold_piece(p);
        }
        return true;
    case BoardKey::Does::PutBack:
        if (held_piece_ == 0)
            return false;
        put_back_held_piece();
        return true;
    case BoardKey::Does::TurnClockwise:
    case BoardKey::Does::TurnBack: {
        const int p = key_target_piece();
        if (p == 0)
            return false;
        turn_by_key(p, *does == BoardKey::Does::TurnBack ? -1 : 1);
        return true;
    }
    case BoardKey::Does::Mirror: {
        const int p = key_target_piece();
        if (p == 0)
            return false;
        mirror(p);
        return true;
    }
    }
    return false;
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == scene_) {
        // The scene has the keys itself, or a control in it (a button, the selector) left them.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QWidget* focus = scene_->window()->focusWidget();
        if (key_pressed(key->key(), key->modifiers(), !focus || focus == scene_)) {
            event->accept();
            return true;
        }
        return false;
    }
    return watch_hold(watched, event) || QObject::eventFilter(watched, event);
}

// A mouse press on the board hides the cursor and puts a held piece back (true: the press fell
// on the held piece itself and goes no further); the board area's focus shows on the cursor; a
// held piece moved by anything else is no longer held.
bool BoardView::watch_hold(QObject* watched, QEvent* event) {
    if (!cursor_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
        // Undo, a hint, a new game or a loaded record took the held piece elsewhere.
        if (held_piece_ != 0 && !keeping_hold_ && watched == pieces_[held_piece_] &&
            scene_rect_of(pieces_[held_piece_]).topLeft() != held_at_)
            end_hold();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched != scene_)
            return false;
        cursor_->set_active(event->type() == QEvent::FocusIn);
        // With the keys elsewhere the cursor would only cover what is shown there (the
        // congratulation); it stays, dimmed, only while a piece hangs on it.
        if (event->type() == QEvent::FocusOut && held_piece_ == 0)
            cursor_->hide();
        // Reached by Tab, the board shows that it has the keys: the cursor appears (not in a
        // slideshow, whose arrows step it).
        if (event->type() == QEvent::FocusIn && !cursor_->isVisible() && !in_slideshow_ &&
            (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
             static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason))
            show_cursor_at(cursor_place_);
        return false;
    case QEvent::MouseButtonPress: {
        if (!cursor_->isVisible())
            return false;
        cursor_->hide();
        if (held_piece_ == 0)
            return false;
        // The held piece goes back to where it lay at once; a press on it ends there.
        const int p = held_piece_;
        end_hold();
        move_control(pieces_[p], QPoint(state_.piece_position[p].x, state_.piece_position[p].y));
        pieces_[p]->invalidate();
        return watched == pieces_[p];
    }
    default:
        return false;
    }
}

} // namespace plumbrix::ui
