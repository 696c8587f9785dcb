// Captions with a soft dark shadow, as the window's buttons, labels and selector draw them.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

namespace plumbrix::ui {

// Draws `text` in `colour` over a soft dark copy of itself moved by `offset` and blurred by
// about `blur` pixels, so light text stays readable on a light or busy ground. The shadow is
// made at its size in logical pixels and enlarged for the device, the text drawn over it, and the
// two are kept as one picture: a caption that does not change is blurred, enlarged and laid out
// once, then copied at every paint. Its text may differ by one colour level at its edges from
// text drawn straight onto the ground. Precondition: blur >= 1.
void draw_shadowed_text(QPainter& painter, const QRect& rect, int flags, const QString& text,
                        const QColor& colour, QPoint offset, int blur);

} // namespace plumbrix::ui
