// The application's style, with the menu bar's extension arrows drawn here.
#include "ui/lean_style.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plumbrix::ui {

namespace {

// A double chevron pointing right (or down), as "more" reads on a bar cut short.
QPixmap chevrons(int size, bool down) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (down) { // drawn pointing right, then turned a quarter clockwise
        painter.translate(size, 0);
        painter.rotate(90);
    }
    const double unit = size / 16.0;
    QPainterPath path;
    for (const double x : {3.0, 8.0}) {
        path.moveTo(x * unit, 4 * unit);
        path.lineTo((x + 4) * unit, 8 * unit);
        path.lineTo(x * unit, 12 * unit);
    }
    painter.setPen(
        QPen(QColor(0x40, 0x40, 0x40), 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return picture;
}

} // namespace

QIcon LeanStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool down = icon == SP_ToolBarVerticalExtensionButton;
    QIcon drawn;
    for (const int size : {16, 32})
        drawn.addPixmap(chevrons(size, down));
    return drawn;
}

} // namespace plumbrix::ui
