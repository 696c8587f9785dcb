// Vector drawings of the game's pictures: piece discs with spikes, hand cursors, corner marks,
// icon.
#include "piece_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumbrix::art {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

constexpr double kDiscRadius = 55.0;
constexpr double kRingRadius = 67.0;
constexpr double kTipRadius = 99.3; // the picture's edge is 100 px out
constexpr double kCoreTipRadius = 75.0;

// A spike pointing up from the origin. Its base lies well inside the ring, so only the part past
// the ring shows; the sides curve in slightly so the point looks sharp without a thin stalk.
QPainterPath spike_path(double base_y, double base_half_width, double tip_y, double bend) {
    QPainterPath path;
    path.moveTo(-base_half_width, base_y);
    const double mid_y = (base_y + tip_y) / 2;
    path.quadTo(-base_half_width / 2 + bend, mid_y, 0, tip_y);
    path.quadTo(base_half_width / 2 - bend, mid_y, base_half_width, base_y);
    path.closeSubpath();
    return path;
}

QImage transparent_image(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace {

QPainterPath outer_spike() {
    return spike_path(-58.0, 21.0, -kTipRadius, 1.5);
}
QPainterPath spike_core() {
    return spike_path(-48.0, 14.0, -kCoreTipRadius, 0.5);
}
Shape disc(double radius, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), radius, radius);
    return Shape{path, colour};
}

} // namespace

std::vector<Shape> piece_shapes(const SpikeRow& spikes) {
    const QPainterPath outer = outer_spike();
    const QPainterPath core = spike_core();
    // Every spike turned to its corner k, (k - 1) * 60 degrees; Qt's rotate() turns clockwise on
    // screen because y grows downwards, which is the corner order.
    const auto at_spikes = [&](const QPainterPath& shape, const QColor& colour,
                               std::vector<Shape>& out) {
        for (int k = 1; k <= kSpikeCount; ++k) {
            if (spikes[k] != 0)
                out.push_back({QTransform().rotate((k - 1) * 60.0).map(shape), colour});
        }
    };

    // Black first (spikes and ring disc), then the blue disc with the spike cores on top, so the
    // blue runs from the disc out into each spike through a gap in the ring.
    std::vector<Shape> shapes;
    at_spikes(outer, kBlack, shapes);
    shapes.push_back(disc(kRingRadius, kBlack));
    at_spikes(core, kBlue, shapes);
    shapes.push_back(disc(kDiscRadius, kBlue));
    return shapes;
}

std::vector<Shape> disc_shapes() {
    return {disc(kRingRadius, kBlack), disc(kDiscRadius, kBlue)};
}

std::vector<Shape> spike_shapes() {
    return {{outer_spike(), kBlack}, {spike_core(), kBlue}};
}

void paint_shapes(QPainter& painter, const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        painter.setPen(shape.pen);
        painter.setBrush(shape.fill);
        painter.drawPath(shape.path);
    }
}

void paint_piece(QPainter& painter, const SpikeRow& spikes) {
    paint_shapes(painter, piece_shapes(spikes));
}

