// The rounded grounds of the window's controls, painted without smoothing the whole outline at
// every paint.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QRect>
#include <functional>

namespace plumbrix::ui {

// A control's rounded ground. `paint` draws it whole, smoothed at its four corners: it covers
// every pixel of `box` that lies outside the four `radius` x `radius` corner squares as filling
// `fill_rect` with `brush` would, and nothing outside `box`.
struct RoundedGround {
    QRectF box;        // the outline's box, in logical pixels
    double radius = 0; // of each corner, in logical pixels
    QRect fill_rect;   // the rect the brush fills (a gradient's object box)
    QBrush brush;      // the ground's fill away from the corners
    quint64 kind = 0;  // names the look: grounds of one kind and size always look the same
    std::function<void(QPainter&)> paint; // the whole ground, as on the screen
};

// Paints `ground` as ground.paint does. Where the box's edges and corners fall on whole device
// pixels, only the four corners are drawn the slow way, once for each kind and size on the
// device, and kept; the rest is filled with the brush. A kept corner is blended onto what lies
// beneath as a picture, so on an opaque ground its smoothed edge may differ by one colour level
// from the corner drawn there; on a clear ground it is the same.
void paint_rounded_ground(QPainter& painter, const RoundedGround& ground);

} // namespace plumbrix::ui
