// The time and moves spent on the board being played.
#include "play_clock.h"

#include <QElapsedTimer>

namespace plumbrix {

// Counts the time, moves and hints spent on a board. The time is banked_ms_ plus, while the clock
// runs, the span since since_. Changes to the source, the holds or the stop call bank() first,
// while running() still tells the state that span ran under.
QString play_time_text(qint64 ms) {
    const qint64 seconds = ms / 1000;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QString::number(seconds / 60) + u':' + two(seconds % 60);
    // 3725000 ms is 3725 seconds, shown as 1:02:05.
    return QString::number(seconds / 3600) + u':' + two(seconds / 60 % 60) + u':' +
           two(seconds % 60);
}

void PlayClock::set_time_source(TimeSource source) {
    bank();
    source_ = std::move(source);
    // Read again from the new source, whose zero may differ.
    since_ = now();
}

qint64 PlayClock::now() const {
    if (source_)
        return source_();
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void PlayClock::bank() {
    if (running())
        banked_ms_ += now() - since_;
    // Moves on even while held, so held time is never banked later.
    since_ = now();
}

void PlayClock::start(PlayTally tally) {
    banked_ms_ = tally.time_ms;
    moves_ = tally.moves;
    hints_ = tally.hints;
    stopped_ = false;
    // A pause or hidden window outlasts the change of board.
    holds_ = (holds_ & ~unsigned(ShowsSolved)) | NoMoveYet;
    since_ = now();
}

void PlayClock::begin() {
    hold(NoMoveYet, false);
    hold(ShowsSolved, false);
}

void PlayClock::count_move() {
    begin();
    ++moves_;
}

void PlayClock::count_hint() {
    begin();
    ++hints_;
}

void PlayClock::stop() {
    // Once stopped_ is set, bank() would drop the last span.
    bank();
    stopped_ = true;
}

void PlayClock::restart_after_stop() {
    if (stopped_)
        start();
}

void PlayClock::hold(Hold reason, bool on) {
    bank();
    holds_ = on ? (holds_ | reason) : (holds_ & ~unsigned(reason));
}

PlayTally PlayClock::tally() const {
    const qint64 running_ms = running() ? now() - since_ : 0;
    return {banked_ms_ + running_ms, moves_, hints_};
}

} // namespace plumbrix
