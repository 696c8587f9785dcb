// The rules on screen: what a board check found, shown as rings and labels.
#include "app/puzzle_game_form.h"
#include "model/canonical.h"
#include "model/collisions.h"

namespace plumbrix {

void PuzzleGameForm::check_board(int p, int s, SolveHandling handling) {
    schedule_accessibility_refresh(); // pieces and the board's status are told again
    if (s == 0)
        return;
    hide_collision_rings();
    DebugLabel->hide();
    OutputLabel->hide();
    DateLabel->hide();

    // Everything a solve writes is on the disk before the first message box shows: a player who
    // closes the session, or a crash, while a box waits loses nothing.
    const int selected = state.selected_piece;
    const BoardCheck check = session_.check_board(p, s, handling);
    DebugLabel->setText(QString::fromStdString(check.result.debug_text));
    DebugLabel->adjustSize();
    switch (check.result.outcome) {
    case CheckOutcome::Skipped:
    case CheckOutcome::Incomplete:
        return;
    case CheckOutcome::Duplicate:
        DebugLabel->show();
        return;
    case CheckOutcome::Collision:
        check_spike_collision(check.result.contact);
        return;
    case CheckOutcome::Solved:
        break;
    }

    RotateToNearest60angleAnimationTimer.set_enabled(false);
    MoveToNearestSlotAnimationTimer.set_enabled(false);
    // The piece that loses the selection shows its disc no more, and its last flip or turn too.
    if (is_piece(selected))
        Piece[selected]->invalidate();
    if (check.exchanged_12_13) {
        for (int piece : {12, 13}) {
            move_control(Piece[piece],
                         QPoint(state.piece_position[piece].x, state.piece_position[piece].y));
            Piece[piece]->invalidate();
        }
    }
    // A board solved anew under a date it already had (a stored one) leaves the label's text as
    // it was; a board shown again shows its own date.
    if (check.dated_now || !check.new_solve)
        DateLabel->setText(check.date);
    bring_to_front(OutputImage);
    bring_to_front(OutputLabel);
    OutputLabel->setText(check.challenge_recorded
                             ? QStringLiteral("Congratulations. You have solved challenge %1.")
                                   .arg(challenge_number())
                             : QStringLiteral("Congratulations. You have solved the puzzle."));
    OutputLabel->show();
    DateLabel->show();
    if (check.new_solve) {
        if (check.collection)
            ProgressLabel->setText(session_.progress_text());
        else
            refresh_progress();
        if (challenge_number() != 0)
            show_challenge_controls();
    }
    for (const QString& message : check.messages)
        show_message(message);
}

// Each ring is centred on its corner point: 80 px from the slot centre towards the corner. The
// first ring marks the collision the check reports; every other corner point with more than one
// spike gets a ring of its own.
void PuzzleGameForm::check_spike_collision(const SpikeContact& contact) {
    collision_angle = ((contact.spike_1 - 1) * 60 - 90) * 0.017453292519943295;
    const Point slot = slot_position(contact.slot_1);
    const Point offset = collision_ring_offset(contact.spike_1);
    const QPoint first(slot.x + offset.x, slot.y + offset.y);
    std::vector<QPoint> rings{first};
    for (const CollisionPoint& point : all_collisions(state))
        if (QPoint(point.ring.x, point.ring.y) != first)
            rings.emplace_back(point.ring.x, point.ring.y);
    hide_collision_rings();
    for (size_t i = 0; i < rings.size(); ++i) {
        if (i == collision_rings.size()) {
            auto* ring = new ui::ErrorCircleView(centralWidget());
            place_control(ring, QRect(rings[i], QSize(error_circle_size, error_circle_size)));
            ring->setAccessibleName(ErrorCircleImage->accessibleName());
            ring->setAccessibleDescription(ErrorCircleImage->accessibleDescription());
            collision_rings.push_back(ring);
        }
        move_control(collision_rings[i], rings[i]);
        bring_to_front(collision_rings[i]);
        collision_rings[i]->show();
    }
}

void PuzzleGameForm::hide_collision_rings() {
    for (ui::ErrorCircleView* ring : collision_rings)
        ring->hide();
}

} // namespace plumbrix
