// Pictures of a whole board with the pieces a record lays, at any size.
#include "board_picture.h"

#include <cmath>

#include "model/geometry.h"
#include "pictures.h"
#include "piece_painting.h"
#include "piece_parts.h"

namespace plumbrix::ui {

namespace {

PieceLook look_of(const SolutionState& solution, int p) {
    PieceLook look;
    look.angle = solution.angle[p];
    look.flipped = solution.flipped[p];
    look.pivot_offset = p == 6 ? 0.6 : 0.5; // as the game turns piece 6
    return look;
}

// The corner point of a collision: the ring control stands at the slot's position plus its
// offset, and the ring's centre lies in the middle of that 34 x 34 control.
QPointF collision_point(const SpikeContact& contact) {
    const Point slot = slot_position(contact.slot_1);
    const Point offset = collision_ring_offset(contact.spike_1);
    const double half = error_circle_size / 2.0;
    return {slot.x + offset.x + half, slot.y + offset.y + half};
}

} // namespace

void paint_solution(QPainter& painter, const SolutionState& solution,
                    const SpikeContact* collision) {
    paint_board(painter);
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = solution.slot[p];
        if (!is_slot(s))
            continue;
        const Point at = slot_position(s);
        painter.save();
        painter.translate(at.x, at.y);
        paint_piece(painter, p, look_of(solution, p));
        painter.restore();
    }
    if (collision && is_slot(collision->slot_1))
        paint_error_ring(painter, collision_point(*collision));
}

BoardThumbnailPainter::BoardThumbnailPainter(int width, double dpr)
    : scale_(width * dpr / kBoardPictureWidth), dpr_(dpr) {
    device_size_ = QSize(int(std::lround(kBoardPictureWidth * scale_)),
                         int(std::lround(kBoardPictureHeight * scale_)));
}

QSize BoardThumbnailPainter::logical_size() const {
    return QSize(int(std::lround(device_size_.width() / dpr_)),
                 int(std::lround(device_size_.height() / dpr_)));
}

QImage BoardThumbnailPainter::render_blank() {
    if (board_.isNull()) {
        board_ = QImage(device_size_, QImage::Format_ARGB32_Premultiplied);
        board_.fill(Qt::transparent);
        QPainter painter(&board_);
        painter.scale(scale_, scale_);
        paint_board(painter);
    }
    QImage image = board_.copy();
    image.setDevicePixelRatio(dpr_);
    return image;
}

const QImage& BoardThumbnailPainter::piece_image(int p, int angle, bool flipped) {
    // Pieces 12 and 13 look the same; angles repeat every turn.
    const int part = p == 13 ? 12 : p;
    const int turn = within_turn(angle);
    const int key = (part * 360 + turn) * 2 + (flipped ? 1 : 0);
    auto found = pieces_.find(key);
    if (found == pieces_.end()) {
        // Turned at full size, then reduced with area averaging: sharper than turning the small
        // picture, where every spike is only a few pixels wide.
        SolutionState one;
        one.angle[p] = angle;
        one.flipped[p] = flipped;
        const QImage full = render_piece(p, look_of(one, p));
        const int side = int(std::lround(piece_size * scale_));
        found = pieces_.insert(
            key, full.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *found;
}

QImage BoardThumbnailPainter::render(const SolutionState& solution, const SpikeContact* collision) {
    QImage image = render_blank();
    image.setDevicePixelRatio(1.0); // positions below are in device pixels
    QPainter painter(&image);
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = solution.slot[p];
        if (!is_slot(s))
            continue;
        const Point at = slot_position(s);
        // Whole device pixels: the reduced picture lands unresampled.
        const QPoint corner(int(std::lround(at.x * scale_)), int(std::lround(at.y * scale_)));
        painter.drawImage(corner, piece_image(p, solution.angle[p], solution.flipped[p]));
    }
    if (collision && is_slot(collision->slot_1)) {
        painter.scale(scale_, scale_);
        paint_error_ring(painter, collision_point(*collision));
    }
    painter.end();
    image.setDevicePixelRatio(dpr_);
    return image;
}

} // namespace plumbrix::ui
