// Vector drawings of the game's pictures: piece discs with spikes, hand cursors, corner marks,
// icon.
#pragma once

#include <QImage>
#include <QPainter>

#include "model/numbering.h"

namespace plumbrix::art {

// Paints a piece centred on the painter's origin at full size (tips 99.3 px out): blue disc, black
// ring, and a black spike with a blue core at every corner k whose spikes[k] is 1. Corner 1 points
// up (towards negative y), the others follow clockwise every 60 degrees.
// Precondition: the painter has antialiasing on; scale it for smaller drawings.
void paint_piece(QPainter& painter, const SpikeRow& spikes);

// The 200 x 200 picture of a piece, centred on the middle of the picture.
QImage piece_picture(const SpikeRow& spikes);

// 32 x 32 hand cursors: black outline, white fill, transparent ground; hot spot meant at (16, 16).
QImage open_hand();
QImage closed_hand();

// 300 x 300, transparent except for small black marks in the four corners.
QImage corner_marks();

// 256 x 256 application icon: a few pieces on a hexagonal board.
QImage application_icon();

} // namespace plumbrix::art
