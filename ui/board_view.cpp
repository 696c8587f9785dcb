// The board view: pressing, dragging and dropping pieces, turning them by the rim, the glide and
// turn animations, the collision rings, and play from the keyboard.
#include "ui/board_view.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/collisions.h"
#include "ui/board_guides.h"
#include "ui/controls.h"
#include "ui/keyboard_cursor.h"
#include "ui/pictures.h"
#include "ui/scene_scale.h"

namespace plumbrix::ui {

namespace {

// Rounding to the nearest integer, halves to the even neighbour (the default rounding mode).
int round_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Angle of (x, y) in degrees in (-180, 180]. Screen y grows downwards, so angles grow clockwise.
double angle_of_point(int x, int y) {
    if (x == 0 && y > 0)
        return 90.0;
    if (x == 0 && y < 0)
        return -90.0;
    return std::atan2(static_cast<double>(y), static_cast<double>(x)) * 57.29577951308232;
}

} // namespace

BoardView::BoardView(SceneArea* scene, const BoardState& state, QObject* parent)
    : QObject(parent), scene_(scene), state_(state) {
    ground_ = new BoardGround(scene);
    scene->place(ground_, QRect(0, 0, 1000, 1000));
    guides_ = new CornerGuideView(scene);
    scene->place(guides_, QRect(0, 0, kGuidesWidth, kGuidesHeight));
    guides_->hide();
    for (int p = 1; p <= kPieceCount; ++p) {
        auto* piece = new PieceView(p, scene);
        const Point tray = tray_position(p);
        scene->place(piece, QRect(tray.x, tray.y, piece_size, piece_size));
        piece->look = [this, p] {
            const bool selected = state_.selected_piece == p;
            PieceLook look;
            look.angle = selected ? motion_.shown_angle : state_.piece_angle[p];
            look.flipped = state_.piece_is_flipped[p];
            look.selected = selected;
            look.marked = std::find(marked_.begin(), marked_.end(), p) != marked_.end();
            look.pivot_offset = p == 6 ? 0.6 : 0.5; // piece 6 has always turned about 99.4
            look.locked = is_given(p);
            return look;
        };
        // The control that was pressed keeps the mouse until the release, but the press, its
        // moves and its release act on the piece whose shape is under the pointer.
        piece->on_press = [this, p](QMouseEvent* e) {
            pressed_piece_ = piece_under(p, scene_at(e->globalPosition()).toPoint() -
                                                scene_rect_of(pieces_[p]).topLeft());
            if (is_given(pressed_piece_)) {
                refuse_given(pressed_piece_); // a challenge's given pieces stay as they lie
                pressed_piece_ = 0;
            }
            if (pressed_piece_ != 0)
                press(pressed_piece_, e->globalPosition());
        };
        piece->on_move = [this](QMouseEvent* e) {
            if (pressed_piece_ != 0)
                drag(pressed_piece_, e->globalPosition(), e->buttons(), e->modifiers());
        };
        piece->on_release = [this](QMouseEvent*) {
            if (const int n = std::exchange(pressed_piece_, 0); n != 0)
                release(n);
        };
        piece->installEventFilter(this);
        pieces_[p] = piece;
    }
    auto* ring = new ErrorCircleView(scene);
    scene->place(ring, QRect(56, 392, error_circle_size, error_circle_size));
    ring->hide();
    rings_.push_back(ring);
    // The guides lie just above the board and under every piece.
    guides_->stackUnder(ground_);
    ground_->stackUnder(guides_);

    shake_timer_.on_tick = [this] { shake_tick(); };
    glide_timer_.on_start = [this] { glide_started(); };
    glide_timer_.on_tick = [this] { glide_tick(); };
    turn_timer_.on_start = [this] { turn_started(); };
    turn_timer_.on_tick = [this] { turn_tick(); };
    scene->installEventFilter(this);
    ground_->installEventFilter(this);
}

BoardView::~BoardView() = default;

void BoardView::make_cursor() {
    cursor_ = new KeyboardCursor(scene_);
    scene_->place(cursor_, QRect(0, 0, KeyboardCursor::kSize, KeyboardCursor::kSize));
    cursor_->hide();
    cursor_->setAccessibleName(tr("Keyboard cursor"));
    cursor_->setAccessibleDescription(
        tr("Arrows move it, Enter picks up and puts down, R turns, F mirrors"));
    raise_top_controls();
}

// --- the scene -------------------------------------------------------------------------------

QPointF BoardView::scene_at(QPointF global) const {
    return scene_->to_scene(scene_->mapFromGlobal(global));
}

QRect BoardView::scene_rect_of(const QWidget* control) const {
    return SceneArea::scene_rect_of(control);
}

void BoardView::move_control(QWidget* control, QPoint scene_top_left) {
    scene_->move(control, scene_top_left);
}

QCursor BoardView::hand_cursor(bool closed) const {
    const double k = scene_->scale().k();
    const double ratio = scene_->devicePixelRatioF();
    return closed ? grabbing_cursor(k, ratio) : grab_cursor(k, ratio);
}

// Above the pieces, bottom first: the collision rings (a piece raised by a drag, a glide or a
// mark never covers one), the keyboard cursor, the controls that stay on top.
void BoardView::raise_top_controls() {
    for (ErrorCircleView* ring : rings_)
        if (!ring->isHidden())
            ring->raise();
    if (cursor_)
        cursor_->raise(); // above every piece, below the controls that stay on top
    for (QWidget* w : top_controls_)
        w->raise();
}

void BoardView::bring_to_front(QWidget* control) {
    control->raise();
    raise_top_controls();
}

void BoardView::set_piece_cursors() {
    for (int p = 1; p <= kPieceCount; ++p)
        pieces_[p]->setCursor(is_given(p) ? QCursor(Qt::ArrowCursor)
                                          : hand_cursor(p == pressed_piece_));
}

void BoardView::redraw_selected_piece() {
    if (is_piece(state_.selected_piece))
        pieces_[state_.selected_piece]->invalidate();
}

void BoardView::redraw_all_pieces() {
    for (int p = 1; p <= kPieceCount; ++p)
        pieces_[p]->invalidate();
}

void BoardView::set_given(const PerPiece<bool>& given) {
    given_ = given;
}

int BoardView::open_slot(int s) const {
    return is_slot(s) && is_given(state_.slot_content[s]) ? 0 : s;
}

void BoardView::set_marked(std::vector<int> pieces) {
    if (pieces == marked_)
        return;
    for (int p : marked_)
        pieces_[p]->invalidate();
    marked_ = std::move(pieces);
    for (int p : marked_) {
        pieces_[p]->invalidate();
        bring_to_front(pieces_[p]); // its outline reaches over the neighbouring slots
    }
}

// --- showing the state -----------------------------------------------------------------------

bool BoardView::show_step(const StepResult& step, bool glide_all, bool turn_selected,
                          int mouse_glide) {
    std::vector<int> gliding;
    if (mouse_glide != 0)
        gliding.push_back(mouse_glide);
    for (int p = 1; p <= kPieceCount; ++p) {
        const QPoint place(state_.piece_position[p].x, state_.piece_position[p].y);
        const QPoint shown = scene_rect_of(pieces_[p]).topLeft();
        if (glide_all && shown != place)
            gliding.push_back(p);
        else if (shown != place && std::find(gliding.begin(), gliding.end(), p) == gliding.end())
            move_control(pieces_[p], place);
        pieces_[p]->invalidate(); // its angle, mirror or selection may have changed
    }

    // The selected piece turns from the angle it showed to its new one.
    const int selected = state_.selected_piece;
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
        motion_.shown_angle = state_.piece_angle[selected];

    if (!gliding.empty())
        start_glides(gliding);
    if (turning)
        turn_timer_.set_enabled(true);
    return !gliding.empty() || turning;
}

// A control moved to where it already stands gets no move event, so the pieces are told to paint
// again: none may show an old turn, mirror or selection disc.
void BoardView::show_board() {
    stop_animations();
    set_marked({});
    hide_collision_rings();
    motion_.shown_angle =
        is_piece(state_.selected_piece) ? state_.piece_angle[state_.selected_piece] : 0;
    for (int p = 1; p <= kPieceCount; ++p)
        move_control(pieces_[p], QPoint(state_.piece_position[p].x, state_.piece_position[p].y));
    redraw_all_pieces();
}

void BoardView::show_pieces(const std::vector<int>& pieces) {
    for (int p : pieces) {
        move_control(pieces_[p], QPoint(state_.piece_position[p].x, state_.piece_position[p].y));
        pieces_[p]->invalidate();
    }
}

// Each ring is centred on its corner point: 80 px from the slot centre towards the corner. The
// first ring marks the collision the check reports; every other corner point with more than one
// spike gets a ring of its own.
void BoardView::show_collisions(const SpikeContact& contact) {
    const Point slot = slot_position(contact.slot_1);
    const Point offset = collision_ring_offset(contact.spike_1);
    const QPoint first(slot.x + offset.x, slot.y + offset.y);
    std::vector<QPoint> rings{first};
    for (const CollisionPoint& point : all_collisions(state_))
        if (QPoint(point.ring.x, point.ring.y) != first)
            rings.emplace_back(point.ring.x, point.ring.y);
    hide_collision_rings();
    for (size_t i = 0; i < rings.size(); ++i) {
        if (i == rings_.size()) {
            auto* ring = new ErrorCircleView(scene_);
            scene_->place(ring, QRect(rings[i], QSize(error_circle_size, error_circle_size)));
            ring->setAccessibleName(rings_.front()->accessibleName());
            ring->setAccessibleDescription(rings_.front()->accessibleDescription());
            rings_.push_back(ring);
        }
        move_control(rings_[i], rings[i]);
        rings_[i]->show();
        bring_to_front(rings_[i]);
    }
}

void BoardView::hide_collision_rings() {
    for (ErrorCircleView* ring : rings_)
        ring->hide();
}

// --- the mouse -------------------------------------------------------------------------------

int BoardView::piece_under(int p, QPoint local) const {
    if (pieces_[p]->shows_shape_at(local))
        return p;
    // The scene's controls in stacking order, bottom first: look down from piece p. Places are
    // compared in the scene, where every control has its exact rect.
    const QPoint at = scene_rect_of(pieces_[p]).topLeft() + local;
    const QObjectList& stack = scene_->children();
    for (qsizetype i = stack.indexOf(pieces_[p]) - 1; i >= 0; --i) {
        const auto* control = qobject_cast<const QWidget*>(stack[i]);
        if (!control || !control->isVisible() || !scene_rect_of(control).contains(at))
            continue;
        const auto* piece = dynamic_cast<const PieceView*>(control);
        if (!piece)
            return 0; // the board, or a control that is no piece
        if (piece->shows_shape_at(at - scene_rect_of(piece).topLeft()))
            return piece->piece();
    }
    return 0;
}

bool BoardView::drop_would_be_lost(QPoint left_top) const {
    // A piece whose centre left the window could not be picked up again, and one lying over the
    // controls on the right would cover them (even its transparent corners catch their clicks).
    const QPoint centre = left_top + QPoint(piece_half_size, piece_half_size);
    if (!QRect(0, 0, client_width, client_height).contains(centre))
        return true;
    const QRect box(left_top, QSize(piece_size, piece_size));
    for (const QWidget* control : keep_clear_)
        if (box.intersects(scene_rect_of(control)))
            return true;
    // A piece dropped onto a challenge's given piece would hide it.
    const int s = nearest_slot_within_reach(left_top.x(), left_top.y());
    return s != 0 && open_slot(s) == 0;
}

// The pointer relative to the centre of piece n, with x mirrored on a flipped piece so that the
// rim of a mirrored picture follows the pointer the same way round.
void BoardView::compute_grab_point(int n, QPointF global) {
    const QPoint local =
        (scene_at(global) - QPointF(scene_rect_of(pieces_[n]).topLeft())).toPoint();
    motion_.grab_x = local.x() - piece_half_size;
    motion_.grab_y = local.y() - piece_half_size;
    if (state_.piece_is_flipped[n])
        motion_.grab_x = -motion_.grab_x;
}

void BoardView::press(int n, QPointF global) {
    if (locked_)
        return;
    // The board check must have seen what the player sees before anything else changes.
    finish_animations();
    hide_collision_rings();
    set_marked({});

    PieceMotion& m = motion_;
    PieceView* control = pieces_[n];
    emit piece_selected(n);
    m.drag_offset = scene_at(global).toPoint() - scene_rect_of(control).topLeft();
    m.lifted_from = state_.piece_position[n];
    control->setCursor(hand_cursor(true));
    bring_to_front(control);
    m.shown_angle = state_.piece_angle[n];

    compute_grab_point(n, global);
    const qint64 squares =
        static_cast<qint64>(m.grab_x) * m.grab_x + static_cast<qint64>(m.grab_y) * m.grab_y;
    m.grab_distance = round_even(std::sqrt(static_cast<double>(squares)));
    m.rim_moved = false;
    if (m.grab_distance > inner_radius) {
        m.rotate_grab = true;
        m.grab_angle_offset = angle_of_point(m.grab_x, m.grab_y) - state_.piece_angle[n];
        if (m.grab_angle_offset > 180)
            m.grab_angle_offset -= 360;
    } else {
        m.rotate_grab = false;
    }
    redraw_all_pieces();
}

void BoardView::drag(int n, QPointF global, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers) {
    if (locked_ || animating())
        return;
    PieceMotion& m = motion_;
    // Only the left button alone drags: Shift, Ctrl or Alt, or a second button, freeze the piece.
    m.left_drag = buttons == Qt::LeftButton && modifiers == Qt::NoModifier;
    if (!m.left_drag)
        return;
    if (!m.rotate_grab) {
        // Only the control follows the pointer; the piece lies where it was until it is dropped.
        move_control(pieces_[n], scene_at(global).toPoint() - m.drag_offset);
        return;
    }
    compute_grab_point(n, global);
    m.cursor_angle = angle_of_point(m.grab_x, m.grab_y);
    m.free_angle = m.cursor_angle - m.grab_angle_offset;
    if (m.free_angle > 180)
        m.free_angle -= 360;
    m.rim_moved = true;
    m.shown_angle = round_even(m.free_angle);
    redraw_selected_piece();
}

// A release ends in one move: a drop into a slot (the slot's occupant going to the tray), off
// the board, or back to the tray, or a turn settling at the nearest multiple of 60 degrees.
void BoardView::release(int n) {
    if (locked_)
        return;
    PieceView* control = pieces_[n];
    control->setCursor(hand_cursor(false));
    if (animating())
        return;

    PieceMotion& m = motion_;
    const QPoint shown = scene_rect_of(control).topLeft();
    const Point dropped{shown.x(), shown.y()};
    if (!m.rotate_grab) {
        emit labels_hidden();
        const int s = open_slot(nearest_slot_within_reach(dropped.x, dropped.y));
        Move move = s != 0                      ? Move::place(n, s)
                    : drop_would_be_lost(shown) ? Move::to_tray(n)
                                                : Move::loose(n, dropped);
        // The piece glides from where it was dropped into its slot; the check follows the glide.
        emit move_made(move.lifted(m.lifted_from), MoveMotion::Carried);
    } else {
        // A rim press released without any move settles the piece at its own angle.
        if (!m.rim_moved)
            m.free_angle = state_.piece_angle[n];
        m.shown_angle = round_even(m.free_angle);
        m.target_angle = round_even(m.free_angle / 60) * 60;
        emit move_made(Move::settle(n, m.target_angle), MoveMotion::Carried);
    }
    redraw_selected_piece();
}

// --- animations ------------------------------------------------------------------------------

// Every control listed glides from where it stands to its place in the state.
void BoardView::start_glides(const std::vector<int>& pieces) {
    motion_.glides.clear();
    for (int p : pieces) {
        const Point target = state_.piece_position[p];
        const QPoint shown = scene_rect_of(pieces_[p]).topLeft();
        Glide g{p, static_cast<double>(shown.x()), static_cast<double>(shown.y())};
        g.step_x = (target.x - shown.x()) / motion_.snap_steps;
        g.step_y = (target.y - shown.y()) / motion_.snap_steps;
        g.target = target;
        motion_.glides.push_back(g);
        bring_to_front(pieces_[p]);
    }
    if (!motion_.glides.empty())
        glide_timer_.set_enabled(true);
}

void BoardView::glide_started() {
    emit pieces_in_motion();
}

// Each glide covers a tenth of its distance per tick and ends when less than 3 px remain on
// both axes, so it takes at most ten ticks; the animation ends with the last glide.
void BoardView::glide_tick() {
    bool all_there = true;
    for (Glide& g : motion_.glides) {
        if (std::abs(g.x - g.target.x) < 3 && std::abs(g.y - g.target.y) < 3)
            continue;
        g.x += g.step_x;
        g.y += g.step_y;
        move_control(pieces_[g.piece], QPoint(round_even(g.x), round_even(g.y)));
        all_there = all_there && std::abs(g.x - g.target.x) < 3 && std::abs(g.y - g.target.y) < 3;
    }
    if (all_there)
        finish_glide();
}

// The gliding pieces land in their places and the board is checked.
void BoardView::finish_glide() {
    if (!gliding())
        return;
    glide_timer_.set_enabled(false);
    const std::vector<Glide> glides = std::exchange(motion_.glides, {});
    emit pieces_in_motion();
    for (const Glide& g : glides)
        move_control(pieces_[g.piece], QPoint(g.target.x, g.target.y));
    emit settled();
}

void BoardView::turn_started() {
    PieceMotion& m = motion_;
    m.turn_speed = 1;
    emit pieces_in_motion();
    const int d = m.target_angle - m.shown_angle;
    if (m.target_angle == 0)
        m.turn_step = d < 30 ? -m.turn_speed : m.turn_speed;
    else
        m.turn_step = d > 0 ? m.turn_speed : -m.turn_speed;
}

// The piece shows its target angle from the first tick on; the turn ends at the first or second
// tick, when a step wraps past 0 or 360 or lands within 2 degrees of the target.
void BoardView::turn_tick() {
    PieceMotion& m = motion_;
    m.shown_angle += m.turn_step;
    bool wrapped = false;
    if (m.shown_angle >= 360) {
        m.shown_angle -= 360;
        wrapped = true;
    } else if (m.shown_angle < 0) {
        m.shown_angle += 360;
        wrapped = true;
    }
    m.turn_difference = m.shown_angle - m.target_angle;
    if (wrapped || std::abs(m.turn_difference) < m.turn_speed + 2) {
        finish_turn();
        return;
    }
    m.shown_angle = m.target_angle;
    redraw_selected_piece();
}

// The turning piece settles at its target angle and the board is checked.
void BoardView::finish_turn() {
    if (!turning())
        return;
    turn_timer_.set_enabled(false);
    emit pieces_in_motion();
    motion_.shown_angle = motion_.target_angle;
    redraw_selected_piece();
    if (!gliding()) // else the board settles when the glide ends
        emit settled();
    if (is_piece(state_.selected_piece))
        motion_.shown_angle = state_.piece_angle[state_.selected_piece];
}

void BoardView::finish_animations() {
    finish_glide();
    finish_turn();
}

void BoardView::stop_animations() {
    glide_timer_.set_enabled(false);
    turn_timer_.set_enabled(false);
    motion_.glides.clear();
}

void BoardView::tick() {
    if (gliding())
        glide_tick();
    if (turning())
        turn_tick();
    if (shaking())
        shake_tick();
}

// --- the keyboard ----------------------------------------------------------------------------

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

void BoardView::refuse_given(int p) {
    if (shaking_piece_ != 0 && shaking_piece_ != p)
        move_control(pieces_[shaking_piece_], QPoint(state_.piece_position[shaking_piece_].x,
                                                     state_.piece_position[shaking_piece_].y));
    shaking_piece_ = p;
    shake_frame_ = 0;
    shake_timer_.set_enabled(true);
    emit given_refused(p);
}

// A few frames left and right of its place, fading out, and back to it.
void BoardView::shake_tick() {
    static constexpr int kOffsets[] = {6, -6, 4, -4, 2, -2, 0};
    const int p = shaking_piece_;
    const int dx = kOffsets[shake_frame_++];
    move_control(pieces_[p], QPoint(state_.piece_position[p].x + dx, state_.piece_position[p].y));
    if (shake_frame_ == int(std::size(kOffsets))) {
        shake_timer_.set_enabled(false);
        shaking_piece_ = 0;
    }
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
