// The look of the window's buttons, labels and player selector: gradients, rounding, text shadow,
// and the diagnostic line.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace plumbrix::ui {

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

// The frame that shows which button or selector has the keyboard focus, inside `rect`.
void paint_focus_frame(QPainter& painter, const QRect& rect);

// Gives a combo box the look of the gradient buttons (rounded, bold shadowed text).
void style_player_selector(QComboBox* box);
// The style sheet that draws the open list (dark, without frame), and the closed box after it
// exactly as before. Style sheets cost start-up time, so it is given when the list first opens.
// Precondition: style_player_selector(box) was called.
void give_open_list_its_look(QComboBox* box);

} // namespace plumbrix::ui
