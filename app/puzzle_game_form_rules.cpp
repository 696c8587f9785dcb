// The rules on screen: the board check's ring and labels, the canonical form, saving a solution.
#include <QDateTime>

#include "app/puzzle_game_form.h"
#include "model/canonical.h"
#include "model/collisions.h"
#include "storage/solutions_file.h"

namespace plumbrix {

void PuzzleGameForm::check_board(int p, int s) {
    schedule_accessibility_refresh(); // pieces and the board's status are told again
    if (s == 0)
        return;
    hide_collision_rings();
    DebugLabel->hide();
    OutputLabel->hide();
    DateLabel->hide();

    const CheckResult result = plumbrix::check_board(state, p, s);
    DebugLabel->setText(QString::fromStdString(result.debug_text));
    DebugLabel->adjustSize();
    switch (result.outcome) {
    case CheckOutcome::Skipped:
    case CheckOutcome::Incomplete:
        return;
    case CheckOutcome::Duplicate:
        DebugLabel->show();
        return;
    case CheckOutcome::Collision:
        check_spike_collision(result.contact);
        return;
    case CheckOutcome::Solved:
        break;
    }

    RotateToNearest60angleAnimationTimer.set_enabled(false);
    MoveToNearestSlotAnimationTimer.set_enabled(false);
    // The piece that loses the selection shows its disc no more, and its last flip or turn too.
    if (is_piece(state.selected_piece))
        Piece[state.selected_piece]->invalidate();
    state.selected_piece = 0;
    state.selected_slot = 0;
    if (solution_date.isEmpty()) {
        solution_date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd   hh:mm"));
        DateLabel->setText(solution_date);
    }
    bring_to_front(OutputImage);
    bring_to_front(OutputLabel);
    OutputLabel->setText(QStringLiteral("Congratulations. You have solved the puzzle."));
    OutputLabel->show();
    DateLabel->show();
    // Everything a solve writes is on the disk before the first message box shows: a player who
    // closes the session, or a crash, while a box waits loses nothing.
    QStringList messages;
    save_solution(&messages);
    challenge_solved(&messages);
    for (const QString& message : messages)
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

void PuzzleGameForm::normalize_orientation(QStringList* messages) {
    const NormalizeReport report = plumbrix::normalize_orientation(state);
    if (report.exchanged_12_13) {
        for (int p : {12, 13}) {
            move_control(Piece[p], QPoint(state.piece_position[p].x, state.piece_position[p].y));
            Piece[p]->invalidate();
        }
    }
    for (const std::string& message : report.messages)
        messages->append(QString::fromStdString(message));
}

void PuzzleGameForm::save_solution(QStringList* messages) {
    if (state.slideshow_running)
        return;
    normalize_orientation(messages);
    if (solutions_file_path.isEmpty()) { // a refused name from a hand-edited players file
        messages->append(QStringLiteral("Unable to save the solution:\r\n") +
                         selected_player_refusal().value_or(QString()));
        return;
    }
    SaveResult result =
        plumbrix::save_solution(solutions_file_path, solution_of(state), solution_date);
    const bool file_read = result.outcome != SaveResult::Outcome::Failed;
    solution_lines = std::move(result.lines);
    if (file_read)
        refresh_progress_from(solution_lines);
    else
        refresh_progress();
    messages->append(result.message);
}

} // namespace plumbrix
