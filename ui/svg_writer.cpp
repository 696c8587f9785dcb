// Writes drawings made of shapes, and the parts of any painted drawing, as SVG text.
#include "svg_writer.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace plumbrix::svg {

namespace {

QString point(double x, double y) {
    return number(x) + QLatin1Char(' ') + number(y);
}

// SVG takes the six numbers in this same order; a shift by (10, 5) gives "matrix(1 0 0 1 10 5)".
// The perspective part of the transform is not written.
QString matrix(const QTransform& t) {
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()),
             number(t.dy()));
}

// Alpha is left out of the #rrggbb form; opacity() writes it as an attribute of its own.
QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Opacity attributes only for colours that are not opaque.
QString opacity(const char* attribute, const QColor& c) {
    // Opaque is SVG's default. An alpha of 128 is about 0.502 and is written as "0.5".
    if (c.alpha() == 255)
        return QString();
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), number(c.alphaF()));
}

// A gradient in the painter's coordinates (Qt's default) or in the shape's bounding box.
QString gradient_definition(const QBrush& brush, const QString& id) {
    // gradient() is null for a brush without a gradient, so the caller must check the style first,
    // as paint_attributes does.
    const QGradient& gradient = *brush.gradient();
    const QString units = gradient.coordinateMode() == QGradient::ObjectBoundingMode
                              ? QStringLiteral("objectBoundingBox")
                              : QStringLiteral("userSpaceOnUse");
    // The brush's transform moves the gradient alone, not the shape. For a painted picture it
    // already includes the brush origin.
    const QString placed =
        brush.transform().isIdentity()
            ? QString()
            : QStringLiteral(" gradientTransform=\"%1\"").arg(matrix(brush.transform()));
    QString text;
    // Kept for the closing tag, which is written after the stops shared by both kinds.
    QString element;
    // The type decides the cast. Whatever is not radial is taken as linear, so a conical gradient
    // must not get here.
    if (gradient.type() == QGradient::RadialGradient) {
        const auto& radial = static_cast<const QRadialGradient&>(gradient);
        element = QStringLiteral("radialGradient");
        text = QStringLiteral("    <radialGradient id=\"%1\" gradientUnits=\"%2\"%3 cx=\"%4\" "
                              "cy=\"%5\" r=\"%6\" fx=\"%7\" fy=\"%8\">\n")
                   .arg(id, units, placed, number(radial.center().x()), number(radial.center().y()),
                        number(radial.radius()), number(radial.focalPoint().x()),
                        number(radial.focalPoint().y()));
    } else {
        const auto& linear = static_cast<const QLinearGradient&>(gradient);
        element = QStringLiteral("linearGradient");
        text = QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"%2\"%3 "
                              "x1=\"%4\" y1=\"%5\" x2=\"%6\" y2=\"%7\">\n")
                   .arg(id, units, placed, number(linear.start().x()), number(linear.start().y()),
                        number(linear.finalStop().x()), number(linear.finalStop().y()));
    }
    // Each stop carries its own alpha, which is why paint_attributes writes no fill-opacity for a
    // gradient.
    for (const QGradientStop& stop : gradient.stops())
        text +=
            QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"%3/>\n")
                .arg(number(stop.first), colour(stop.second), opacity("stop-opacity", stop.second));
    return text + QStringLiteral("    </%1>\n").arg(element);
}

QString stroke_attributes(const QPen& pen) {
    // SVG draws no stroke unless one is given, so no attribute is needed.
    if (pen.style() == Qt::NoPen)
        return QString();
    // A cosmetic pen keeps its width in device pixels, whatever the transform; width 0 is one
    // pixel.
    const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    // The corrected width is used here and for the dashes below, so a pen of width 0 does not get
    // dashes of length 0.
    QString text =
        QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"%3")
            .arg(colour(pen.color()), number(width), opacity("stroke-opacity", pen.color()));
    if (pen.isCosmetic())
        text += QStringLiteral(" vector-effect=\"non-scaling-stroke\"");
    // SVG joins with mitres (limit 4) and ends lines flat unless told otherwise.
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        text += QStringLiteral(" stroke-linejoin=\"round\"");
        break;
    case Qt::BevelJoin:
        text += QStringLiteral(" stroke-linejoin=\"bevel\"");
        break;
    // Mitre is already SVG's join, so only the limit is written; Qt's default limit is 2, not 4.
    default:
        text += QStringLiteral(" stroke-miterlimit=\"%1\"").arg(number(pen.miterLimit()));
        break;
    }
    if (pen.capStyle() == Qt::RoundCap)
        text += QStringLiteral(" stroke-linecap=\"round\"");
    else if (pen.capStyle() == Qt::SquareCap)
        text += QStringLiteral(" stroke-linecap=\"square\"");
    // SVG wants lengths in user units, so each entry is multiplied by the width: a pattern of 4
    // and 2 with a pen 2.5 wide becomes "10 5". The offset is converted in the same way.
    if (pen.style() != Qt::SolidLine) {
        // Qt counts dashes in pen widths.
        QStringList dashes;
        for (const double dash : pen.dashPattern())
            dashes << number(dash * width);
        text += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(' ')));
        if (pen.dashOffset() != 0)
            text +=
                QStringLiteral(" stroke-dashoffset=\"%1\"").arg(number(pen.dashOffset() * width));
    }
    return text;
}

} // namespace

