// What a widget paints by itself, for the control tests to compare pictures.
#pragma once

#include <QImage>
#include <QWidget>

// What `widget` paints, on transparent ground (no window background).
inline QImage painted(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}
