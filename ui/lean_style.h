// The application's style, with the one picture every menu bar asks for drawn here: the style's
// own is read from an image file, and the first image read loads every image format plugin, some
// 0.5 MiB and a few milliseconds at start-up before any picture of the game is needed.
#pragma once

#include <QProxyStyle>

namespace plumbrix::ui {

// Draws what the platform's style draws, except the menu bar's extension arrows (shown when the
// menus do not fit across), which it draws itself. Install with QApplication::setStyle before
// the first window is made.
class LeanStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace plumbrix::ui
