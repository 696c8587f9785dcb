// The board view's animations: pieces gliding to their places, the selected piece turning to its
// angle, a given piece shaking, and the board settling when the last glide or turn ends.
#include <cmath>
#include <iterator>
#include <utility>

#include "ui/board_controls.h"
#include "ui/board_view.h"
#include "ui/scene_scale.h"

namespace plumbrix::ui {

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

} // namespace plumbrix::ui
