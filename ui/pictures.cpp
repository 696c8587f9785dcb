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
    const int part = p == 13 ? 12 : p;
    return resource_image(QStringLiteral("PART%1").arg(part, 2, 10, QLatin1Char('0')));
}

QImage slideshow_picture() {
    return resource_image(QStringLiteral("SLIDESHOW_IMAGE"));
}
QCursor grab_cursor() {
    return resource_cursor(QStringLiteral("HAND_GRABBER"));
}
QCursor grabbing_cursor() {
    return resource_cursor(QStringLiteral("HAND_GRABBER_FIST"));
}
QImage application_icon() {
    return resource_image(QStringLiteral("plumbrix-puzzle"));
}

} // namespace plumbrix::ui