QImage piece_picture(const SpikeRow& spikes, double scale) {
    const int side = static_cast<int>(std::lround(200.0 * scale));
    QImage image = transparent_image(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture's centre is the corner shared by its two middle pixels in both directions, so
    // a left-right mirror or a turn about it maps the picture onto itself.
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(side / 200.0, side / 200.0);
    paint_piece(painter, spikes);
    return image;
}

namespace {

void outline_and_fill(QPainter& painter, const QPainterPath& path) {
    painter.setPen(QPen(kBlack, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    QPainterPath united = path;
    united.setFillRule(Qt::WindingFill); // overlapping parts join into one silhouette
    painter.drawPath(united.simplified());
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A hand cursor's picture: `draw` paints the 32 x 32 design, scaled to the picture's size.
template <class Draw> QImage hand_picture(double scale, Draw draw) {
    const int side = static_cast<int>(std::lround(32.0 * scale));
    QImage image = transparent_image(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 32.0, side / 32.0);
    draw(painter);
    return image;
}

} // namespace

QImage open_hand(double scale) {
    return hand_picture(scale, [](QPainter& painter) {
        // Four fingers side by side over a palm, and a thumb sloping out to the left. Edges lie on
        // half pixels, so a one-pixel outline covers exactly one row or column of pixels.
        const double tops[4] = {5.5, 3.5, 4.5, 7.5};
        QPainterPath hand = rounded(QRectF(8.5, 13.5, 16.0, 15.0), 4.5);
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(8.5 + 4.0 * i, tops[i], 4.0, 16.0 - tops[i]), 2.0, 2.0);
        QTransform tilt;
        tilt.translate(8.0, 21.0);
        tilt.rotate(-40.0);
        hand.addPath(tilt.map(rounded(QRectF(-2.0, -8.0, 4.0, 11.0), 2.0)));
        outline_and_fill(painter, hand);
        // The lines between the fingers run from the palm up to the lower of the two tips.
        painter.setPen(QPen(kBlack, 1.0));
        for (int i = 1; i < 4; ++i)
            painter.drawLine(QPointF(8.5 + 4.0 * i, std::max(tops[i - 1], tops[i]) + 2.0),
                             QPointF(8.5 + 4.0 * i, 15.5));
    });
}

QImage closed_hand(double scale) {
    return hand_picture(scale, [](QPainter& painter) {
        // A fist seen from the back: a row of knuckles over the palm and the thumb folded across.
        QPainterPath fist = rounded(QRectF(8.5, 12.5, 16.0, 15.0), 4.5);
        for (int i = 0; i < 4; ++i)
            fist.addRoundedRect(QRectF(8.5 + 4.0 * i, 9.5, 4.0, 7.0), 2.0, 2.0);
        outline_and_fill(painter, fist);
        painter.setPen(QPen(kBlack, 1.0));
        for (int i = 1; i < 4; ++i)
            painter.drawLine(QPointF(8.5 + 4.0 * i, 11.5), QPointF(8.5 + 4.0 * i, 14.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(6.5, 17.5, 11.0, 4.0), 2.0, 2.0);
    });
}

QImage corner_marks() {
    QImage image = transparent_image(300, 300);
    QPainter painter(&image);
    // Small solid L-shaped marks, 7 px along each edge and 3 px thick, in every corner.
    const QColor black = kBlack;
    for (int cx : {0, 1}) {
        for (int cy : {0, 1}) {
            const int x = cx == 0 ? 0 : 300 - 7;
            const int y = cy == 0 ? 0 : 300 - 7;
            const int vx = cx == 0 ? 0 : 300 - 3;
            const int hy = cy == 0 ? 0 : 300 - 3;
            painter.fillRect(x, hy, 7, 3, black);
            painter.fillRect(vx, y, 3, 7, black);
        }
    }
    return image;
}

std::vector<Shape> application_icon_shapes() {
    std::vector<Shape> shapes;
    const QPointF centre(128.0, 128.0);

    // A hexagon tile in the window's dark-to-brown colours, with a thin brown rim; its corners lie
    // 124 px from the centre, so the rim stays inside the canvas.
    QPolygonF hexagon;
    for (int k = 0; k < 6; ++k) {
        const double a = (k * 60.0 - 90.0) * std::numbers::pi / 180.0;
        hexagon << centre + QPointF(124.0 * std::cos(a), 124.0 * std::sin(a));
    }
    hexagon << hexagon.first();
    QPainterPath tile;
    tile.addPolygon(hexagon);
    tile.closeSubpath();
    QLinearGradient ground(128, 4, 128, 252);
    ground.setColorAt(0, QColor(64, 64, 64));
    ground.setColorAt(1, QColor(133, 106, 86));
    shapes.push_back(
        {tile, ground,
         QPen(QColor(149, 122, 102), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});

    // Seven pieces in a flower: the middle one with three spikes, each outer one with its two
    // outward corners spiked, so no two spikes share a point as in a solved board.
    constexpr double scale = 0.44;
    constexpr double spacing = 136.0 * scale;
    const auto add_piece = [&](const QPointF& at, const SpikeRow& row) {
        const QTransform place = QTransform::fromTranslate(at.x(), at.y()).scale(scale, scale);
        for (Shape& shape : piece_shapes(row)) {
            shape.path = place.map(shape.path);
            shapes.push_back(std::move(shape));
        }
    };
    add_piece(centre, SpikeRow{0, 1, 0, 1, 0, 1, 0});
    for (int i = 0; i < 6; ++i) {
        const double direction = i * 60.0; // neighbours lie at 0, 60, ... degrees (clockwise)
        const double a = direction * std::numbers::pi / 180.0;
        // Corner k points at (k - 1) * 60 - 90 degrees; the outward ones are direction +- 30.
        SpikeRow row{};
        for (int k = 1; k <= kSpikeCount; ++k) {
            const int corner = ((k - 1) * 60 - 90 + 360) % 360;
            const int off = ((corner - static_cast<int>(direction)) % 360 + 360) % 360;
            row[k] = (off == 30 || off == 330) ? 1 : 0;
        }
        add_piece(centre + QPointF(spacing * std::cos(a), spacing * std::sin(a)), row);
    }
    return shapes;
}

QImage application_icon(int size) {
    QImage image = transparent_image(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    paint_shapes(painter, application_icon_shapes());
    return image;
}

} // namespace plumbrix::art
