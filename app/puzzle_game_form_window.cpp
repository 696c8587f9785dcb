// The window on the desktop: its first size and place, fitted to the screen or as it was left,
// full screen, the view choices kept in the settings, and remembering them when the game closes.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "app/puzzle_game_form.h"
#include "app/window_place.h"
#include "storage/settings.h"
#include "ui/board_guides.h"

namespace plumbrix {

namespace {

QList<QRect> available_areas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

void PuzzleGameForm::place_window() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const GameSettings settings = load_settings(roster_.settings_path());
    if (settings.window) {
        if (const std::optional<QRect> rect =
                usable_remembered_rect(*settings.window, available_areas(), window_frame(*this))) {
            setGeometry(*rect);
            if (settings.window_maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
            window_remembered_ = true;
            return;
        }
    }
    setGeometry(
        fitted_window_rect(primary->availableGeometry(), window_frame(*this),
                           menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
}

// Shown, the window knows its frame: a window that was fitted to the screen with a smaller frame
// in mind is fitted again.
void PuzzleGameForm::FormShow() {
    // On another screen the pixel ratio may differ: the pictures follow at their next paint, the
    // cursors are made again.
    if (windowHandle())
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { scene_rescaled(); });
    const QScreen* screen = this->screen();
    if (window_remembered_ || isMaximized() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    if (!area.contains(frameGeometry()))
        setGeometry(fitted_window_rect(area, window_frame(*this), chrome_height()));
}

void PuzzleGameForm::toggle_full_screen() {
    if (isFullScreen()) {
        if (maximized_before_full_screen_)
            showMaximized();
        else
            showNormal();
        return;
    }
    maximized_before_full_screen_ = isMaximized();
    showFullScreen();
}

void PuzzleGameForm::toggle_corner_guides() {
    QWidget* guides = board().guides();
    guides->setVisible(!guides->isVisible());
    const QString path = roster_.settings_path();
    GameSettings settings = load_settings(path);
    settings.show_corner_points = guides->isVisible();
    QString error;
    if (!save_settings(path, settings, &error))
        //: %1 is the settings file, %2 the system's reason.
        show_message_centered(
            QCoreApplication::translate("GameMessages", "Unable to save the settings:\r\n%1\r\n%2")
                .arg(path, error),
            MessageKind::Error);
}

int PuzzleGameForm::chrome_height() const {
    return menuBar()->height() + statusBar()->height();
}

// The place is remembered for the next start, and the board is kept. A failure to write the place
// is not worth a message to a player who is leaving: the next start simply fits the window to the
// screen again.
void PuzzleGameForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    board().finish_animations(); // the last step is checked, then kept with its board
    board_keeper_.write_now();
    const QString path = roster_.settings_path();
    GameSettings settings = load_settings(path);
    settings.window = normalGeometry();
    // Full screen is left as it was entered: the next start opens the window it was before.
    settings.window_maximized = isFullScreen() ? maximized_before_full_screen_ : isMaximized();
    QString error;
    save_settings(path, settings, &error);
}

} // namespace plumbrix
