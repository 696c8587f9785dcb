// A piece drawn from its shapes: turned, mirrored, selected, marked and locked; and the test of
// which points it covers.
#include "piece_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <vector>

#include "model/geometry.h"
#include "model/spikes.h"
#include "piece_art.h"

namespace plumbrix::ui {

namespace {

// Pixel i's centre lies at i + 0.5 in the painter's coordinates.
constexpr double kPixelCentre = 0.5;
// The dashed amber outline of a marked piece: its radius and pen width.
constexpr double kMarkRadius = 82.0;
constexpr double kMarkPen = 5.0;

struct PieceShapes {
    std::vector<art::Shape> shapes; // painted in order, centred on the origin
    QPainterPath silhouette;        // everything the shapes cover, for the hit test
};

// The shapes of every piece, made once: a few paths each, far smaller than any picture.
const PieceShapes& shapes_of(int p) {
    static const std::array<PieceShapes, kPieceCount + 1> all = [] {
        std::array<PieceShapes, kPieceCount + 1> made;
        for (int q = 1; q <= kPieceCount; ++q) {
            made[q].shapes = art::piece_shapes(piece_spikes(q));
            made[q].silhouette.setFillRule(Qt::WindingFill); // overlapping shapes join
            for (const art::Shape& shape : made[q].shapes)
                made[q].silhouette.addPath(shape.path);
        }
        return made;
    }();
    return all[p];
}

// The mirror maps the 200 x 200 box onto itself, left to right.
QTransform mirrored(const QTransform& base, bool flipped) {
    return flipped ? QTransform(base).translate(piece_size, 0).scale(-1, 1) : base;
}

// The turn is about (100 - offset, 100 - offset) in pixel-centre terms; with offset 0.5 it is
// the box's exact centre. The shapes are centred on the box's centre.
QTransform turned(const QTransform& base, const PieceLook& look) {
    QTransform t = mirrored(base, look.flipped);
    if (const int angle = within_turn(look.angle); angle != 0) {
        const double pivot = piece_half_size + kPixelCentre - look.pivot_offset;
        t.translate(pivot, pivot).rotate(angle).translate(-pivot, -pivot);
    }
    return t.translate(piece_half_size, piece_half_size);
}

// A padlock 28 px wide, its body centred on the piece: a dark grey body with a white keyhole
// under a grey shackle, outlined in white so that it shows on the piece's blue and on black. It
// is symmetric left to right, so a mirrored piece carries the same padlock, and it is neither the
// selection's white disc nor the red collision ring.
void paint_padlock(QPainter& painter) {
    const double c = piece_half_size;
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF shackle(c - 9, c - 20, 18, 22);
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(QPointF(c - 9, c - 9), QPointF(c - 9, c - 2));
    painter.drawLine(QPointF(c + 9, c - 9), QPointF(c + 9, c - 2));
    painter.setPen(QPen(QColor(70, 70, 70), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(QPointF(c - 9, c - 9), QPointF(c - 9, c - 2));
    painter.drawLine(QPointF(c + 9, c - 9), QPointF(c + 9, c - 2));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRoundedRect(QRectF(c - 14, c - 3, 28, 22), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(c, c + 5), 3, 3);
    painter.drawRect(QRectF(c - 1.25, c + 6, 2.5, 7));
}

} // namespace

void paint_piece_marks(QPainter& painter, const PieceLook& look) {
    painter.save();
    const QTransform base = painter.transform();
    if (look.selected) {
        // A plain (not antialiased) white disc with a one-pixel black outline covering pixels
        // 88..111 both ways: symmetric about the centre, so the mirror leaves it in place.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        const int lo = piece_half_size - marker_radius;
        painter.drawEllipse(QRect(lo, lo, marker_diameter - 1, marker_diameter - 1));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.marked) {
        // A dashed amber circle just outside the piece's dark ring (radius 67): unlike the white
        // disc at the centre and the small red collision ring, it surrounds the whole piece. Its
        // dashes run the other way round on a mirrored piece.
        painter.setTransform(mirrored(base, look.flipped));
        painter.setPen(QPen(QColor(255, 176, 0), kMarkPen, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(piece_half_size, piece_half_size), kMarkRadius, kMarkRadius);
        painter.setTransform(base);
    }
    if (look.locked)
        paint_padlock(painter);
    painter.restore();
}

void paint_piece(QPainter& painter, int p, const PieceLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(turned(painter.transform(), look));
    art::paint_shapes(painter, shapes_of(p).shapes);
    painter.restore();
    paint_piece_marks(painter, look);
}

QPointF piece_centre(const PieceLook& look) {
    return turned(QTransform(), look).map(QPointF(0, 0));
}

bool piece_covers(int p, const PieceLook& look, QPointF at) {
    if (look.marked) {
        const QPointF from_centre = at - QPointF(piece_half_size, piece_half_size);
        const double d = std::hypot(from_centre.x(), from_centre.y());
        if (std::abs(d - kMarkRadius) <= kMarkPen / 2)
            return true;
    }
    bool invertible = false;
    const QTransform to_shapes = turned(QTransform(), look).inverted(&invertible);
    return invertible && shapes_of(p).silhouette.contains(to_shapes.map(at));
}

} // namespace plumbrix::ui
