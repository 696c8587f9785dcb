// Drawing of the board, the pieces and the collision ring into images.
#include "painting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/geometry.h"

namespace plumbrix::ui {

namespace {

// The game's geometry counts in pixel-centre coordinates (the centre of pixel i is at i); Qt's
// painter puts that centre at i + 0.5, so every position from the geometry is shifted by half a
// pixel. A one-pixel circle of integer radius around an integer centre then covers whole pixels.
constexpr double kPixelCentre = 0.5;

const QColor kSlotBlack(0, 0, 0, 255);
const QColor kBoardLine(133, 106, 86, 255);
const QColor kRingRed(255, 0, 0, 255);

QImage transparent_image(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An antialiased circle outline centred on the circle: the band from radius r - w/2 to r + w/2,
// filled as a ring. (Qt strokes one-pixel pens with a thin-line shortcut that leaves the line
// at three-quarter strength; the filled ring gets full coverage.)
void draw_circle(QPainter& painter, QPointF centre, double r, const QColor& colour, double width) {
    QPainterPath ring; // odd-even fill: the inner circle cuts the hole
    ring.addEllipse(centre, r + width / 2, r + width / 2);
    ring.addEllipse(centre, r - width / 2, r - width / 2);
    painter.fillPath(ring, colour);
}

// The frame: which arc centre each arc uses and its two end angles in units of pi. Angles grow
// counter-clockwise on screen from the positive x axis; the arc runs counter-clockwise from the
// smaller to the larger of the two, so their order in the table does not matter.
struct FrameArc {
    int centre;
    float first;
    float second;
};

constexpr std::array<FrameArc, 19> kFrameArcs = {{
    {1, 0.0F, -0.68F},  {2, 0.0F, -1.0F},    {3, 0.0F, -1.0F},  {4, 0.0F, -1.0F},
    {5, -1.0F, -0.35F}, {6, 0.35F, -0.35F},  {7, 0.68F, 1.0F},  {7, -0.68F, -1.0F},
    {8, 0.35F, -0.68F}, {9, 0.68F, -0.35F},  {10, 0.68F, 1.0F}, {10, -0.35F, -1.0F},
    {11, 0.35F, 1.0F},  {11, -0.68F, -1.0F}, {12, 0.0F, 0.68F}, {13, 0.0F, 1.0F},
    {14, 0.0F, 1.0F},   {15, 0.0F, 1.0F},    {16, 1.0F, 0.35F},
}};

} // namespace

void paint_board(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn smaller than full size (a thumbnail), a one-pixel line would fade to a faint trace:
    // lines never get thinner than one device pixel.
    const double scale = std::abs(painter.deviceTransform().m11());
    const double slot_line = scale > 0 && scale < 1 ? 1.0 / scale : 1.0;
    for (int s = 1; s <= kSlotCount; ++s) {
        const Point c = slot_centre(s);
        draw_circle(painter, QPointF(c.x + kPixelCentre, c.y + kPixelCentre), inner_radius,
                    kSlotBlack, slot_line);
    }

    // Round line ends let neighbouring arcs of the frame meet without notches.
    QPen pen(kBoardLine, board_line_width, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double r = frame_arc_radius;
    for (const FrameArc& arc : kFrameArcs) {
        const Point c = frame_arc_centre(arc.centre);
        // Degrees from the single-precision radians, as the arc table gives them.
        const float pi = 3.14159265F;
        const double a = static_cast<double>(std::min(arc.first, arc.second) * pi) * 180.0 / M_PI;
        const double b = static_cast<double>(std::max(arc.first, arc.second) * pi) * 180.0 / M_PI;
        const QRectF box(c.x + kPixelCentre - r, c.y + kPixelCentre - r, 2 * r, 2 * r);
        // QPainterPath measures arc angles like the table: counter-clockwise from 3 o'clock.
        QPainterPath path;
        path.arcMoveTo(box, a);
        path.arcTo(box, a, b - a);
        painter.drawPath(path);
    }
    painter.restore();
}

QImage render_board(double scale) {
    const int side = static_cast<int>(std::lround(1000 * scale));
    QImage image = transparent_image(side, side);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint_board(painter);
    return image;
}

void paint_error_ring(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    draw_circle(painter, centre, marker_radius, kRingRed, marker_pen_width);
    painter.restore();
}

QImage render_error_ring(double scale) {
    const int side = static_cast<int>(std::lround(error_circle_size * scale));
    QImage image = transparent_image(side, side);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // The ring fills its even-sized control exactly: its centre is the control's middle, the
    // corner between pixels 16 and 17 (not a pixel centre), so no edge of it is cut off.
    const double centre = marker_radius + marker_margin;
    paint_error_ring(painter, QPointF(centre, centre));
    return image;
}

} // namespace plumbrix::ui
