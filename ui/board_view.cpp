// The board view: its controls, the state shown, the collision rings, and pressing, dragging and
// dropping pieces and turning them by the rim. The animations are in board_view_animations.cpp,
// play from the keyboard in board_view_keyboard.cpp.
#include "ui/board_view.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/collisions.h"
#include "ui/board_controls.h"
#include "ui/board_guides.h"
#include "ui/keyboard_cursor.h"
#include "ui/pictures.h"
#include "ui/scene_scale.h"

namespace plumbrix::ui {

namespace {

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

} // namespace plumbrix::ui
