// The Scores window: each level's and the free game's fastest solves and fewest moves, the newest
// best of each highlighted.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "storage/scores_file.h"

class QLabel;
class QScrollArea;
class QTreeWidget;

namespace plumbrix::ui {

// The headings of the tables, in the order the window shows them.
QString score_table_title(int table); // "Level N", or "New solutions (free game)" for table 0

// How a screen reader describes the highlighted row: "newest best" in English.
QString newest_best_text();

// Opens without blocking the game and closes with Esc or its Close button. Its content scrolls
// when the window is smaller than it.
class ScoresWindow : public QDialog {
  public:
    // How a time shows: "m:ss" or "h:mm:ss". Precondition of the function: ms >= 0.
    using TimeText = std::function<QString(qint64 ms)>;

    // Shows `book` (read by the caller). Precondition: `time_text` is callable.
    ScoresWindow(const ScoreBook& book, TimeText time_text, QWidget* parent = nullptr);

    // Shows `book` in place of what it showed.
    void show_book(const ScoreBook& book);

    // One list a table that has solves, in the order shown: levels 1 to 4, then the free game.
    // Each row is a rank ("1".."10", or "Fewest moves"), the time, the moves, the challenge
    // ("challenge N", levels only) and the date.
    const QList<QTreeWidget*>& tables() const { return tables_; }
    // The one line shown in place of every table: no scores yet, or why they could not be read.
    // Null while tables show.
    QLabel* note() const { return note_; }
    QSize sizeHint() const override; // the whole content, without scrolling

  private:
    QTreeWidget* make_table(int table, const ScoreTable& scores);

    TimeText time_text_;
    QScrollArea* scroll_ = nullptr;
    QList<QTreeWidget*> tables_;
    QLabel* note_ = nullptr;
};

} // namespace plumbrix::ui
