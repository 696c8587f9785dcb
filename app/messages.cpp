// The real message dialogs: modal, centred over their anchor and held above other windows.
#include "app/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace plumbrix {

namespace {

QString displayed(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// A message box that centres itself over its anchor once it is shown: only then has it taken its
// final size (it fits itself to its text as it shows), and a larger box has its centre on the
// anchor's centre all the same.
class CentredMessageBox : public QMessageBox {
  public:
    CentredMessageBox(Icon icon, const QString& text, QWidget* anchor,
                      StandardButtons buttons = QMessageBox::Ok)
        : QMessageBox(icon, QApplication::applicationDisplayName(), text, buttons, anchor),
          anchor_(anchor) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!anchor_)
            return;
        const QRect a = anchor_->frameGeometry();
        const QSize d = frameGeometry().size();
        move(a.left() + (a.width() - d.width()) / 2, a.top() + (a.height() - d.height()) / 2);
    }

  private:
    QWidget* anchor_;
};

} // namespace

void DialogMessageSink::show_message_centered(const QString& text, MessageKind kind,
                                              QWidget* anchor) {
    CentredMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical
                                                     : QMessageBox::Information,
                          displayed(text), anchor);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

// The plain box is centred the same way, over the active window (the game's window while it plays).
void DialogMessageSink::show_message(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, displayed(text), QApplication::activeWindow());
    box.exec();
}

bool DialogMessageSink::confirm(const QString& text, const QString& confirm, QWidget* anchor) {
    CentredMessageBox box(QMessageBox::Question, displayed(text), anchor, QMessageBox::Cancel);
    QAbstractButton* yes = box.addButton(confirm, QMessageBox::DestructiveRole);
    // A hasty Enter must not destroy anything.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace plumbrix
