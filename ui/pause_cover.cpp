// What covers the board while the game is paused.
#include "ui/pause_cover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace plumbrix::ui {

PauseCover::PauseCover(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("PauseCover", "Paused"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void PauseCover::set_hint(const QString& text) {
    hint_ = text;
    setAccessibleDescription(text);
    update();
}

void PauseCover::cover() {
    raise();
    show();
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit resume_requested();
}

void PauseCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x20, 0x2a, 0x36));
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The title and the line under it are sized from the cover's height, so they read alike at
    // every window size and scale.
    QFont title = font();
    title.setPixelSize(std::max(16, height() / 10));
    title.setBold(true);
    QFont line = font();
    line.setPixelSize(std::max(11, height() / 32));
    const int gap = line.pixelSize();
    const QRect upper(0, 0, width(), height() / 2 - gap / 2);
    const QRect lower(0, height() / 2 + gap / 2, width(), height() / 2 - gap / 2);
    painter.setPen(QColor(0xf2, 0xf2, 0xf2));
    painter.setFont(title);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("PauseCover", "Paused"));
    painter.setPen(QColor(0xc8, 0xd0, 0xd8));
    painter.setFont(line);
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, hint_);
}

} // namespace plumbrix::ui
