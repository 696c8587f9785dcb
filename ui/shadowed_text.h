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
// made at its size in logical pixels and enlarged for the device; it is kept, so a caption that
// does not change is blurred and enlarged once. Precondition: blur >= 1.
void draw_shadowed_text(QPainter& painter, const QRect& rect, int flags, const QString& text,
                        const QColor& colour, QPoint offset, int blur);

} // namespace plumbrix::ui
