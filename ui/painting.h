// Drawing of the board and the collision ring (the pieces: piece_painting.h, piece_parts.h).
#pragma once

#include <QImage>
#include <QPainter>

namespace plumbrix::ui {

// The static board picture, 1000 x 1000 (the window shows its upper 860 rows): 13 thin black slot
// circles and the brown frame of 19 arcs, on transparent ground. At another `scale` (device
// pixels per game pixel) it is drawn for round(1000 * scale) pixels square. Precondition: scale >
// 0.
QImage render_board(double scale = 1.0);

// The same board drawn with `painter` in board coordinates (scale the painter for other sizes).
// Lines stay at least one device pixel wide when drawn smaller.
void paint_board(QPainter& painter);

// The part of the board coordinates that holds the frame, the slots and every piece lying in a
// slot: pictures of a whole board show this rectangle.
inline constexpr int kBoardPictureWidth = 776;
inline constexpr int kBoardPictureHeight = 500;

// The red collision ring, 34 x 34: radii 7 to 17 around the centre (17, 17); round(34 * scale)
// square at another scale. Precondition: scale > 0.
QImage render_error_ring(double scale = 1.0);

// The same ring drawn with `painter` around `centre` (in the painter's coordinates).
void paint_error_ring(QPainter& painter, QPointF centre);

} // namespace plumbrix::ui
