// The "About" window: the program's name, its version and the terms it comes under.
#pragma once

#include <QDialog>

class QLabel;

namespace plumbrix::ui {

// Opens without blocking the game and closes with Esc or its Close button.
class AboutWindow : public QDialog {
  public:
    // `version` as the program reports it (1.0.0); `terms` one or more lines of plain text.
    AboutWindow(const QString& version, const QString& terms, QWidget* parent = nullptr);
    QLabel* text() const { return text_; }

  private:
    QLabel* text_ = nullptr;
};

} // namespace plumbrix::ui
