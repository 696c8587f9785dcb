// Writes drawings made of shapes as SVG text.
#include "svg_writer.h"

#include <QLinearGradient>
#include <QString>

namespace plumbrix::art {

namespace {

// Two decimals are far below a pixel at any icon size; trailing zeros are dropped.
QString number(double value) {
    // The 'f' format with two decimals puts a point in every finite value, so the loop below stops
    // there at the latest and the zeros of the whole part survive: 12.5 goes from "12.50" to
    // "12.5", and 100 from "100.00" through "100." to "100".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative value such as -0.004 is rounded to "-0.00" and trimmed to "-0", which is
    // written as plain zero.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString point(double x, double y) {
    return number(x) + QLatin1Char(' ') + number(y);
}

QString colour(const QColor& c) {
    // HexRgb leaves the alpha out, so a translucent colour also needs the attribute from
    // opacity().
    return c.name(QColor::HexRgb);
}

// Opacity attributes only for colours that are not opaque.
QString opacity(const char* attribute, const QColor& c) {
    if (c.alpha() == 255)
        return QString();
    // The text starts with its own space, so callers can append it, or the empty string, straight
    // after another attribute. Alpha 128 gives 128 / 255 = 0.502, written as 0.5.
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), number(c.alphaF()));
}

// The path data: QPainterPath keeps curves as cubic Béziers (two control points, then the end).
QString path_data(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!d.isEmpty())
            d += QLatin1Char(' ');
        if (e.isMoveTo()) {
            // A new outline first closes the one before it, as in "M0 0 L9 0 L9 9 Z M20 20"; the
            // return below closes the last one.
            if (i > 0)
                d += QStringLiteral("Z ");
            d += QLatin1Char('M') + point(e.x, e.y);
        } else if (e.isLineTo()) {
            d += QLatin1Char('L') + point(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // A curve takes up three elements: this one holds the first control point, the next
            // two the second control point and the end. The condition above keeps both reads
            // inside the path.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QLatin1Char('C') + point(e.x, e.y) + QLatin1Char(' ') + point(c2.x, c2.y) +
                 QLatin1Char(' ') + point(end.x, end.y);
            // Together with the loop's own ++i this moves past all three elements of the curve.
            i += 2;
        }
    }
    // Every outline of a shape is closed.
    return d + QStringLiteral(" Z");
}

QString gradient_definition(const QLinearGradient& gradient, const QString& id) {
    // userSpaceOnUse gives the gradient's ends in the same coordinates as the path data, so both
    // can be written unchanged.
    QString text = QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                  "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                       .arg(id, number(gradient.start().x()), number(gradient.start().y()),
                            number(gradient.finalStop().x()), number(gradient.finalStop().y()));
    for (const QGradientStop& stop : gradient.stops())
        text +=
            QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"%3/>\n")
                .arg(number(stop.first), colour(stop.second), opacity("stop-opacity", stop.second));
    return text + QStringLiteral("    </linearGradient>\n");
}

} // namespace

QByteArray svg_document(const std::vector<Shape>& shapes, int size) {
    // Definitions and paths are gathered separately in one pass, because the gradients go into a
    // single block ahead of the paths that refer to them.
    QString defs;
    QString body;
    int gradients = 0;
    for (const Shape& shape : shapes) {
        QString fill = QStringLiteral("none");
        QString fill_opacity;
        if (shape.fill.style() == Qt::LinearGradientPattern) {
            // The counter rises for every gradient-filled shape, so ids run gradient1, gradient2
            // and so on without clashing, even when two shapes share the same gradient.
            const QString id = QStringLiteral("gradient%1").arg(++gradients);
            // The cast relies on the style check above: only a LinearGradientPattern brush holds a
            // QLinearGradient. Each stop carries its own opacity, so fill_opacity stays empty
            // here.
            defs += gradient_definition(*static_cast<const QLinearGradient*>(shape.fill.gradient()),
                                        id);
            fill = QStringLiteral("url(#%1)").arg(id);
        } else if (shape.fill.style() == Qt::SolidPattern) {
            fill = colour(shape.fill.color());
            fill_opacity = opacity("fill-opacity", shape.fill.color());
        }
        QString stroke;
        if (shape.pen.style() != Qt::NoPen) {
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"%3")
                         .arg(colour(shape.pen.color()), number(shape.pen.widthF()),
                              opacity("stroke-opacity", shape.pen.color()));
            if (shape.pen.joinStyle() == Qt::RoundJoin)
                stroke += QStringLiteral(" stroke-linejoin=\"round\"");
            if (shape.pen.capStyle() == Qt::RoundCap)
                stroke += QStringLiteral(" stroke-linecap=\"round\"");
        }
        // The rule is always written out because the defaults differ: a QPainterPath starts as
        // odd-even, while SVG assumes nonzero. The wrong one would fill or open holes in
        // overlapping outlines.
        const QString rule = shape.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                      : QStringLiteral("evenodd");
        body += QStringLiteral("  <path fill=\"%1\"%2 fill-rule=\"%3\"%4 d=\"%5\"/>\n")
                    .arg(fill, fill_opacity, rule, stroke, path_data(shape.path));
    }
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                       .arg(size);
    if (!defs.isEmpty())
        text += QStringLiteral("  <defs>\n") + defs + QStringLiteral("  </defs>\n");
    return (text + body + QStringLiteral("</svg>\n")).toUtf8();
}

} // namespace plumbrix::art
