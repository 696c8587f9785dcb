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

// Where a caption's picture lies on the device: `scale` device pixels a logical one, its corner
// `phase` (0 to 1 each way) into its first device pixel, `pixel`; pictures are enlarged smoothly
// or not. Text is drawn as on the device: through the painter's own transformation `device`,
// moved by whole device pixels only (text laid out elsewhere may fall on other fractions of a
// pixel), with the device's logical resolution (for fonts sized in points), layout direction
// and text smoothing.
struct Placement {
    double scale = 1.0;
    QPointF phase;
    QPoint pixel;
    QTransform device;
    bool smooth = false;
    QSize dpi;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool smooth_text = true;
};

// Everything that shapes a caption's picture.
struct Caption {
    QFont font;
    QRect rect; // where the text is laid out, in logical pixels
    QRect ink;  // the text's own box, where the shadow lies before its margins and offset
    QPoint at;  // the shadow's corner, in logical pixels
    int flags;
    QString text;
    QColor colour;
    int blur;
};

// The caption as draw_shadowed_text shows it, on a clear ground: the shadow enlarged as a painter
// enlarges a picture (each device pixel takes the logical pixel its centre falls in, or a blend
// of the nearest four when smooth), so it looks as when the logical shadow was enlarged at every
// paint, and the text over it, drawn at the same device pixels as on the screen. The picture is
// then copied one to one. Blurring, enlarging and laying out text cost far more than a frame may,
// and captions rarely change, so the pictures are kept, keyed by everything that shapes them, up
// to 8 MiB (a caption shown at twice its size in a large window takes some hundreds of KiB).
const QImage& caption_picture(const Caption& c, const Placement& placed) {
    static QCache<QString, QImage> cache(8 * 1024); // cost in KiB
    const QString key = QStringLiteral("%1|%2,%3,%4x%5|%6x%7|%8,%9|")
                            .arg(c.font.key())
                            .arg(c.rect.x())
                            .arg(c.rect.y())
                            .arg(c.rect.width())
                            .arg(c.rect.height())
                            .arg(c.ink.width())
                            .arg(c.ink.height())
                            .arg(c.at.x())
                            .arg(c.at.y()) +
                        QStringLiteral("%1|%2|").arg(c.flags).arg(c.blur) +
                        QStringLiteral("%1|%2|%3,%4|%5|%6x%7|%8|%9|")
                            .arg(c.colour.rgba())
                            .arg(placed.scale)
                            .arg(placed.phase.x())
                            .arg(placed.phase.y())
                            .arg(placed.smooth)
                            .arg(placed.dpi.width())
                            .arg(placed.dpi.height())
                            .arg(placed.direction)
                            .arg(placed.smooth_text) +
                        c.text;
    if (const QImage* cached = cache.object(key))
        return *cached;
    const QImage shadow = blurred_copy(c.font, c.ink.size(), c.flags, c.text, c.blur);
    const QSizeF device =
        QSizeF(shadow.size()) * placed.scale + QSizeF(placed.phase.x(), placed.phase.y());
    auto* picture = new QImage(static_cast<int>(std::ceil(device.width())),
                               static_cast<int>(std::ceil(device.height())),
                               QImage::Format_ARGB32_Premultiplied);
    picture->fill(Qt::transparent);
    // A point-sized font takes its pixel size from the device's resolution.
    picture->setDotsPerMeterX(std::lround(placed.dpi.width() / 0.0254));
    picture->setDotsPerMeterY(std::lround(placed.dpi.height() / 0.0254));
    {
        QPainter p(picture);
        p.translate(placed.phase);
        p.scale(placed.scale, placed.scale);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, placed.smooth);
        p.drawImage(0, 0, shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setTransform(placed.device *
                       QTransform::fromTranslate(-placed.pixel.x(), -placed.pixel.y()));
        p.setLayoutDirection(placed.direction);
        p.setRenderHint(QPainter::TextAntialiasing, placed.smooth_text);
        p.setFont(c.font);
        p.setPen(c.colour);
        p.drawText(c.rect, c.flags, c.text);
    }
    const qsizetype kib = std::max<qsizetype>(1, picture->sizeInBytes() / 1024);
    if (kib > cache.maxCost()) {
        // Larger than the whole store: kept alone until the next such caption.
        static QImage oversized;
        oversized = std::move(*picture);
        delete picture;
        return oversized;
    }
    cache.insert(key, picture, kib);
    return *picture;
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
    // transformation the shadow and the text are drawn in logical pixels and the painter maps
    // them.
    const QTransform device = painter.deviceTransform();
    Placement placed;
    placed.scale = device.m11();
    if (device.type() > QTransform::TxScale || placed.scale != device.m22() || placed.scale <= 0) {
        painter.drawImage(at, blurred_copy(painter.font(), ink.size(), flags, text, blur));
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
        return;
    }
    // The shadow's corner may fall inside a device pixel (at a pixel ratio of 1.5, say); the
    // picture starts at that pixel, with the corner as far into it.
    const QPointF corner = device.map(QPointF(at));
    placed.pixel =
        QPoint(static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y())));
    placed.phase = corner - QPointF(placed.pixel);
    placed.device = device;
    placed.smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    placed.dpi = QSize(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
    placed.direction = painter.layoutDirection();
    placed.smooth_text = painter.testRenderHint(QPainter::TextAntialiasing);
    const Caption caption{painter.font(), rect, ink, at, flags, text, colour, blur};
    const QImage& picture = caption_picture(caption, placed);
    painter.save();
    // Painted in device pixels from here: the picture is copied, not enlarged.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.drawImage(placed.pixel, picture);
    painter.restore();
}

} // namespace plumbrix::ui
