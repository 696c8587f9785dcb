// Captions with a soft dark shadow: the blur, the kept shadows and the drawing.
#include "shadowed_text.h"

#include <QCache>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace plumbrix::ui {

namespace {

// One box-blur pass of the given radius along rows (horizontal) or columns of a premultiplied
// image; two passes each way come close to a Gaussian.
void box_blur(QImage& image, int radius, bool horizontal) {
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int window = 2 * radius + 1;
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype row = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Pixel i of line l is at base + i * step.
    const qsizetype step = horizontal ? 1 : row;
    std::vector<QRgb> line(length);
    for (int l = 0; l < lines; ++l) {
        QRgb* const base = pixels + (horizontal ? l * row : l);
        for (int i = 0; i < length; ++i)
            line[i] = base[i * step];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb c = line[i];
            sum[0] += sign * qAlpha(c);
            sum[1] += sign * qRed(c);
            sum[2] += sign * qGreen(c);
            sum[3] += sign * qBlue(c);
        };
        for (int i = -radius; i < radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            base[i * step] =
                qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i - radius, -1);
        }
    }
}

// The blurred dark copy of `text`, made in logical pixels.
QImage blurred_copy(const QFont& font, QSize size, int flags, const QString& text, int blur) {
    const int margin = 2 * blur + 1;
    QImage shadow(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0, 220));
        p.drawText(QRect(QPoint(margin, margin), size), flags, text);
    }
    const int pass_radius = std::max(1, blur / 2);
    for (int pass = 0; pass < 2; ++pass) {
        box_blur(shadow, pass_radius, true);
        box_blur(shadow, pass_radius, false);
    }
    return shadow;
}

// How a shadow is enlarged for the device: `scale` device pixels a logical one, its corner
// `phase` (0 to 1 each way) into its first device pixel, filtered smoothly or not.
struct Enlargement {
    double scale = 1.0;
    QPointF phase;
    bool smooth = false;
};

// The shadow for draw_shadowed_text, enlarged as a painter enlarges a picture (each device pixel
// takes the logical pixel its centre falls in, or a blend of the nearest four when smooth), so
// the caption looks as when the logical shadow was enlarged at every paint, but is then copied
// one to one. Blurring and enlarging cost far more than a frame may, and captions rarely change,
// so the shadows are kept, keyed by everything that shapes them, up to 8 MiB (a caption shown at
// twice its size in a large window takes some hundreds of KiB).
const QImage& text_shadow(const QFont& font, QSize size, int flags, const QString& text, int blur,
                          const Enlargement& enlarged) {
    static QCache<QString, QImage> cache(8 * 1024); // cost in KiB
    const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6|%7,%8|%9|")
                            .arg(font.key())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(flags)
                            .arg(blur)
                            .arg(enlarged.scale)
                            .arg(enlarged.phase.x())
                            .arg(enlarged.phase.y())
                            .arg(enlarged.smooth) +
                        text;
    if (const QImage* cached = cache.object(key))
        return *cached;
    auto* shadow = new QImage(blurred_copy(font, size, flags, text, blur));
    if (enlarged.scale != 1.0) {
        const QImage logical = std::move(*shadow);
        const QSizeF device = QSizeF(logical.size()) * enlarged.scale +
                              QSizeF(enlarged.phase.x(), enlarged.phase.y());
        *shadow = QImage(static_cast<int>(std::ceil(device.width())),
                         static_cast<int>(std::ceil(device.height())),
                         QImage::Format_ARGB32_Premultiplied);
        shadow->fill(Qt::transparent);
        QPainter p(shadow);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, enlarged.smooth);
        p.translate(enlarged.phase);
        p.scale(enlarged.scale, enlarged.scale);
        p.drawImage(0, 0, logical);
    }
    const qsizetype kib = std::max<qsizetype>(1, shadow->sizeInBytes() / 1024);
    if (kib > cache.maxCost()) {
        // Larger than the whole store: kept alone until the next such shadow.
        static QImage oversized;
        oversized = std::move(*shadow);
        delete shadow;
        return oversized;
    }
    cache.insert(key, shadow, kib);
    return *shadow;
}

} // namespace

void draw_shadowed_text(QPainter& painter, const QRect& rect, int flags, const QString& text,
                        const QColor& colour, QPoint offset, int blur) {
    if (text.isEmpty())
        return;
    const int margin = 2 * blur + 1;
    // Only the text's own box is blurred, not the whole control: a wide selector shows a short
    // name.
    const QRect ink = QFontMetrics(painter.font()).boundingRect(rect, flags, text);
    const QPoint at = ink.topLeft() + offset - QPoint(margin, margin);
    // How many device pixels a logical one covers: the screen's pixel ratio. Under any other
    // transformation the shadow is drawn in logical pixels and the painter maps it.
    const QTransform device = painter.deviceTransform();
    Enlargement enlarged;
    enlarged.scale = device.m11();
    if (device.type() > QTransform::TxScale || enlarged.scale == 1.0 ||
        enlarged.scale != device.m22() || enlarged.scale <= 0) {
        painter.drawImage(at, text_shadow(painter.font(), ink.size(), flags, text, blur, {}));
    } else {
        // The shadow's corner may fall inside a device pixel (at a pixel ratio of 1.5, say); the
        // enlarged copy starts at that pixel, with the corner as far into it.
        const QPointF corner = device.map(QPointF(at));
        const QPoint pixel(static_cast<int>(std::floor(corner.x())),
                           static_cast<int>(std::floor(corner.y())));
        enlarged.phase = corner - QPointF(pixel);
        enlarged.smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        const QImage& shadow = text_shadow(painter.font(), ink.size(), flags, text, blur, enlarged);
        painter.save();
        // Painted in device pixels from here: the shadow is copied, not enlarged.
        painter.setWorldTransform(device.inverted() * painter.worldTransform());
        painter.drawImage(pixel, shadow);
        painter.restore();
    }
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
}

} // namespace plumbrix::ui
