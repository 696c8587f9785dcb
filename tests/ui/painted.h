// What a widget paints by itself, and how far two pictures differ, for the tests to compare
// pictures.
#pragma once

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

// What `widget` paints, on transparent ground (no window background), on a device of pixel ratio
// `ratio`.
inline QImage painted(QWidget& widget, double ratio = 1.0) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The largest difference of any channel at any pixel of two pictures of one size, 0..255.
inline int max_difference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : {qAlpha(p) - qAlpha(q), qRed(p) - qRed(q), qGreen(p) - qGreen(q),
                          qBlue(p) - qBlue(q)})
                most = std::max(most, std::abs(d));
        }
    return most;
}

// The pixels of two pictures of one size that differ by more than two renderers' antialiasing
// makes them differ: their four channels' differences add up to more than 96.
inline int differing_pixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q)) >
                96)
                ++differing;
        }
    return differing;
}
