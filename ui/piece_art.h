// Vector drawings of the game's pictures: piece discs with spikes, hand cursors, corner marks,
// icon.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <vector>

#include "model/numbering.h"

namespace plumbrix::art {

// One filled (and perhaps outlined) outline of a drawing; shapes are painted in list order.
struct Shape {
    QPainterPath path;
    QBrush fill;
    QPen pen{Qt::NoPen};
};

// The shapes of a piece centred on the origin at full size (tips 99.3 px out): blue disc, black
// ring, and a black spike with a blue core at every corner k whose spikes[k] is 1. Corner 1 points
// up (towards negative y), the others follow clockwise every 60 degrees.
std::vector<Shape> piece_shapes(const SpikeRow& spikes);

// The same piece in two layers, for pictures put together from parts: the disc alone (black ring
// disc, blue disc), and one spike pointing up (black spike, then its blue core). The black spike
// lies wholly outside the blue disc, and the core ends inside it, so a spike painted over the
// disc looks as in the whole piece.
std::vector<Shape> disc_shapes();
std::vector<Shape> spike_shapes();

// Paints `shapes`, each with its own brush and pen, through the painter's transform.
void paint_shapes(QPainter& painter, const std::vector<Shape>& shapes);

// Paints a piece centred on the painter's origin at full size (tips 99.3 px out): blue disc, black
// ring, and a black spike with a blue core at every corner k whose spikes[k] is 1. Corner 1 points
// up (towards negative y), the others follow clockwise every 60 degrees.
// Precondition: the painter has antialiasing on; scale it for smaller drawings.
void paint_piece(QPainter& painter, const SpikeRow& spikes);

// The picture of a piece, centred on the middle of the picture: 200 x 200 at scale 1, and
// round(200 * scale) pixels square at other scales (drawn for that size, not enlarged).
// Precondition: scale > 0.
QImage piece_picture(const SpikeRow& spikes, double scale = 1.0);

// Hand cursors: black outline, white fill, transparent ground; 32 x 32 at scale 1 (round(32 *
// scale) square otherwise), hot spot meant at the centre. Precondition: scale > 0.
QImage open_hand(double scale = 1.0);
QImage closed_hand(double scale = 1.0);

// 300 x 300, transparent except for small black marks in the four corners.
QImage corner_marks();

// The application icon on a 256 x 256 canvas (origin top left): a few pieces on a hexagonal tile.
std::vector<Shape> application_icon_shapes();

// The icon painted at `size` x `size` pixels. Precondition: size > 0.
QImage application_icon(int size = 256);

} // namespace plumbrix::art
