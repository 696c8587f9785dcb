// The "About" window: the program's name, its version and the terms it comes under.
#include "about_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plumbrix::ui {

AboutWindow::AboutWindow(const QString& version, const QString& terms, QWidget* parent)
    : QDialog(parent) {
    const QString name = QStringLiteral("Plumbrix Puzzle No. 5280");
    //: %1 is the name of the game.
    setWindowTitle(QCoreApplication::translate("AboutWindow", "About %1").arg(name));
    setAccessibleName(windowTitle());

    text_ = new QLabel(this);
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setText(
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
            .arg(name.toHtmlEscaped(),
                 //: %1 is the version number, such as 1.4.0.
                 QCoreApplication::translate("AboutWindow", "Version %1")
                     .arg(version)
                     .toHtmlEscaped(),
                 terms.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    // Wide enough that the terms wrap into a few even lines.
    text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 48);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAccessibleName(QCoreApplication::translate("AboutWindow", "Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    close->setFocus();
}

} // namespace plumbrix::ui
