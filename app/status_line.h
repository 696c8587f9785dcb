// The status bar under the board: the board's status, passing messages, the clock and a solve's
// time, each said of the board being played.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "session/game_session.h"

class QLabel;
class QStatusBar;
class QTimer;

namespace plumbrix {

// "1:23 · 17 moves", with " · 2 hints" once there are hints.
QString tally_text(const PlayTally& tally);

// The one owner of the status bar's texts. It follows `session` (which must outlive it): the clock
// ticks with the session's clock, and the line a solve left goes with the next step, a change of
// mode or another board.
class StatusLine : public QObject {
  public:
    StatusLine(GameSession& session, QStatusBar* bar);

    // What the line shows: what the board check found ("12 of 13 slots filled", "Solved"), in a
    // challenge after its number and level, or a passing message in its place a while.
    QString text() const;
    // Shows `text` for `ms` milliseconds (0: until pass(text)).
    void say(const QString& text, int ms);
    void pass(const QString& text); // ends `text` if it is the one shown
    // The board's status as the board check words it ("solved"); the line shows it with a capital.
    void show_board_status(const QString& board_status);
    // A new solve's line ("Solved in 1:05 · 14 moves…"), shown until the board changes.
    void show_solve_time(const QString& line);
    // The one line a first start shows on where to begin; the first change of the board or of the
    // mode takes it away.
    void show_start_line();
    // The clock's text as shown; empty while it is not shown (a slideshow, a name typed, the
    // clock hidden by the player).
    QString clock_text() const;
    // A player who does not want to be timed hides the clock (and a solve's time goes with it);
    // shown at first.
    void set_clock_shown(bool shown);

  private:
    void show_clock(); // the clock's text, and its next tick while it runs

    GameSession& session_;
    QLabel* line_ = nullptr;
    QString board_status_; // the line's own text
    QString passing_;      // shown over it for a while, or empty
    QTimer* passing_timer_ = nullptr;
    QString solve_line_; // the last solve's line
    QLabel* clock_ = nullptr;
    QTimer* clock_timer_ = nullptr;
    bool clock_shown_ = true;
    QList<QMetaObject::Connection> start_line_; // while the first start's line shows
};

} // namespace plumbrix
