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

// Paints piece p (1..13) as `look` says, its 200 x 200 box at the painter's origin, drawn from
// its shapes through the painter's transform (scale the painter for other sizes): the piece
// turned about its pivot, the selection disc, the marked outline, all mirrored left to right when
// flipped, then the padlock. Nothing else in the box is touched. For vector output (SVG) and
// any transform; the window paints pieces from kept parts instead (paint_piece_parts).
void paint_piece(QPainter& painter, int p, const PieceLook& look);

// The marks `look` puts over a piece, in the box's coordinates at the painter's transform: the
// selection disc, the marked outline (mirrored with the piece) and the padlock.
void paint_piece_marks(QPainter& painter, const PieceLook& look);

// Paints piece p as `look` says with its box's top-left corner at device pixel `origin`, for
// `scale` device pixels per game pixel (the box is round(200 * scale) pixels square), from small
// pictures of the disc and of a spike in each direction shown, drawn for that size and kept:
// copied 1:1, never resampled. Preconditions: p 1..13, scale > 0, the painter's transform maps
// device pixels 1:1 (identity).
void paint_piece_parts(QPainter& painter, QPoint origin, int p, const PieceLook& look,
                       double scale);

// The same piece as a picture, on transparent ground: round(200 * scale) pixels square.
// Preconditions: p 1..13, scale > 0.
QImage render_piece(int p, const PieceLook& look, double scale = 1.0);

// Where the centre of the piece's disc lies in its box (game pixels, pixel i spanning i..i+1)
// once turned about its pivot and mirrored as `look` says: (100, 100) unless the pivot lies off
// the box's centre.
QPointF piece_centre(const PieceLook& look);

// Whether piece p, shown as `look`, covers the point `at` of its box (game pixels, pixel i
// spanning i..i+1): its disc, ring and spikes, and the marked outline when it has one. The rest of
// the box is not part of the piece. Precondition: p 1..13.
bool piece_covers(int p, const PieceLook& look, QPointF at);

// The red collision ring, 34 x 34: radii 7 to 17 around the centre (17, 17); round(34 * scale)
// square at another scale. Precondition: scale > 0.
QImage render_error_ring(double scale = 1.0);

// The same ring drawn with `painter` around `centre` (in the painter's coordinates).
void paint_error_ring(QPainter& painter, QPointF centre);

} // namespace plumbrix::ui
