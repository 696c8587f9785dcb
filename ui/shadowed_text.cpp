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

// One box-blur pass of the given radius over `lines` lines of `length` values each, value i of
// line l at l * line_step + i * step; two passes each way come close to a Gaussian. Each value is
// the rounded-down mean of the window around it, the places beyond the ends counting as 0.
void box_blur(std::vector<int>& values, int lines, qsizetype line_step, int length, qsizetype step,
              int radius) {
    const int window = 2 * radius + 1;
    std::vector<int> line(static_cast<size_t>(length) + 2 * radius, 0);
    for (int l = 0; l < lines; ++l) {
        int* const base = values.data() + l * line_step;
        for (int i = 0; i < length; ++i)
            line[size_t(i + radius)] = base[i * step];
        int sum = 0;
        for (int i = 0; i < 2 * radius; ++i)
            sum += line[size_t(i)];
        for (int i = 0; i < length; ++i) {
            sum += line[size_t(i + 2 * radius)];
            base[i * step] = sum / window;
            sum -= line[size_t(i)];
        }
    }
}

// The blurred dark copy of `text`, made in logical pixels. The copy is black, so its colour
// channels stay 0 (premultiplied) and only its alpha is blurred: a quarter of the work, which
// counts, since the first captions are blurred before the window's first picture.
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
    const int w = shadow.width();
    const int h = shadow.height();
    std::vector<int> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shadow.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(row[x]);
    }
    const int pass_radius = std::max(1, blur / 2);
    for (int pass = 0; pass < 2; ++pass) {
        box_blur(alpha, h, w, w, 1, pass_radius); // along the rows
        box_blur(alpha, w, 1, h, w, pass_radius); // along the columns
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgba(0, 0, 0, alpha[size_t(y) * w + x]);
    }
    return shadow;
}

// Everything that shapes a caption's picture: the caption itself and how the painter shows it.
// The painter's transformation counts by its scale and by where whole device pixels fall (the
// fraction of its translation): moved by whole device pixels, a caption looks the same.
struct CaptionKey {
    QFont font;
    QRect rect;
    int flags = 0;
    QString text;
    QRgb colour = 0;
    QPoint offset;
    int blur = 0;
    double scale = 1.0;
    QPointF fraction;
    bool smooth = false; // pictures are enlarged smoothly
    QSize dpi;           // the device's logical resolution, for fonts sized in points
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool smooth_text = true;
    bool operator==(const CaptionKey&) const = default;
};

size_t qHash(const CaptionKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.text, k.rect.x(), k.rect.y(), k.rect.width(), k.rect.height(),
                      k.flags, k.colour, k.offset.x(), k.offset.y(), k.blur, k.scale,
                      k.fraction.x(), k.fraction.y(), k.smooth, k.dpi.width(), k.dpi.height(),
                      static_cast<int>(k.direction), k.smooth_text);
}

// A caption as draw_shadowed_text shows it, on a clear ground, and where its corner lies.
struct Caption {
    QImage picture; // in device pixels
    QPoint corner;  // the shadow's corner, in logical pixels
};

