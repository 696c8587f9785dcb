// The challenges window: the levels with the selected player's count of solved challenges, and
// ways to start one.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace plumbrix::ui {

// What the window shows of one level.
struct ChallengeLevelRow {
    int solved = 0;        // challenges of the level the player has solved alone
    int with_help = 0;     // challenges of the level solved only with help
    int size = 0;          // challenges in the level
    int next_unsolved = 0; // the lowest-numbered unsolved challenge of the level, 0 when none
};

// Today's challenge, and how many days in a row the player solved the day's challenge.
struct DailyRow {
    int number = 0; // the day's challenge; 0: the row does not show
    int level = 0;
    bool solved_today = false; // solved today without help
    int streak = 0;            // days in a row, up to today or yesterday
};

struct ChallengeOverview {
    QString player; // whose counts these are
    DailyRow daily;
    std::array<ChallengeLevelRow, 4> levels;
    int series_size = 0; // challenges in all levels
    int kept = 0;        // a challenge left with its board kept, 0 when none
    int suggested = 1;   // the number the number box starts at
};

// Non-blocking over its parent; `start` is called with the number of the challenge chosen, and
// the window closes. Precondition: overview.series_size >= 1.
class ChallengeDialog : public QDialog {
  public:
    ChallengeDialog(const ChallengeOverview& overview, std::function<void(int)> start,
                    QWidget* parent = nullptr);

    QLabel* level_label(int level) const { return level_labels_[size_t(level - 1)]; } // 1..4
    QPushButton* next_button(int level) const { return next_buttons_[size_t(level - 1)]; }
    QSpinBox* number_box() const { return number_; }
    QPushButton* start_button() const { return start_button_; }
    QPushButton* continue_button() const { return continue_; } // null when nothing is kept
    // Null when the overview names no day's challenge.
    QLabel* daily_label() const { return daily_label_; }
    QLabel* streak_label() const { return streak_label_; }
    QPushButton* daily_button() const { return daily_button_; }

  private:
    void choose(int number);

    std::function<void(int)> start_;
    std::array<QLabel*, 4> level_labels_{};
    std::array<QPushButton*, 4> next_buttons_{};
    QSpinBox* number_ = nullptr;
    QPushButton* start_button_ = nullptr;
    QPushButton* continue_ = nullptr;
    QLabel* daily_label_ = nullptr;
    QLabel* streak_label_ = nullptr;
    QPushButton* daily_button_ = nullptr;
};

// "3 days", "1 day".
QString days_text(int days);

} // namespace plumbrix::ui
