// Play with the mouse: pressing, dragging and dropping pieces into slots, turning them by the
// rim, the glide and turn animations, and mirroring the selected piece.
#include <cmath>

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
    return state.slideshow_running || title_pause_timer.isActive() ||
           PlayerSelectComboBox->currentIndex() < kDefaultPlayerEntry;
}

int PuzzleGameForm::piece_under(int p, QPoint local) const {
    if (Piece[p]->shows_shape_at(local))
        return p;
    // The window's controls in stacking order, bottom first: look down from piece p.
    const QPoint at = Piece[p]->mapTo(centralWidget(), local);
    const QObjectList& stack = centralWidget()->children();
    for (qsizetype i = stack.indexOf(Piece[p]) - 1; i >= 0; --i) {
        const auto* control = qobject_cast<const QWidget*>(stack[i]);
        if (!control || !control->isVisible() || !control->geometry().contains(at))
            continue;
        const auto* piece = dynamic_cast<const ui::PieceView*>(control);
        if (!piece)
            return 0; // the board, or a control that is no piece
        if (piece->shows_shape_at(at - piece->pos()))
            return piece->piece();
    }
    return 0;
}

bool PuzzleGameForm::drop_would_be_lost(QPoint left_top) const {
    // A piece whose centre left the window could not be picked up again, and one lying over the
    // controls on the right would cover them (even its transparent corners catch their clicks).
    const QPoint centre = left_top + QPoint(piece_half_size, piece_half_size);
    if (!centralWidget()->rect().contains(centre))
        return true;
    const QRect box(left_top, QSize(piece_size, piece_size));
    for (const QWidget* control :
         {static_cast<const QWidget*>(PlayerSelectComboBox),
          static_cast<const QWidget*>(AddDeletePlayerButton),
          static_cast<const QWidget*>(PlayerNameEdit), static_cast<const QWidget*>(FixButton),
          static_cast<const QWidget*>(FlipButton), static_cast<const QWidget*>(NewGameButton),
          static_cast<const QWidget*>(ShowSavedSolutionsButton),
          static_cast<const QWidget*>(HelpButton), static_cast<const QWidget*>(CollectionButton),
          static_cast<const QWidget*>(ChallengesButton),
          static_cast<const QWidget*>(LeaveChallengeButton),
          static_cast<const QWidget*>(ChallengeLabel)})
        if (box.intersects(control->geometry()))
            return true;
    // A piece dropped onto a challenge's given piece would hide it.
    const int s = nearest_slot_within_reach(left_top.x(), left_top.y());
    return s != 0 && open_slot(s) == 0;
}

// The pointer relative to the centre of piece n, with x mirrored on a flipped piece so that the
// rim of a mirrored picture follows the pointer the same way round.
static void compute_grab_point(PuzzleGameForm& form, int n, QPointF global) {
    const QPoint local = form.Piece[n]->mapFromGlobal(global).toPoint();
    form.grab_x = local.x() - piece_half_size;
    form.grab_y = local.y() - piece_half_size;
    if (form.state.piece_is_flipped[n])
        form.grab_x = -form.grab_x;
}

void PuzzleGameForm::PieceMouseDown(int n, QPointF global) {
    if (piece_handlers_locked())
        return;
    // The board check must have seen what the player sees before anything else changes.
    finish_animations();
    ErrorCircleImage->hide();

    ui::PieceView* control = Piece[n];
    state.selected_piece = n;
    state.selected_slot = state.piece_slot_address[n];
    drag_offset = centralWidget()->mapFromGlobal(global).toPoint() - control->pos();
    control->setCursor(ui::grabbing_cursor());
    bring_to_front(control);
    {
        const QSignalBlocker quiet(PieceRotationTrackBar);
        PieceRotationTrackBar->setValue(state.piece_angle[n]);
    }
    shown_angle = state.piece_angle[n];

    compute_grab_point(*this, n, global);
    const qint64 squares =
        static_cast<qint64>(grab_x) * grab_x + static_cast<qint64>(grab_y) * grab_y;
    grab_distance = round_even(std::sqrt(static_cast<double>(squares)));
    rim_moved_ = false;
    if (grab_distance > inner_radius) {
        rotate_grab = true;
        grab_angle_offset = angle_of_point(grab_x, grab_y) - state.piece_angle[n];
        if (grab_angle_offset > 180)
            grab_angle_offset -= 360;
    } else {
        rotate_grab = false;
    }
    redraw_all_pieces();
}

void PuzzleGameForm::PieceMouseMove(int n, QPointF global, Qt::MouseButtons buttons,
                                    Qt::KeyboardModifiers modifiers) {
    if (piece_handlers_locked() || MoveToNearestSlotAnimationTimer.enabled() ||
        RotateToNearest60angleAnimationTimer.enabled())
        return;
    // Only the left button alone drags: Shift, Ctrl or Alt, or a second button, freeze the piece.
    left_drag = buttons == Qt::LeftButton && modifiers == Qt::NoModifier;
    if (!left_drag)
        return;
    if (!rotate_grab) {
        move_piece_control(n, centralWidget()->mapFromGlobal(global).toPoint() - drag_offset);
        return;
    }
    compute_grab_point(*this, n, global);
    cursor_angle = angle_of_point(grab_x, grab_y);
    free_angle = cursor_angle - grab_angle_offset;
    if (free_angle > 180)
        free_angle -= 360;
    rim_moved_ = true;
    shown_angle = round_even(free_angle);
    redraw_selected_piece();
}

