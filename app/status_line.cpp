// The status bar's texts: the board's status, passing messages, the clock and a solve's time.
#include "app/status_line.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "model/challenge.h"
#include "session/play_clock.h"

namespace plumbrix {

namespace {

// The clock's texts, in the player's language.
QString clock_words(const char* text, int n = -1) {
    return QCoreApplication::translate("GameClock", text, nullptr, n);
}

} // namespace

// One move and one hint have texts of their own, so English needs no translation for them.
QString tally_text(const PlayTally& tally) {
    //: The moves of the game so far, beside its time.
    QString text =
        play_time_text(tally.time_ms) + QStringLiteral(" \u00b7 ") +
        (tally.moves == 1 ? clock_words(QT_TRANSLATE_NOOP("GameClock", "1 move"))
                          : clock_words(QT_TRANSLATE_N_NOOP("GameClock", "%n moves"), tally.moves));
    //: The hints taken in the game so far, after its moves.
    if (tally.hints > 0)
        text += QStringLiteral(" \u00b7 ") +
                (tally.hints == 1
                     ? clock_words(QT_TRANSLATE_NOOP("GameClock", "1 hint"))
                     : clock_words(QT_TRANSLATE_N_NOOP("GameClock", "%n hints"), tally.hints));
    return text;
}

StatusLine::StatusLine(GameSession& session, QStatusBar* bar) : QObject(bar), session_(session) {
    line_ = new QLabel(bar);
    line_->setAccessibleName(QCoreApplication::translate("GameStatus", "Status"));
    line_->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(line_, 1);
    bar->setSizeGripEnabled(false);
    passing_timer_ = new QTimer(this);
    passing_timer_->setSingleShot(true);
    connect(passing_timer_, &QTimer::timeout, this, [this] { pass(passing_); });

    clock_ = new QLabel(bar);
    // No name of its own: a screen reader reads the label's text, the time and the moves, and
    // hears each change of it.
    clock_->setAccessibleDescription(clock_words(QT_TRANSLATE_NOOP("GameClock", "Time and moves")));
    clock_->setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(clock_);
    clock_timer_ = new QTimer(this);
    clock_timer_->setSingleShot(true);
    connect(clock_timer_, &QTimer::timeout, this, [this] { show_clock(); });
    connect(&session_, &GameSession::clock_changed, this, [this] { show_clock(); });

    // A solve's line speaks of the board it was solved on.
    const auto pass_solve_line = [this] { pass(solve_line_); };
    connect(&session_, &GameSession::step_applied, this, pass_solve_line);
    connect(&session_, &GameSession::mode_changed, this, pass_solve_line);
    connect(&session_, &GameSession::board_replaced, this, pass_solve_line);
    show_clock();
}

QString StatusLine::text() const {
    return line_->text();
}

void StatusLine::say(const QString& text, int ms) {
    passing_ = text;
    line_->setText(text);
    if (ms > 0)
        passing_timer_->start(ms);
    else
        passing_timer_->stop();
}

void StatusLine::pass(const QString& text) {
    if (passing_.isEmpty() || passing_ != text)
        return;
    passing_.clear();
    passing_timer_->stop();
    line_->setText(board_status_);
}

void StatusLine::show_board_status(const QString& board_status) {
    QString text = board_status;
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (const int number = session_.challenge_number(); number != 0)
        //: The status line in a challenge: its number, its level, then the board's status.
        text = QCoreApplication::translate("GameStatus", "Challenge %1 \u00b7 level %2 \u00b7 %3")
                   .arg(number)
                   .arg(challenge_level(number))
                   .arg(text);
    board_status_ = text;
    if (passing_.isEmpty())
        line_->setText(text);
}

void StatusLine::show_solve_time(const QString& line) {
    solve_line_ = line;
    say(line, 0);
}

// The line stays until the board first changes or the mode does.
void StatusLine::show_start_line() {
    const QString line = QCoreApplication::translate(
        "GameStatus", "Drag a piece from the tray onto the board; press F1 for help.");
    say(line, 0);
    const auto drop = [this, line] {
        for (const QMetaObject::Connection& c : std::exchange(start_line_, {}))
            disconnect(c);
        pass(line);
    };
    start_line_ = {connect(&session_, &GameSession::step_applied, this, drop),
                   connect(&session_, &GameSession::mode_changed, this, drop),
                   connect(&session_, &GameSession::history_changed, this, drop)};
}

void StatusLine::set_clock_shown(bool shown) {
    clock_shown_ = shown;
    if (!shown)
        pass(solve_line_);
    show_clock();
}

QString StatusLine::clock_text() const {
    return clock_->isVisible() || !clock_->window()->isVisible() ? clock_->text() : QString();
}

// Only the label's text changes each second, so a tick repaints that label alone.
void StatusLine::show_clock() {
    const GameMode mode = session_.mode();
    clock_->setVisible((mode == GameMode::Playing || mode == GameMode::Paused) && clock_shown_);
    const PlayTally tally = session_.tally();
    clock_->setText(tally_text(tally));
    if (session_.clock_running()) // the next tick when the shown second ends
        clock_timer_->start(static_cast<int>(1000 - tally.time_ms % 1000) + 1);
    else
        clock_timer_->stop();
}

} // namespace plumbrix
