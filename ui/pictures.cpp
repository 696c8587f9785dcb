// The game's pictures and cursors: pieces and hands drawn from their shapes for the size shown,
// the slideshow picture and the icon carried in the executable.
#include "pictures.h"

#include <QPixmap>
#include <QString>
#include <cmath>
#include <map>
#include <tuple>

#include "ui/piece_art.h"
#include "ui/piece_parts.h"

namespace plumbrix::ui {

namespace {

QImage resource_image(const QString& name) {
    QImage image(QStringLiteral(":/%1.png").arg(name));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Sizes are told apart at a thousandth: a window being resized asks for many close scales, and
// only the latest few are worth keeping.
long scale_key(double scale) {
    return std::lround(scale * 1000.0);
}

QCursor hand_cursor(bool closed, double k, double ratio) {
    // A window being resized asks again at every new size; only the last few are kept.
    static std::map<std::tuple<bool, long, long>, QCursor> made;
    const auto key = std::make_tuple(closed, scale_key(k * ratio), scale_key(ratio));
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    if (made.size() > 8)
        made.clear();
    QPixmap pixmap =
        QPixmap::fromImage(closed ? art::closed_hand(k * ratio) : art::open_hand(k * ratio));
    pixmap.setDevicePixelRatio(ratio);
    const int spot = static_cast<int>(std::lround(pixmap.width() / ratio / 2.0));
    return made.emplace(key, QCursor(pixmap, spot, spot)).first->second;
}

} // namespace

QImage piece_picture(int p, double scale) {
    return render_piece(p, PieceLook{}, scale);
}

QImage slideshow_picture() {
    return resource_image(QStringLiteral("SLIDESHOW_IMAGE"));
}

QCursor grab_cursor(double k, double ratio) {
    return hand_cursor(false, k, ratio);
}
QCursor grabbing_cursor(double k, double ratio) {
    return hand_cursor(true, k, ratio);
}

QIcon application_icon() {
    // Drawn from its shapes rather than decoded: no picture is decoded before the window shows,
    // which spares the image plugins and the decoder at start-up.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(art::application_icon(size)));
    return icon;
}

} // namespace plumbrix::ui
