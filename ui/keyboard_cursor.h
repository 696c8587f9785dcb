// The keyboard cursor: an outline over one place of the board or the tray, and the halo of the
// piece picked up from the keyboard.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace plumbrix::ui {

// Shared with the buttons' and the selector's keyboard focus frame; no other mark of the game
// uses it.
inline const QColor kKeyboardColour(228, 0, 196);

// Sits over the 200 x 200 box of one place with kMargin logical pixels around it (the window
// places it in logical 1440 x 860 coordinates) and lets every mouse event through. Draws a thick
// dashed hexagon around the place and, while a piece is held, a solid double ring around the held
// piece, which hangs kLift off the place's box. Dimmed while the keyboard focus is elsewhere.
class KeyboardCursor : public QWidget {
  public:
    static constexpr int kMargin = 24;
    static constexpr int kSize = 200 + 2 * kMargin; // logical width and height
    static constexpr QPoint kLift{-10, -12};        // a held piece's offset from its place

    explicit KeyboardCursor(QWidget* parent = nullptr);

    void set_holding(bool holding);
    bool holding() const { return holding_; }
    void set_active(bool active);
    bool active() const { return active_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool holding_ = false;
    bool active_ = true;
};

} // namespace plumbrix::ui
