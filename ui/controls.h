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

// Rounded gradient button: dark-to-brown gradient, radial hover and pressed looks, bold caption
// with a soft shadow.
class GradientButton : public QPushButton {
  public:
    explicit GradientButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override; // the caption is drawn here, with its shadow
};

// Rounded label with bold shadowed text of the given pixel size. A single line of text too wide for
// the label is drawn in a smaller font, so that all of it shows.
class RoundedLabel : public QLabel {
  public:
    RoundedLabel(int text_pixel_size, QWidget* parent = nullptr);
    void set_background(const QColor& colour);
    const QColor& background() const { return background_; }
    QFont fitted_font() const; // the font the text is drawn in now

  protected:
    void paintEvent(QPaintEvent*) override; // rounded ground, then the text with its shadow

  private:
    QColor background_{192, 192, 192};
};

// The diagnostic line: black text on white, and nothing at all while it has no text.
class DiagnosticLabel : public QLabel {
  public:
    explicit DiagnosticLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// The player selector: "Add new player", "Delete player", then one entry a player, the default
// player first; the one place that knows which entry stands for what. Its choice changes only
// through its open list: opened by the mouse, or from the keyboard (Space, F4, Alt+Down) once Tab
// has given it the focus. Other keys and the mouse wheel leave a closed selector as it is, and a
// click does not take the keyboard focus.
class PlayerSelector : public QComboBox {
  public:
    // What an entry stands for.
    struct Choice {
        enum class Kind { None, AddPlayer, DeletePlayer, Player };
        Kind kind = Kind::None;
        int player = -1; // for a player: where it stands in the players shown, 0 the default one
    };

    // The entries: "Add new player", "Delete player", then the players in the players file's
    // numbering (the default player "Player" first).
    static constexpr int kAddPlayerEntry = 0;
    static constexpr int kDeletePlayerEntry = 1;
    static constexpr int kDefaultPlayerEntry = 2;

    explicit PlayerSelector(QWidget* parent = nullptr);

    // Shows `players` (the default player first) after the two commands and chooses player
    // `selected`. Precondition: 0 <= selected < players.size(). The entries are made again only
    // when the players shown differ; choosing from here does not count as the player's choice.
    void show_players(const QStringList& players, int selected);
    Choice choice_at(int entry) const;
    Choice current_choice() const { return choice_at(currentIndex()); }

    void showPopup() override; // with its look, given at the first opening

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool focus_by_tab_ = false;
};

// The frame that shows which button or selector has the keyboard focus, inside `rect`.
void paint_focus_frame(QPainter& painter, const QRect& rect);

// Gives a combo box the look of the gradient buttons (rounded, bold shadowed text).
void style_player_selector(QComboBox* box);
// The style sheet that draws the open list (dark, without frame), and the closed box after it
// exactly as before. Style sheets cost start-up time, so it is given when the list first opens.
// Precondition: style_player_selector(box) was called.
void give_open_list_its_look(QComboBox* box);

} // namespace plumbrix::ui
