// The optional view of the board's corner points and each slot's hexagon outline.
#include "board_guides.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "model/corner_points.h"

namespace plumbrix::ui {

namespace {
const QColor kOutline(60, 80, 130, 170);
const QColor kDot(30, 30, 30, 230);
constexpr double kDotRadius = 3.5;
// The game counts pixel centres at whole numbers; Qt's painter puts them at i + 0.5.
constexpr double kPixelCentre = 0.5;
} // namespace

QImage render_corner_guides(double scale) {
    // Rounded to whole device pixels: at scale 1.25 the picture is 1000 x 588, from 587.5.
    QImage image(static_cast<int>(std::lround(kGuidesWidth * scale)),
                 static_cast<int>(std::lround(kGuidesHeight * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is given in game pixels, and pen width and dot radius grow too: the
    // 1.5 line is 3 device pixels wide at scale 2.
    painter.scale(scale, scale);
    const auto& points = corner_points();
    const auto at = [&](int s, int k) {
        const CornerPoint& p = points[size_t(corner_point_index(s, k))];
        return QPointF(p.x + kPixelCentre, p.y + kPixelCentre);
    };
    // Each hexagon runs through the shared points, so neighbouring outlines coincide.
    painter.setPen(QPen(kOutline, 1.5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (int s = 1; s <= kSlotCount; ++s) {
        QPolygonF hexagon;
        for (int k = 1; k <= kSpikeCount; ++k)
            hexagon << at(s, k);
        // drawPolygon joins the last corner back to the first, so the six points need no repeat.
        painter.drawPolygon(hexagon);
    }
    // The dots come after the outlines so that they lie on top of them, and without a pen they
    // keep exactly their radius.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDot);
    // Going through the points rather than the slots draws each shared corner once; repeated
    // translucent dots would come out darker.
    for (const CornerPoint& p : points)
        painter.drawEllipse(QPointF(p.x + kPixelCentre, p.y + kPixelCentre), kDotRadius,
                            kDotRadius);
    return image;
}

CornerGuideView::CornerGuideView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kGuidesWidth, kGuidesHeight);
}

void CornerGuideView::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    // Only the width sets the scale: 800 wide at pixel ratio 2 gives 2.0 and a picture of 1600 x
    // 940.
    const double scale = width() * ratio / kGuidesWidth;
    if (picture_.isNull() || scale != picture_scale_) {
        picture_ = render_corner_guides(scale);
        // Tells the painter that the picture is in device pixels; without it a picture made for
        // ratio 2 would be drawn at twice its size.
        picture_.setDevicePixelRatio(ratio);
        picture_scale_ = scale;
    }
    QPainter(this).drawImage(0, 0, picture_);
}

StatusAnnouncer::StatusAnnouncer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
}

void StatusAnnouncer::announce(const QString& text) {
    if (accessibleName() != text)
        setAccessibleName(text);
}

} // namespace plumbrix::ui
