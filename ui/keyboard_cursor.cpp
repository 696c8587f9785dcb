// The keyboard cursor: an outline over one place of the board or the tray, and the halo of the
// piece picked up from the keyboard.
#include "keyboard_cursor.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace plumbrix::ui {

KeyboardCursor::KeyboardCursor(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(kSize, kSize);
}

void KeyboardCursor::set_holding(bool holding) {
    if (holding == holding_)
        return;
    holding_ = holding;
    update();
}

void KeyboardCursor::set_active(bool active) {
    if (active == active_)
        return;
    active_ = active;
    update();
}

namespace {

// Each line is drawn twice, dark and wide under the colour, so it stands out on the light window,
// the dark pieces and the brown frame alike; a dashed line keeps a solid dark line under it, so
// its dashes alternate colour and dark.
void draw_outlined(QPainter& painter, const QPainterPath& path, const QColor& colour, double width,
                   Qt::PenStyle style) {
    const QPen under(QColor(0, 0, 0, colour.alpha() * 3 / 5), width + 4, Qt::SolidLine, Qt::FlatCap,
                     Qt::MiterJoin);
    QPen over(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    if (style != Qt::SolidLine)
        over.setDashPattern({3.0, 1.6}); // in pen widths
    painter.strokePath(path, under);
    painter.strokePath(path, over);
}

} // namespace

void KeyboardCursor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in logical pixels; the control may be shown larger or smaller.
    painter.scale(width() / double(kSize), height() / double(kSize));
    QColor colour = kKeyboardColour;
    if (!active_)
        colour.setAlpha(110);

    // A hexagon with corners up and down like the slots', a little outside the slot's own
    // outline (whose corners lie 78.5 px from the centre), so it reads as around the place.
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    constexpr double radius = 92.0;
    QPainterPath hexagon;
    for (int k = 0; k < 6; ++k) {
        const double angle = (k * 60 - 90) * M_PI / 180.0;
        const QPointF corner = centre + radius * QPointF(std::cos(angle), std::sin(angle));
        if (k == 0)
            hexagon.moveTo(corner);
        else
            hexagon.lineTo(corner);
    }
    hexagon.closeSubpath();
    draw_outlined(painter, hexagon, colour, holding_ ? 4.0 : 7.0, Qt::DashLine);

    if (holding_) {
        // Two solid rings around the held piece, beyond its spikes' tips (100 px).
        const QPointF held = centre + QPointF(kLift);
        QPainterPath rings;
        rings.addEllipse(held, 103.0, 103.0);
        draw_outlined(painter, rings, colour, 5.0, Qt::SolidLine);
        QPainterPath inner;
        inner.addEllipse(held, 95.0, 95.0);
        draw_outlined(painter, inner, colour, 2.0, Qt::SolidLine);
    }
}

} // namespace plumbrix::ui
