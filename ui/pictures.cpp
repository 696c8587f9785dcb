// The pictures and cursors carried in the executable, found by name.
#include "pictures.h"

#include <QPixmap>
#include <QString>

namespace plumbrix::ui {

namespace {

QImage resource_image(const QString& name) {
    QImage image(QStringLiteral(":/%1.png").arg(name));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QCursor resource_cursor(const QString& name) {
    const QPixmap pixmap = QPixmap::fromImage(resource_image(name));
    return QCursor(pixmap, 16, 16);
}

} // namespace

QImage piece_picture(int p) {
    // Decoded once each; piece 13 shares the decoded picture of piece 12.
    static QImage decoded[13];
    const int part = p == 13 ? 12 : p;
    QImage& picture = decoded[part];
    if (picture.isNull())
        picture = resource_image(QStringLiteral("PART%1").arg(part, 2, 10, QLatin1Char('0')));
    return picture;
}

QImage slideshow_picture() {
    return resource_image(QStringLiteral("SLIDESHOW_IMAGE"));
}
// Each cursor is made once and then handed out: pieces change cursor at every press and release.
QCursor grab_cursor() {
    static const QCursor cursor = resource_cursor(QStringLiteral("HAND_GRABBER"));
    return cursor;
}
QCursor grabbing_cursor() {
    static const QCursor cursor = resource_cursor(QStringLiteral("HAND_GRABBER_FIST"));
    return cursor;
}
QImage application_icon() {
    return resource_image(QStringLiteral("plumbrix-puzzle"));
}

} // namespace plumbrix::ui
