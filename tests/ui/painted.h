// What a widget paints by itself, for the control tests to compare pictures.
#pragma once

#include <QImage>
#include <QWidget>

// What `widget` paints, on transparent ground (no window background), on a device of pixel ratio
// `ratio`.
inline QImage painted(QWidget& widget, double ratio = 1.0) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}
