// Writes drawings made of shapes as SVG text, so the scalable icon comes from the same geometry
// as its pixel sizes.
#pragma once

#include <QByteArray>
#include <vector>

#include "ui/piece_art.h"

namespace plumbrix::art {

// An SVG document of `size` x `size` user units holding `shapes` in order. Fills are solid
// colours or linear gradients; pens are solid. Coordinates are taken as they are (no scaling).
QByteArray svg_document(const std::vector<Shape>& shapes, int size);

} // namespace plumbrix::art
