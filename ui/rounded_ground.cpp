// The rounded grounds of the window's controls: kept corners and a plain fill between them.
#include "rounded_ground.h"

#include <QCache>
#include <QImage>
#include <array>
#include <cmath>

namespace plumbrix::ui {

namespace {

bool whole(double v) {
    return std::floor(v) == v;
}

// The four corner squares of a ground on the device, as drawn on a clear ground: top left, top
// right, bottom left, bottom right.
using Corners = std::array<QImage, 4>;

// A kind of ground, its box and its brush's rect in device pixels, the scale and corner side.
struct CornersKey {
    quint64 kind = 0;
    QSize box;
    QSize fill;
    double scale = 1.0;
    int side = 0;
    bool operator==(const CornersKey&) const = default;
};

size_t qHash(const CornersKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.kind, k.box.width(), k.box.height(), k.fill.width(), k.fill.height(),
                      k.scale, k.side);
}

// The corners of `ground` whose box lies on the device at `box`, `side` device pixels a corner.
// Each is drawn through the painter's own transformation `device`, moved by whole device pixels,
// so its smoothed edge is the one drawn on the screen. Smoothing an outline costs more than the
// rest of a control's paint, and a window shows a few kinds and sizes, so the corners are kept, up
// to 256 KiB (four corners of a button at twice its size take 9 KiB).
const Corners& kept_corners(const RoundedGround& ground, const QTransform& device, QRect box,
                            int side) {
    static QCache<CornersKey, Corners> cache(256); // cost in KiB
    const CornersKey key{ground.kind, box.size(), ground.fill_rect.size(), device.m11(), side};
    if (const Corners* kept = cache.object(key))
        return *kept;
    auto* corners = new Corners;
    const std::array<QPoint, 4> places = {box.topLeft(), QPoint(box.right() + 1 - side, box.top()),
                                          QPoint(box.left(), box.bottom() + 1 - side),
                                          QPoint(box.right() + 1 - side, box.bottom() + 1 - side)};
    for (std::size_t i = 0; i < places.size(); ++i) {
        QImage& corner = (*corners)[i];
        corner = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        corner.fill(Qt::transparent);
        QPainter p(&corner);
        p.setTransform(device * QTransform::fromTranslate(-places[i].x(), -places[i].y()));
        ground.paint(p);
    }
    const qsizetype bytes = static_cast<qsizetype>(corners->size()) * (*corners)[0].sizeInBytes();
    static const Corners none;
    // Corners larger than the whole store are not kept (the store drops them): the ground is
    // then drawn whole.
    return cache.insert(key, corners, std::max<qsizetype>(1, bytes / 1024)) ? *corners : none;
}

} // namespace

void paint_rounded_ground(QPainter& painter, const RoundedGround& ground) {
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    const QRectF on_device = device.mapRect(ground.box);
    const double side = ground.radius * scale;
    // The fast way needs the box's edges and its corner squares on whole device pixels: a pixel
    // the outline crosses elsewhere would be smoothed there too.
    if (device.type() > QTransform::TxScale || scale != device.m22() || scale <= 0 ||
        !whole(on_device.left()) || !whole(on_device.top()) || !whole(on_device.right()) ||
        !whole(on_device.bottom()) || !whole(side) || side < 1 || 2 * side > on_device.width() ||
        2 * side > on_device.height()) {
        ground.paint(painter);
        return;
    }
    const QRect box = on_device.toRect(); // the pixels inside the box
    const int c = static_cast<int>(side);
    const Corners& corners = kept_corners(ground, device, box, c);
    if (corners[0].isNull()) {
        ground.paint(painter);
        return;
    }
    const QTransform logical = painter.worldTransform();
    const QTransform in_pixels = device.inverted() * logical;
    painter.save();
    painter.setWorldTransform(in_pixels); // the corners are copied one to one
    painter.drawImage(box.topLeft(), corners[0]);
    painter.drawImage(QPoint(box.right() + 1 - c, box.top()), corners[1]);
    painter.drawImage(QPoint(box.left(), box.bottom() + 1 - c), corners[2]);
    painter.drawImage(QPoint(box.right() + 1 - c, box.bottom() + 1 - c), corners[3]);
    painter.restore();
    // Between the corners: the middle column from top to bottom, then the two sides, each seen
    // through a clip in device pixels; the brush fills its own rect, as in the whole ground.
    const QRect parts[] = {box.adjusted(c, 0, -c, 0),
                           QRect(box.left(), box.top() + c, c, box.height() - 2 * c),
                           QRect(box.right() + 1 - c, box.top() + c, c, box.height() - 2 * c)};
    for (const QRect& part : parts) {
        if (part.isEmpty())
            continue;
        painter.save();
        painter.setWorldTransform(in_pixels);
        painter.setClipRect(part, Qt::IntersectClip);
        painter.setWorldTransform(logical);
        painter.fillRect(ground.fill_rect, ground.brush);
        painter.restore();
    }
}

} // namespace plumbrix::ui
