// Writes drawings as SVG text: the scalable icon from the same shapes as its pixel sizes, and the
// pieces of SVG that the SVG picture (svg_picture.h) writes for what is painted on it.
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>
#include <vector>

#include "ui/piece_art.h"

namespace plumbrix::art {

// An SVG document of `size` x `size` user units holding `shapes` in order. Fills are solid
// colours or linear gradients; pens are solid. Coordinates are taken as they are (no scaling).
QByteArray svg_document(const std::vector<Shape>& shapes, int size);

} // namespace plumbrix::art

namespace plumbrix::svg {

// A number with at most two decimals and no trailing zeros ("12.5", "3", "-0.25").
QString number(double value);

// How path data ends its outlines.
enum class Outlines {
    AllClosed, // every outline is closed, as the outline of a filled shape
    AsTheyAre, // an outline is closed only where it returns to its start (an arc stays open)
};
// The "d" attribute of `path`: M, L and C commands (curves as cubic Béziers).
QString path_data(const QPainterPath& path, Outlines outlines);

// The attributes that paint a shape with `fill` and `pen`, each starting with a space:
// fill (a colour, "none" or a reference to a gradient written into `definitions` with the next
// number of `gradients`), fill-rule, and the stroke with its width, caps, joins and dashes.
// Only solid colours and linear and radial gradients are written; any other brush fills with its
// colour.
QString paint_attributes(const QBrush& fill, Qt::FillRule rule, const QPen& pen,
                         QString& definitions, int& gradients);

// ` transform="matrix(...)"`, or nothing for the identity.
QString transform_attribute(const QTransform& transform);

} // namespace plumbrix::svg