// Two decimals are far below a pixel at any size drawn; trailing zeros are dropped.
QString number(double value) {
    // The 'f' format gives a point and two decimals in any locale and never an exponent. The loop
    // below relies on that: it stops at the point at the latest, so 100 goes from "100.00" to
    // "100." to "100" and keeps its own zeros.
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0"; it is
    // written as plain zero.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// QPainterPath keeps curves as cubic Béziers: two control points, then the end.
QString path_data(const QPainterPath& path, Outlines outlines) {
    QString d;
    // First and last point of the outline being written; end_outline compares them to tell whether
    // it returned to its start.
    QPointF start;
    QPointF end;
    // It captures by reference and must run before a new move overwrites `start` and `end`, since
    // it judges the outline just finished.
    const auto end_outline = [&] {
        if (outlines == Outlines::AllClosed || end == start)
            d += QStringLiteral(" Z");
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // The first element has no outline before it to end.
            if (i > 0)
                end_outline();
            if (!d.isEmpty())
                d += QLatin1Char(' ');
            d += QLatin1Char('M') + point(e.x, e.y);
            start = end = e;
        } else if (e.isLineTo()) {
            d += QStringLiteral(" L") + point(e.x, e.y);
            end = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a curve as three elements in a row: this one holds the first control
            // point, the next two the second control point and the end. The bounds check above
            // keeps both reads inside the path.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QStringLiteral(" C") + point(e.x, e.y) + QLatin1Char(' ') + point(c2.x, c2.y) +
                 QLatin1Char(' ') + point(to.x, to.y);
            end = to;
            // Steps over the two elements just used; the loop's own increment then moves on to the
            // next command.
            i += 2;
        }
    }
    // No move follows the last outline, so it is ended here. A path without elements gives an
    // empty string.
    if (!d.isEmpty())
        end_outline();
    return d;
}

QString paint_attributes(const QBrush& fill, Qt::FillRule rule, const QPen& pen,
                         QString& definitions, int& gradients) {
    QString paint = QStringLiteral("none");
    QString paint_opacity;
    const Qt::BrushStyle style = fill.style();
    if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern) {
        // The count is raised first, so ids begin with "gradient1". It belongs to the caller, who
        // must pass the same counter and the same definitions for all shapes of one document, or
        // ids would repeat.
        const QString id = QStringLiteral("gradient%1").arg(++gradients);
        definitions += gradient_definition(fill, id);
        paint = QStringLiteral("url(#%1)").arg(id);
    } else if (style != Qt::NoBrush) {
        // Any other brush, patterns and textures included, comes down to its plain colour.
        paint = colour(fill.color());
        paint_opacity = opacity("fill-opacity", fill.color());
    }
    // Written every time because the defaults differ: SVG fills by nonzero, QPainterPath by
    // odd-even.
    const QString fill_rule =
        rule == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
    return QStringLiteral(" fill=\"%1\"%2 fill-rule=\"%3\"").arg(paint, paint_opacity, fill_rule) +
           stroke_attributes(pen);
}

QString transform_attribute(const QTransform& t) {
    if (t.isIdentity())
        return QString();
    return QStringLiteral(" transform=\"%1\"").arg(matrix(t));
}

} // namespace plumbrix::svg

namespace plumbrix::art {

// Definitions and the gradient count are local, so every document numbers its gradients from 1
// again.
QByteArray svg_document(const std::vector<Shape>& shapes, int size) {
    QString defs;
    QString body;
    int gradients = 0;
    // One pass fills both strings: paint_attributes adds to `defs` while the path itself goes to
    // `body`. Later shapes lie on top of earlier ones.
    for (const Shape& shape : shapes)
        body += QStringLiteral("  <path%1 d=\"%2\"/>\n")
                    .arg(svg::paint_attributes(shape.fill, shape.path.fillRule(), shape.pen, defs,
                                               gradients),
                         svg::path_data(shape.path, svg::Outlines::AllClosed));
    // The single argument replaces every %1, so width, height and view box always agree. For size
    // 64 the view box is "0 0 64 64".
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                       .arg(size);
    if (!defs.isEmpty())
        text += QStringLiteral("  <defs>\n") + defs + QStringLiteral("  </defs>\n");
    return (text + body + QStringLiteral("</svg>\n")).toUtf8();
}

} // namespace plumbrix::art