// The caption for `key`, shown through `device`: the shadow enlarged as a painter enlarges a
// picture (each device pixel takes the logical pixel its centre falls in, or a blend of the
// nearest four when smooth), so it looks as when the logical shadow was enlarged at every paint,
// and the text over it, drawn through `device` moved by whole device pixels (text laid out
// elsewhere may fall on other fractions of a pixel). The picture is then copied one to one.
// Blurring, enlarging and laying out text cost far more than a frame may, and captions rarely
// change, so the captions are kept, up to 8 MiB (a caption shown at twice its size in a large
// window takes some hundreds of KiB).
const Caption& caption_for(const CaptionKey& key, const QTransform& device) {
    static QCache<CaptionKey, Caption> cache(8 * 1024); // cost in KiB
    if (const Caption* kept = cache.object(key))
        return *kept;
    auto* caption = new Caption;
    const int margin = 2 * key.blur + 1;
    // Only the text's own box is blurred, not the whole control: a wide selector shows a short
    // name.
    const QRect ink = QFontMetrics(key.font).boundingRect(key.rect, key.flags, key.text);
    caption->corner = ink.topLeft() + key.offset - QPoint(margin, margin);
    // The shadow's corner may fall inside a device pixel (at a pixel ratio of 1.5, say); the
    // picture starts at that pixel, with the corner as far into it.
    const QPointF corner = device.map(QPointF(caption->corner));
    const QPointF pixel(std::floor(corner.x()), std::floor(corner.y()));
    const QPointF phase = corner - pixel;
    const QImage shadow = blurred_copy(key.font, ink.size(), key.flags, key.text, key.blur);
    const QSizeF size = QSizeF(shadow.size()) * key.scale + QSizeF(phase.x(), phase.y());
    QImage& picture = caption->picture;
    picture =
        QImage(static_cast<int>(std::ceil(size.width())),
               static_cast<int>(std::ceil(size.height())), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A point-sized font takes its pixel size from the device's resolution.
    picture.setDotsPerMeterX(std::lround(key.dpi.width() / 0.0254));
    picture.setDotsPerMeterY(std::lround(key.dpi.height() / 0.0254));
    {
        QPainter p(&picture);
        p.translate(phase);
        p.scale(key.scale, key.scale);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, key.smooth);
        p.drawImage(0, 0, shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setTransform(device * QTransform::fromTranslate(-pixel.x(), -pixel.y()));
        p.setLayoutDirection(key.direction);
        p.setRenderHint(QPainter::TextAntialiasing, key.smooth_text);
        p.setFont(key.font);
        p.setPen(QColor::fromRgba(key.colour));
        p.drawText(key.rect, key.flags, key.text);
    }
    const qsizetype kib = std::max<qsizetype>(1, picture.sizeInBytes() / 1024);
    if (kib > cache.maxCost()) {
        // Larger than the whole store: kept alone until the next such caption.
        static Caption oversized;
        oversized = std::move(*caption);
        delete caption;
        return oversized;
    }
    cache.insert(key, caption, kib);
    return *caption;
}

double fraction(double v) {
    return v - std::floor(v);
}

} // namespace

void draw_shadowed_text(QPainter& painter, const QRect& rect, int flags, const QString& text,
                        const QColor& colour, QPoint offset, int blur) {
    if (text.isEmpty())
        return;
    // How many device pixels a logical one covers: the screen's pixel ratio. Under any other
    // transformation the shadow and the text are drawn in logical pixels and the painter maps
    // them.
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    if (device.type() > QTransform::TxScale || scale != device.m22() || scale <= 0) {
        const int margin = 2 * blur + 1;
        const QRect ink = QFontMetrics(painter.font()).boundingRect(rect, flags, text);
        painter.drawImage(ink.topLeft() + offset - QPoint(margin, margin),
                          blurred_copy(painter.font(), ink.size(), flags, text, blur));
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
        return;
    }
    CaptionKey key;
    key.font = painter.font();
    key.rect = rect;
    key.flags = flags;
    key.text = text;
    key.colour = colour.rgba();
    key.offset = offset;
    key.blur = blur;
    key.scale = scale;
    key.fraction = QPointF(fraction(device.dx()), fraction(device.dy()));
    key.smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    key.dpi = QSize(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
    key.direction = painter.layoutDirection();
    key.smooth_text = painter.testRenderHint(QPainter::TextAntialiasing);
    const Caption& caption = caption_for(key, device);
    const QPointF corner = device.map(QPointF(caption.corner));
    painter.save();
    // Painted in device pixels from here: the picture is copied, not enlarged.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.drawImage(
        QPoint(static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y()))),
        caption.picture);
    painter.restore();
}

} // namespace plumbrix::ui
