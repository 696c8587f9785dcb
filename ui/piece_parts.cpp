// Pieces put together from kept parts, as the window paints them: one picture of the disc and one
// of a spike in each direction shown, drawn for the size shown, so no picture per piece is kept.
#include "piece_parts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>

#include "model/geometry.h"
#include "model/spikes.h"
#include "piece_art.h"

namespace plumbrix::ui {

namespace {

// A part is drawn about a centre lying this finely within its pixel.
constexpr int kSteps = 256;
// The disc's key in place of a direction.
constexpr int kDisc = -1;
// Parts kept before those of other sizes and of passing directions are dropped: the disc and six
// spike directions at rest, for an unturned and a turned piece 6, leave room for a rim turn.
constexpr std::size_t kKept = 96;

struct Part {
    QImage image;
    QPoint offset; // the image's top-left from the pixel holding the centre
};

struct Key {
    long scale; // in millionths
    int fx;     // the centre's place within its pixel, in kSteps
    int fy;
    int direction; // degrees clockwise from up, 0..359, or kDisc
    auto operator<=>(const Key&) const = default;
};

const Part& part(double scale, QPointF within, int direction) {
    static std::map<Key, Part> kept;
    const Key key{std::lround(scale * 1e6), static_cast<int>(std::lround(within.x() * kSteps)),
                  static_cast<int>(std::lround(within.y() * kSteps)), direction};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    if (kept.size() >= kKept)
        std::erase_if(kept, [&](const auto& entry) {
            const Key& k = entry.first;
            return k.scale != key.scale || (k.direction != kDisc && k.direction % 60 != 0);
        });

    static const std::vector<art::Shape> disc = art::disc_shapes();
    static const std::vector<art::Shape> spike = art::spike_shapes();
    const std::vector<art::Shape>& shapes = direction == kDisc ? disc : spike;
    QTransform place = QTransform::fromTranslate(double(key.fx) / kSteps, double(key.fy) / kSteps)
                           .scale(scale, scale);
    if (direction != kDisc)
        place.rotate(direction);
    QRectF bounds;
    for (const art::Shape& shape : shapes)
        bounds |= shape.path.boundingRect();
    bounds = place.mapRect(bounds);
    // One pixel more on every side for the antialiased edge.
    const QRect box(
        QPoint(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1),
        QPoint(int(std::ceil(bounds.right())) + 1, int(std::ceil(bounds.bottom())) + 1));
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place * QTransform::fromTranslate(-box.left(), -box.top()));
    art::paint_shapes(painter, shapes);
    painter.end();
    return kept.emplace(key, Part{image, box.topLeft()}).first->second;
}

} // namespace

void paint_piece_parts(QPainter& painter, QPoint origin, int p, const PieceLook& look,
                       double scale) {
    const int side = static_cast<int>(std::lround(piece_size * scale));
    const double s = side / double(piece_size);
    // A turn about a pivot off the box's centre moves the disc's centre; counted from the box's
    // centre, so that an unmoved disc lies exactly at side / 2.
    const int angle = within_turn(look.angle);
    const QPointF moved = piece_centre(look) - QPointF(piece_half_size, piece_half_size);
    // Counted in steps of a part's placing, so that a rounding error of the turn cannot put the
    // centre into the pixel before.
    const QPointF exact = QPointF(origin) + QPointF(side / 2.0, side / 2.0) + s * moved;
    const QPointF centre(std::round(exact.x() * kSteps) / kSteps,
                         std::round(exact.y() * kSteps) / kSteps);
    const QPoint pixel(int(std::floor(centre.x())), int(std::floor(centre.y())));
    const QPointF within = centre - QPointF(pixel);
    const auto put = [&](const Part& part) { painter.drawImage(pixel + part.offset, part.image); };

    // The disc first, then each spike over it: the spike's black lies outside the blue disc and
    // its core ends inside it, so the parts meet as in the whole piece. A spike's direction is its
    // corner's, turned with the piece; a mirror turns it the other way from up (every spike is
    // symmetric about its own axis).
    put(part(s, within, kDisc));
    const SpikeRow& spikes = piece_spikes(p);
    for (int k = 1; k <= kSpikeCount; ++k) {
        if (spikes[k] == 0)
            continue;
        const int direction = within_turn((k - 1) * 60 + angle);
        put(part(s, within, look.flipped ? within_turn(-direction) : direction));
    }
    painter.save();
    painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(s, s));
    paint_piece_marks(painter, look);
    painter.restore();
}

QImage render_piece(int p, const PieceLook& look, double scale) {
    const int side = static_cast<int>(std::lround(piece_size * scale));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint_piece_parts(painter, QPoint(0, 0), p, look, scale);
    return image;
}

} // namespace plumbrix::ui
