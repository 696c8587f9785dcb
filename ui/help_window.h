// The "How to play" window: the goal, a drawn board with its corner points and a collision,
// the mouse and keyboard controls, and what the game's other commands do.
#pragma once

#include <QDialog>
#include <QImage>

class QTextBrowser;
class QPushButton;

namespace plumbrix::ui {

// The board as the game draws it, with the corner point guides, two pieces whose spikes meet at
// one point and the red ring on that point; scaled to `width` pixels across.
QImage render_help_picture(int width);

// The help text as HTML; the picture is referenced as "help-board.png".
QString help_html();

// Opens non-blocking over its parent and closes with Esc or its Close button.
class HelpWindow : public QDialog {
  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* text() const { return text_; }
    QPushButton* close_button() const { return close_; }

  private:
    QTextBrowser* text_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace plumbrix::ui
