// Drawing of the board, the pieces and the collision ring into images.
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

// How a piece control shows its piece right now.
struct PieceLook {
    int angle = 0;         // degrees clockwise: shown_angle when selected, else piece_angle
    bool flipped = false;  // mirrored left to right after the turn
    bool selected = false; // carries the white selection disc at its centre
    bool marked = false;   // carries the amber dashed outline of a piece that blocks the board
    // The picture turns about (100 - offset, 100 - offset) counted from pixel centres (pixel i's
    // centre is at i); 0.5 is the picture's exact centre.
    double pivot_offset = 0.5;
    bool locked = false; // a given piece of a challenge: a small dark padlock at its centre
};

// The picture of a piece control: `picture` turned bilinearly about its pivot, the selection
// disc, then the mirror of the whole. At angle 0 unmirrored it equals `picture`. `picture` is
// drawn for `scale` device pixels per game pixel (200 x 200 at 1, see piece_picture), and the
// pivot, disc, outline and padlock follow that scale. Precondition: scale > 0.
QImage render_piece(const QImage& picture, const PieceLook& look, double scale = 1.0);

// The red collision ring, 34 x 34: radii 7 to 17 around the centre (17, 17); round(34 * scale)
// square at another scale. Precondition: scale > 0.
QImage render_error_ring(double scale = 1.0);

// The same ring drawn with `painter` around `centre` (in the painter's coordinates).
void paint_error_ring(QPainter& painter, QPointF centre);

} // namespace plumbrix::ui
