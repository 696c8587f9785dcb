// The optional view of the board's corner points and each slot's hexagon outline.
#pragma once

#include <QImage>
#include <QWidget>

namespace plumbrix::ui {

// Size of the guides picture: it covers every slot's hexagon (the control sits at the window's
// origin, like the board).
inline constexpr int kGuidesWidth = 800;
inline constexpr int kGuidesHeight = 470;

// The 40 corner points as small dark dots and the 13 slot hexagons through them, on transparent
// ground, in window coordinates; drawn for `scale` device pixels per game pixel (the picture is
// then that much larger). Precondition: scale > 0.
QImage render_corner_guides(double scale = 1.0);

// Shows render_corner_guides() for the size it is shown at; lets every mouse event through to what
// lies beneath.
class CornerGuideView : public QWidget {
  public:
    explicit CornerGuideView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
    double picture_scale_ = 0.0; // device pixels per game pixel the picture was drawn for
};

// A control that shows nothing and speaks for the board: assistive technology reads its name,
// which holds the result of the last board check, and hears of every change to it.
class StatusAnnouncer : public QWidget {
  public:
    explicit StatusAnnouncer(QWidget* parent = nullptr);
    // Sets the name when it differs; Qt then sends the name-change event to listeners.
    void announce(const QString& text);
};

} // namespace plumbrix::ui
