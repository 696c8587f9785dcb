// The statistics window: a player's charts (statistics_charts.h) at the window's size, and saving
// that picture as PNG or SVG.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "session/player_statistics.h"
#include "ui/statistics_charts.h"

class QPushButton;

namespace plumbrix::ui {

class StatisticsWindow : public QDialog {
    Q_OBJECT

  public:
    StatisticsWindow(PlayerStatistics stats, QString player, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    const PlayerStatistics& statistics() const { return stats_; }
    QWidget* charts() const { return charts_; }
    QPushButton* png_button() const { return png_button_; }
    QPushButton* svg_button() const { return svg_button_; }

    // The whole picture as the window shows it, saved to `path`.
    bool export_picture(PictureFormat format, const QString& path, QString* error = nullptr);
    // What the buttons do: asks where (ask_export_path), then exports; a failure goes to
    // report_failure. Returns whether a file was written.
    bool save_picture(PictureFormat format);

    // Asks where to save; the default opens a file dialog. Empty: cancelled.
    std::function<QString(PictureFormat)> ask_export_path;
    // Tells the player why an export failed; the default shows a warning box.
    std::function<void(const QString&)> report_failure;

  private:
    PlayerStatistics stats_;
    QString player_;
    QWidget* charts_ = nullptr;
    QPushButton* png_button_ = nullptr;
    QPushButton* svg_button_ = nullptr;
};

} // namespace plumbrix::ui
