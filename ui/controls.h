// The window's own controls: board, pieces, collision ring, circular picture, styled buttons.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "painting.h"

namespace plumbrix::ui {

// Shows render_board(), built once.
class BoardView : public QWidget {
  public:
    explicit BoardView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
};

// One piece. It keeps its picture and rebuilds it from `look` at the first paint, at the next
// paint after a move or resize, and at once on rebuild(). Mouse events go to the handlers.
class PieceView : public QWidget {
  public:
    PieceView(int piece, QImage picture, QWidget* parent = nullptr);

    int piece() const { return piece_; }
    void rebuild();                      // render now from look(), then schedule a repaint
    const QImage& shown_picture() const; // the picture as last rebuilt (rebuilds if stale)

    std::function<PieceLook()> look;
    std::function<void(QMouseEvent*)> on_press;
    std::function<void(QMouseEvent*)> on_move;
    std::function<void(QMouseEvent*)> on_release;

  protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    int piece_;
    QImage source_;
    mutable QImage shown_;
    mutable bool stale_ = true;
};

// The red collision ring; a mouse press on it hides it.
class ErrorCircleView : public QWidget {
  public:
    explicit ErrorCircleView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    QImage picture_;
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

// Rounded gradient button: dark-to-brown gradient, radial hover and pressed looks, bold caption
// with a soft shadow.
class GradientButton : public QPushButton {
  public:
    explicit GradientButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override; // the caption is drawn here, with its shadow
};

// Rounded label with bold shadowed text of the given pixel size.
class RoundedLabel : public QLabel {
  public:
    RoundedLabel(int text_pixel_size, QWidget* parent = nullptr);
    void set_background(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent*) override; // rounded ground, then the text with its shadow

  private:
    QColor background_{192, 192, 192};
};

// Gives a combo box the look of the gradient buttons (rounded, bold shadowed text).
void style_player_selector(QComboBox* box);

} // namespace plumbrix::ui
