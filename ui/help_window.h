// The "How to play" window: the goal, a drawn board with its corner points and a collision,
// the mouse and keyboard controls, and what the game's other commands do.
#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

#include "shortcuts_window.h"

class QTextBrowser;
class QPushButton;

namespace plumbrix::ui {

// The board as the game draws it, with the corner point guides, two pieces whose spikes meet at
// one point and a red ring around that point, wide enough to show both spike tips inside it;
// `width` pixels across on a screen of device pixel ratio `ratio`: drawn for round(width * ratio)
// device pixels, with that ratio set. Preconditions: width > 0, ratio > 0.
QImage render_help_picture(int width, double ratio = 1.0);
// Where the two spikes of the help picture meet, and the radius of the ring's centre line around
// it, in the picture's coordinates at width 810, ratio 1.
QPointF help_collision_point();
inline constexpr double kHelpRingRadius = 30.0;

// The picture's name in the help text, and its width there.
inline const QString kHelpPictureName = QStringLiteral("help-board.png");
inline constexpr int kHelpPictureWidth = 560;

// The help text as HTML, its table of keys made of `keys` (the game's commands and the board's
// own keys, as the keyboard shortcuts window lists them), the picture shown by its name.
QString help_html(const QList<ShortcutGroup>& keys);

// Opens over its parent and closes with Esc or its Close button. Its text scrolls when the window
// is smaller than the text.
class HelpWindow : public QDialog {
  public:
    explicit HelpWindow(const QList<ShortcutGroup>& keys, QWidget* parent = nullptr);
    QTextBrowser* text() const { return text_; }
    QPushButton* close_button() const { return close_; }
    QSize sizeHint() const override; // the size it opens at where the screen has room

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void draw_picture(); // for the pixel ratio of the screen the window is on, when it changed

    QTextBrowser* text_ = nullptr;
    QPushButton* close_ = nullptr;
    double picture_ratio_ = 0.0;
    bool screen_watched_ = false;
};

} // namespace plumbrix::ui
