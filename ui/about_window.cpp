// The "About" window: the program's name, its version and the terms it comes under.
#include "about_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plumbrix::ui {

AboutWindow::AboutWindow(const QString& version, const QString& terms, QWidget* parent)
    : QDialog(parent) {
    const QString name = QStringLiteral("Plumbrix Puzzle No. 5280");
    setWindowTitle(QStringLiteral("About %1").arg(name));
    setAccessibleName(windowTitle());

    text_ = new QLabel(this);
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setText(
        QStringLiteral("<h2>%1</h2><p>Version %2</p><p>%3</p>")
            .arg(name.toHtmlEscaped(), version.toHtmlEscaped(),
                 terms.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    // Wide enough that the terms wrap into a few even lines.
    text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 48);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAccessibleName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    close->setFocus();
}

} // namespace plumbrix::ui
