// The real message dialogs: modal, centred over their anchor and held above other windows.
#include "app/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace plumbrix {

namespace {

QString displayed(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

void DialogMessageSink::show_message_centered(const QString& text, MessageKind kind,
                                              QWidget* anchor) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationDisplayName(), displayed(text), QMessageBox::Ok,
                    anchor);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.adjustSize();
    if (anchor) {
        // Centre the dialog over the anchor, also when it is larger than the anchor.
        const QRect a = anchor->frameGeometry();
        const QSize d = box.sizeHint();
        box.move(a.left() + (a.width() - d.width()) / 2, a.top() + (a.height() - d.height()) / 2);
    }
    box.exec();
}

void DialogMessageSink::show_message(const QString& text) {
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), displayed(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace plumbrix
