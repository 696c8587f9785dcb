// The statistics window: the charts at whatever size the window gives them, and buttons that save
// the picture as PNG or SVG.
#include "statistics_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace plumbrix::ui {

namespace {

// The charts, painted anew at whatever size the window gives them.
class ChartsWidget : public QWidget {
  public:
    ChartsWidget(const PlayerStatistics& stats, const QString& player, QWidget* parent)
        : QWidget(parent), stats_(stats), player_(player) {}

    QSize minimumSizeHint() const override {
        const QSizeF least = statistics_minimum_size(font());
        // Rounds up because widget sizes are whole units: a least width of 400.2 must become 401,
        // as 400 would break the precondition of paint_statistics. The layout takes this hint as
        // the lower limit when the window shrinks.
        return {int(std::ceil(least.width())), int(std::ceil(least.height()))};
    }
    QSize sizeHint() const override {
        // Room for the three charts side by side.
        const QSize least = minimumSizeHint();
        // Trades height for width: a minimum of 400 x 600 gives 600 x 450. That height is under
        // the minimum, so the layout raises it to 600 again.
        return {least.width() * 3 / 2, least.height() * 3 / 4};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_statistics(painter, QRectF(rect()), stats_, player_, font());
    }

  private:
    // Copies of the constructor's arguments, so a repaint does not depend on how long the caller's
    // objects live.
    PlayerStatistics stats_;
    QString player_;
};

} // namespace

StatisticsWindow::StatisticsWindow(PlayerStatistics stats, QString player, QWidget* parent)
    : QDialog(parent), stats_(std::move(stats)), player_(std::move(player)) {
    setWindowTitle(QCoreApplication::translate("StatisticsWindow", "Statistics"));
    // Reads the members, since the parameters of the same meaning were moved from in the
    // initialiser list.
    charts_ = new ChartsWidget(stats_, player_, this);
    charts_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    png_button_ =
        new QPushButton(QCoreApplication::translate("StatisticsWindow", "Save as PNG…"), this);
    svg_button_ =
        new QPushButton(QCoreApplication::translate("StatisticsWindow", "Save as SVG…"), this);
    auto* close = new QPushButton(QCoreApplication::translate("StatisticsWindow", "Close"), this);
    // The hooks are looked up at the click, so replacing ask_export_path or report_failure after
    // construction takes effect.
    connect(png_button_, &QPushButton::clicked, this, [this] { save_picture(PictureFormat::Png); });
    connect(svg_button_, &QPushButton::clicked, this, [this] { save_picture(PictureFormat::Svg); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(png_button_);
    buttons->addWidget(svg_button_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(charts_, 1);
    layout->addLayout(buttons);

    ask_export_path = [this](PictureFormat format) {
        return CollectionView::ask_picture_path(
            this, format,
            format == PictureFormat::Png
                ? QCoreApplication::translate("StatisticsWindow", "Save as PNG")
                : QCoreApplication::translate("StatisticsWindow", "Save as SVG"),
            QStringLiteral("statistics"));
    };
    report_failure = [this](const QString& message) {
        QMessageBox::warning(this, QCoreApplication::translate("StatisticsWindow", "Statistics"),
                             message);
    };
}

QSize StatisticsWindow::sizeHint() const {
    // Takes the larger value in each direction: a hint of 600 x 450 and a layout minimum of 420 x
    // 660 give 600 x 660. Needs the layout the constructor installs.
    return QDialog::sizeHint().expandedTo(layout()->minimumSize());
}

bool StatisticsWindow::export_picture(PictureFormat format, const QString& path, QString* error) {
    // A PNG at least twice the window's pixels, so it stays sharp shown large.
    const qreal ratio = std::max<qreal>(2, charts_->devicePixelRatioF());
    // Font and size come from the charts widget, so the picture is arranged as on screen; the
    // widget has its real size only once the dialog has been laid out. At 800 x 600 and ratio 2,
    // the PNG is 1600 x 1200 pixels.
    return export_statistics(stats_, player_, charts_->font(), charts_->size(), format, ratio, path,
                             error);
}

bool StatisticsWindow::save_picture(PictureFormat format) {
    // Calling an empty std::function throws, so a cleared hook counts as a cancelled choice.
    const QString chosen = ask_export_path ? ask_export_path(format) : QString();
    if (chosen.isEmpty())
        return false;
    const QString path = CollectionView::picture_path(chosen, format);
    QString error;
    if (export_picture(format, path, &error))
        return true;
    // A cancelled choice never gets here, so only a failed export is reported. Both texts go into
    // one arg call, which keeps a "%2" inside the path from being replaced.
    if (report_failure)
        //: %1 is the picture's file, %2 why it could not be written.
        report_failure(QCoreApplication::translate("StatisticsWindow",
                                                   "Unable to save the picture to %1:\r\n%2")
                           .arg(path, error));
    return false;
}

} // namespace plumbrix::ui
