// What covers the board while the game is paused: nothing of the pieces shows, so the stopped
// clock cannot be used to think in.
#pragma once

#include <QString>
#include <QWidget>

namespace plumbrix::ui {

// Placed by its owner over the whole board; shown above every other child. Hidden until shown.
class PauseCover : public QWidget {
    Q_OBJECT

  public:
    explicit PauseCover(QWidget* parent);
    // The line under "Paused" naming how to go on, e.g. "Press Ctrl+P or click to go on."
    void set_hint(const QString& text);
    void cover(); // shown above every sibling
    const QString& hint() const { return hint_; }

  signals:
    void resume_requested(); // a click on the cover

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString hint_;
};

} // namespace plumbrix::ui
