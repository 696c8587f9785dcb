// The self-painting controls of the board: its ground, the pieces, the collision ring and the
// circular picture.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/piece_painting.h"

namespace plumbrix::ui {

// Shows render_board() on the window's ground, drawn once for the size the control is shown at
// (it stands for 1000 x 1000 game pixels) and the screen's pixel ratio. The control is opaque: it
// paints the ground around the board itself, so the window never fills the ground beneath it.
class BoardGround : public QWidget {
  public:
    explicit BoardGround(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
    double picture_scale_ = 0.0; // device pixels per game pixel the picture was drawn for
    QColor picture_ground_;      // the window's ground the picture was drawn on
};

// One piece. It paints itself from `look` and its shapes at every paint, for its size on screen
// times the screen's pixel ratio, and keeps no picture. The control stands for 200 x 200 game
// pixels. Mouse events go to the handlers.
class PieceView : public QWidget {
  public:
    explicit PieceView(int piece, QWidget* parent = nullptr);

    int piece() const { return piece_; }
    void invalidate();            // its look may have changed: paint it again
    QImage shown_picture() const; // the piece as it paints itself now, on transparent ground
    // Whether the piece as shown covers the point `local` of its 200 x 200 game pixels (the
    // centre of that pixel lies on its disc, ring, spikes or marked outline). The transparent
    // rest of the box is not part of the piece.
    bool shows_shape_at(QPoint local) const;

    std::function<PieceLook()> look;
    std::function<void(QMouseEvent*)> on_press;
    std::function<void(QMouseEvent*)> on_move;
    std::function<void(QMouseEvent*)> on_release;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    PieceLook current_look() const { return look ? look() : PieceLook{}; }
    int piece_;
};

// The red collision ring, drawn for the size it is shown at; a mouse press on it hides it.
class ErrorCircleView : public QWidget {
  public:
    explicit ErrorCircleView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    QImage picture_;
    double picture_scale_ = 0.0;
};

// A picture clipped to the circle inscribed in the control.
class CircleImage : public QWidget {
  public:
    explicit CircleImage(QWidget* parent = nullptr);
    void set_picture(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
};

} // namespace plumbrix::ui