void PuzzleGameForm::PieceMouseUp(int n, QPointF /*global*/) {
    if (piece_handlers_locked())
        return;
    ui::PieceView* control = Piece[n];
    control->setCursor(ui::grab_cursor());
    if (MoveToNearestSlotAnimationTimer.enabled() || RotateToNearest60angleAnimationTimer.enabled())
        return;

    if (!rotate_grab) {
        state.selected_slot = 0;
        remove_piece_from_slot(state.piece_slot_address[n]);
        state.piece_slot_address[n] = 0;
        const int s = open_slot(nearest_slot_within_reach(control->x(), control->y()));
        if (s != 0) {
            state.selected_slot = s;
            const int occupant = state.slot_content[s];
            if (occupant != 0 && occupant != n)
                return_piece_to_tray(occupant);
            redraw_selected_piece();
            state.slot_content[s] = n;
            state.piece_slot_address[n] = s;
            MoveToNearestSlotAnimationTimer.set_enabled(true);
        } else if (drop_would_be_lost(control->pos())) {
            return_piece_to_tray(n);
        }
    } else {
        // A rim press released without any move settles the piece at its own angle.
        if (!rim_moved_)
            free_angle = state.piece_angle[n];
        shown_angle = round_even(free_angle);
        target_angle = round_even(free_angle / 60) * 60;
        state.piece_angle[n] = target_angle;
        RotateToNearest60angleAnimationTimer.set_enabled(true);
    }
    redraw_selected_piece();
}

void PuzzleGameForm::MoveToNearestSlotAnimationTimerStartTimer() {
    solution_date.clear();
    const int p = state.selected_piece;
    if (!is_piece(p) || !is_slot(state.selected_slot))
        return;
    const Point target = slot_position(state.selected_slot);
    snap_step_x = (target.x - Piece[p]->x()) / snap_steps;
    snap_step_y = (target.y - Piece[p]->y()) / snap_steps;
    snap_x = Piece[p]->x();
    snap_y = Piece[p]->y();
}

// The glide covers a tenth of the distance per tick and ends when less than 3 px remain on both
// axes, so it takes at most ten ticks.
void PuzzleGameForm::MoveToNearestSlotAnimationTimerTimer() {
    const int p = state.selected_piece;
    if (!is_piece(p) || !is_slot(state.selected_slot))
        return;
    snap_x += snap_step_x;
    snap_y += snap_step_y;
    move_piece_control(p, QPoint(round_even(snap_x), round_even(snap_y)));
    const Point target = slot_position(state.selected_slot);
    if (std::abs(snap_x - target.x) < 3 && std::abs(snap_y - target.y) < 3)
        finish_glide();
}

// The gliding piece lands in its slot and the board is checked.
void PuzzleGameForm::finish_glide() {
    if (!MoveToNearestSlotAnimationTimer.enabled())
        return;
    MoveToNearestSlotAnimationTimer.set_enabled(false);
    const int p = state.selected_piece;
    if (!is_piece(p) || !is_slot(state.selected_slot))
        return; // a new game or a slideshow took the piece away meanwhile
    solution_date.clear();
    const Point target = slot_position(state.selected_slot);
    move_piece_control(p, QPoint(target.x, target.y));
    check_board(p, state.selected_slot);
}

void PuzzleGameForm::RotateToNearest60angleAnimationTimerStartTimer() {
    turn_speed = 1;
    solution_date.clear();
    const int d = target_angle - shown_angle;
    if (target_angle == 0)
        turn_step = d < 30 ? -turn_speed : turn_speed;
    else
        turn_step = d > 0 ? turn_speed : -turn_speed;
}

// The piece shows its target angle from the first tick on; the turn ends at the first or second
// tick, when a step wraps past 0 or 360 or lands within 2 degrees of the target.
void PuzzleGameForm::RotateToNearest60angleAnimationTimerTimer() {
    shown_angle += turn_step;
    bool wrapped = false;
    if (shown_angle >= 360) {
        shown_angle -= 360;
        wrapped = true;
    } else if (shown_angle < 0) {
        shown_angle += 360;
        wrapped = true;
    }
    turn_difference = shown_angle - target_angle;
    if (wrapped || std::abs(turn_difference) < turn_speed + 2) {
        finish_turn();
        return;
    }
    shown_angle = target_angle;
    redraw_selected_piece();
}

// The turning piece settles at its target angle and the board is checked.
void PuzzleGameForm::finish_turn() {
    if (!RotateToNearest60angleAnimationTimer.enabled())
        return;
    RotateToNearest60angleAnimationTimer.set_enabled(false);
    if (is_piece(state.selected_piece)) {
        state.piece_angle[state.selected_piece] = target_angle;
        check_board(state.selected_piece, state.selected_slot);
    }
    solution_date.clear();
    shown_angle = target_angle;
    redraw_selected_piece();
}

void PuzzleGameForm::finish_animations() {
    finish_glide();
    finish_turn();
}

void PuzzleGameForm::FlipButtonClick() {
    if (state.slideshow_running || state.selected_piece == 0)
        return;
    finish_animations(); // the mirror is checked on the board as it is shown
    if (state.selected_piece == 0)
        return; // the finished animation solved the puzzle
    ErrorCircleImage->hide();
    const int p = state.selected_piece;
    if (is_given(p))
        return; // a challenge's given pieces stay as they lie
    state.piece_is_flipped[p] = !state.piece_is_flipped[p];
    check_board(p, state.selected_slot);
    redraw_selected_piece();
}

void PuzzleGameForm::redraw_selected_piece() {
    if (is_piece(state.selected_piece))
        Piece[state.selected_piece]->rebuild();
}

void PuzzleGameForm::redraw_all_pieces() {
    for (int p = 1; p <= kPieceCount; ++p)
        Piece[p]->rebuild();
}

} // namespace plumbrix
