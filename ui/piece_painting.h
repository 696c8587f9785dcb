// A piece drawn from its shapes through any painter (turned, mirrored, selected, marked, locked),
// and which points of its box it covers.
#pragma once

#include <QPainter>
#include <QPointF>

namespace plumbrix::ui {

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

// Where the centre of the piece's disc lies in its box (game pixels, pixel i spanning i..i+1)
// once turned about its pivot and mirrored as `look` says: (100, 100) unless the pivot lies off
// the box's centre.
QPointF piece_centre(const PieceLook& look);

// Whether piece p, shown as `look`, covers the point `at` of its box (game pixels, pixel i
// spanning i..i+1): its disc, ring and spikes, and the marked outline when it has one. The rest of
// the box is not part of the piece. Precondition: p 1..13.
bool piece_covers(int p, const PieceLook& look, QPointF at);

} // namespace plumbrix::ui
