// Pieces put together from kept parts for the size shown, as the window paints them, and a
// piece's picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include "ui/piece_painting.h"

namespace plumbrix::ui {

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

} // namespace plumbrix::ui
