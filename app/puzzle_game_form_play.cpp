// Play with the mouse: pressing, dragging and dropping pieces into slots, turning them by the
// rim, the glide and turn animations, and mirroring the selected piece.
#include <cmath>
#include <utility>

#include "app/puzzle_game_form.h"
#include "ui/pictures.h"

namespace plumbrix {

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

bool PuzzleGameForm::piece_handlers_locked() const {
    return !session_.allows(Command::MovePiece);
}

int PuzzleGameForm::piece_under(int p, QPoint local) const {
    if (Piece[p]->shows_shape_at(local))
        return p;
    // The window's controls in stacking order, bottom first: look down from piece p. Places are
    // compared in the scene, where every control has its exact rect.
    const QPoint at = scene_rect_of(Piece[p]).topLeft() + local;
    const QObjectList& stack = centralWidget()->children();
    for (qsizetype i = stack.indexOf(Piece[p]) - 1; i >= 0; --i) {
        const auto* control = qobject_cast<const QWidget*>(stack[i]);
        if (!control || !control->isVisible() || !scene_rect_of(control).contains(at))
            continue;
        const auto* piece = dynamic_cast<const ui::PieceView*>(control);
        if (!piece)
            return 0; // the board, or a control that is no piece
        if (piece->shows_shape_at(at - scene_rect_of(piece).topLeft()))
            return piece->piece();
    }
    return 0;
}

bool PuzzleGameForm::drop_would_be_lost(QPoint left_top) const {
    // A piece whose centre left the window could not be picked up again, and one lying over the
    // controls on the right would cover them (even its transparent corners catch their clicks).
    const QPoint centre = left_top + QPoint(piece_half_size, piece_half_size);
    if (!QRect(0, 0, client_width, client_height).contains(centre))
        return true;
    const QRect box(left_top, QSize(piece_size, piece_size));
    for (const QWidget* control :
         {static_cast<const QWidget*>(PlayerSelectComboBox),
          static_cast<const QWidget*>(AddDeletePlayerButton),
          static_cast<const QWidget*>(PlayerNameEdit), static_cast<const QWidget*>(FixButton),
          static_cast<const QWidget*>(FlipButton), static_cast<const QWidget*>(NewGameButton),
          static_cast<const QWidget*>(ShowSavedSolutionsButton),
          static_cast<const QWidget*>(UndoButton), static_cast<const QWidget*>(RedoButton),
          static_cast<const QWidget*>(HintButton), static_cast<const QWidget*>(HelpButton),
          static_cast<const QWidget*>(CollectionButton),
          static_cast<const QWidget*>(ChallengesButton),
          static_cast<const QWidget*>(LeaveChallengeButton),
          static_cast<const QWidget*>(ChallengeLabel)})
        if (box.intersects(scene_rect_of(control)))
            return true;
    // A piece dropped onto a challenge's given piece would hide it.
    const int s = nearest_slot_within_reach(left_top.x(), left_top.y());
    return s != 0 && open_slot(s) == 0;
}

// The pointer relative to the centre of piece n, with x mirrored on a flipped piece so that the
// rim of a mirrored picture follows the pointer the same way round.
static void compute_grab_point(PieceMotion& motion, const PuzzleGameForm& form, int n,
                               QPointF global) {
    const QPoint local =
        (form.scene_at(global) - QPointF(form.scene_rect_of(form.Piece[n]).topLeft())).toPoint();
    motion.grab_x = local.x() - piece_half_size;
    motion.grab_y = local.y() - piece_half_size;
    if (form.state.piece_is_flipped[n])
        motion.grab_x = -motion.grab_x;
}

void PuzzleGameForm::PieceMouseDown(int n, QPointF global) {
    if (piece_handlers_locked())
        return;
    // The board check must have seen what the player sees before anything else changes.
    finish_animations();
    hide_collision_rings();
    set_marked_pieces({});

    PieceMotion& m = motion_;
    ui::PieceView* control = Piece[n];
    state.selected_piece = n;
    state.selected_slot = state.piece_slot_address[n];
    m.drag_offset = scene_at(global).toPoint() - scene_rect_of(control).topLeft();
    m.lifted_from = state.piece_position[n];
    control->setCursor(hand_cursor(true));
    bring_to_front(control);
    {
        const QSignalBlocker quiet(PieceRotationTrackBar);
        PieceRotationTrackBar->setValue(state.piece_angle[n]);
    }
    m.shown_angle = state.piece_angle[n];

    compute_grab_point(m, *this, n, global);
    const qint64 squares =
        static_cast<qint64>(m.grab_x) * m.grab_x + static_cast<qint64>(m.grab_y) * m.grab_y;
    m.grab_distance = round_even(std::sqrt(static_cast<double>(squares)));
    m.rim_moved = false;
    if (m.grab_distance > inner_radius) {
        m.rotate_grab = true;
        m.grab_angle_offset = angle_of_point(m.grab_x, m.grab_y) - state.piece_angle[n];
        if (m.grab_angle_offset > 180)
            m.grab_angle_offset -= 360;
    } else {
        m.rotate_grab = false;
    }
    redraw_all_pieces();
}

void PuzzleGameForm::PieceMouseMove(int n, QPointF global, Qt::MouseButtons buttons,
                                    Qt::KeyboardModifiers modifiers) {
    if (piece_handlers_locked() || MoveToNearestSlotAnimationTimer.enabled() ||
        RotateToNearest60angleAnimationTimer.enabled())
        return;
    PieceMotion& m = motion_;
    // Only the left button alone drags: Shift, Ctrl or Alt, or a second button, freeze the piece.
    m.left_drag = buttons == Qt::LeftButton && modifiers == Qt::NoModifier;
    if (!m.left_drag)
        return;
    if (!m.rotate_grab) {
        move_piece_control(n, scene_at(global).toPoint() - m.drag_offset);
        return;
    }
    compute_grab_point(m, *this, n, global);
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
void PuzzleGameForm::PieceMouseUp(int n, QPointF /*global*/) {
    if (piece_handlers_locked())
        return;
    ui::PieceView* control = Piece[n];
    control->setCursor(hand_cursor(false));
    if (MoveToNearestSlotAnimationTimer.enabled() || RotateToNearest60angleAnimationTimer.enabled())
        return;

    PieceMotion& m = motion_;
    const QPoint shown = scene_rect_of(control).topLeft();
    const Point dropped{shown.x(), shown.y()};
    if (!m.rotate_grab) {
        OutputLabel->hide();
        DateLabel->hide();
        const int s = open_slot(nearest_slot_within_reach(dropped.x, dropped.y));
        Move move = s != 0                      ? Move::place(n, s)
                    : drop_would_be_lost(shown) ? Move::to_tray(n)
                                                : Move::loose(n, dropped);
        // The piece glides from where it was dropped into its slot; the check follows the glide.
        play_move(move.lifted(m.lifted_from), false, s);
    } else {
        // A rim press released without any move settles the piece at its own angle.
        if (!m.rim_moved)
            m.free_angle = state.piece_angle[n];
        m.shown_angle = round_even(m.free_angle);
        m.target_angle = round_even(m.free_angle / 60) * 60;
        play_move(Move::settle(n, m.target_angle), false, state.piece_slot_address[n]);
    }
    redraw_selected_piece();
}

// Every control listed glides from where it stands to its place in the state, which it takes
// again when it lands.
void PuzzleGameForm::start_glides(const std::vector<int>& pieces) {
    motion_.glides.clear();
    for (int p : pieces) {
        const Point target = state.piece_position[p];
        const QPoint shown = scene_rect_of(Piece[p]).topLeft();
        Glide g{p, static_cast<double>(shown.x()), static_cast<double>(shown.y())};
        g.step_x = (target.x - shown.x()) / motion_.snap_steps;
        g.step_y = (target.y - shown.y()) / motion_.snap_steps;
        g.target = target;
        motion_.glides.push_back(g);
        // Until it lands, the piece lies where its control is shown.
        move_piece_control(p, shown);
        bring_to_front(Piece[p]);
    }
    if (!motion_.glides.empty())
        MoveToNearestSlotAnimationTimer.set_enabled(true);
}

void PuzzleGameForm::MoveToNearestSlotAnimationTimerStartTimer() {
    session_.forget_solution_date();
}

// Each glide covers a tenth of its distance per tick and ends when less than 3 px remain on
// both axes, so it takes at most ten ticks; the animation ends with the last glide.
void PuzzleGameForm::MoveToNearestSlotAnimationTimerTimer() {
    bool all_there = true;
    for (Glide& g : motion_.glides) {
        if (std::abs(g.x - g.target.x) < 3 && std::abs(g.y - g.target.y) < 3)
            continue;
        g.x += g.step_x;
        g.y += g.step_y;
        move_piece_control(g.piece, QPoint(round_even(g.x), round_even(g.y)));
        all_there = all_there && std::abs(g.x - g.target.x) < 3 && std::abs(g.y - g.target.y) < 3;
    }
    if (all_there)
        finish_glide();
}

// The gliding pieces land in their places and the board is checked.
void PuzzleGameForm::finish_glide() {
    if (!MoveToNearestSlotAnimationTimer.enabled())
        return;
    MoveToNearestSlotAnimationTimer.set_enabled(false);
    const std::vector<Glide> glides = std::exchange(motion_.glides, {});
    session_.forget_solution_date();
    for (const Glide& g : glides)
        move_piece_control(g.piece, QPoint(g.target.x, g.target.y));
    run_pending_check();
}

void PuzzleGameForm::RotateToNearest60angleAnimationTimerStartTimer() {
    PieceMotion& m = motion_;
    m.turn_speed = 1;
    session_.forget_solution_date();
    const int d = m.target_angle - m.shown_angle;
    if (m.target_angle == 0)
        m.turn_step = d < 30 ? -m.turn_speed : m.turn_speed;
    else
        m.turn_step = d > 0 ? m.turn_speed : -m.turn_speed;
}

// The piece shows its target angle from the first tick on; the turn ends at the first or second
// tick, when a step wraps past 0 or 360 or lands within 2 degrees of the target.
void PuzzleGameForm::RotateToNearest60angleAnimationTimerTimer() {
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
void PuzzleGameForm::finish_turn() {
    if (!RotateToNearest60angleAnimationTimer.enabled())
        return;
    RotateToNearest60angleAnimationTimer.set_enabled(false);
    session_.forget_solution_date();
    motion_.shown_angle = motion_.target_angle;
    redraw_selected_piece();
    if (!MoveToNearestSlotAnimationTimer.enabled()) // else the check waits for the glide
        run_pending_check();
    if (is_piece(state.selected_piece))
        motion_.shown_angle = state.piece_angle[state.selected_piece];
}

void PuzzleGameForm::finish_animations() {
    finish_glide();
    finish_turn();
}

void PuzzleGameForm::FlipButtonClick() {
    if (!session_.allows(Command::MovePiece) || state.selected_piece == 0)
        return;
    if (held_piece() != 0) {
        mirror_by_key(held_piece()); // a piece held from the keyboard stays held
        return;
    }
    finish_animations(); // the mirror is checked on the board as it is shown
    if (state.selected_piece == 0)
        return; // the finished animation solved the puzzle
    hide_collision_rings();
    const int p = state.selected_piece;
    if (is_given(p))
        return; // a challenge's given pieces stay as they lie
    play_move(Move::mirror(p), false, state.selected_slot);
    redraw_selected_piece();
}

void PuzzleGameForm::redraw_selected_piece() {
    if (is_piece(state.selected_piece))
        Piece[state.selected_piece]->invalidate();
}

void PuzzleGameForm::redraw_all_pieces() {
    for (int p = 1; p <= kPieceCount; ++p)
        Piece[p]->invalidate();
}

} // namespace plumbrix
