// The play clock on screen: time and moves in the status line, the pause with the cover over the
// board, and the clock held while the window is minimised or hidden.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "app/puzzle_game_form.h"
#include "storage/settings.h"
#include "ui/pause_cover.h"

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

void PuzzleGameForm::create_clock_controls() {
    clock_label_ = new QLabel(statusBar());
    // No name of its own: a screen reader reads the label's text, the time and the moves, and
    // hears each change of it.
    clock_label_->setAccessibleDescription(
        clock_words(QT_TRANSLATE_NOOP("GameClock", "Time and moves")));
    clock_label_->setContentsMargins(6, 0, 6, 0);
    statusBar()->addPermanentWidget(clock_label_);
    clock_timer_ = new QTimer(this);
    clock_timer_->setSingleShot(true);
    connect(clock_timer_, &QTimer::timeout, this, [this] { show_clock(); });

    pause_cover_ = new ui::PauseCover(scene_);
    scene_->place(pause_cover_, QRect(0, 0, client_width, client_height));
    //: Under "Paused" on the cover over the board; %1 is the pause key (Ctrl+P).
    pause_cover_->set_hint(
        clock_words(QT_TRANSLATE_NOOP("GameClock", "Press %1 or click to go on."))
            .arg(actions_.pause->shortcut().toString(QKeySequence::NativeText)));
    connect(pause_cover_, &ui::PauseCover::resume_requested, this, [this] { toggle_pause(); });
    // A player who does not want to be timed hides the clock; the times are kept all the same.
    actions_.clock->setChecked(load_settings(roster_.settings_path()).show_clock);
    connect(actions_.clock, &QAction::triggered, this, [this](bool shown) {
        const QString path = roster_.settings_path();
        GameSettings settings = load_settings(path);
        settings.show_clock = shown;
        QString error;
        if (!save_settings(path, settings, &error))
            //: %1 is the settings file, %2 the system's reason.
            show_message_centered(QCoreApplication::translate(
                                      "GameMessages", "Unable to save the settings:\r\n%1\r\n%2")
                                      .arg(path, error),
                                  MessageKind::Error);
        if (!shown)
            pass_status(solve_status_);
        show_clock();
    });
    connect(&session_, &GameSession::clock_changed, this, [this] { show_clock(); });
    const auto pass_solve_time = [this] { pass_status(solve_status_); };
    connect(&session_, &GameSession::step_applied, this, pass_solve_time);
    connect(&session_, &GameSession::mode_changed, this, pass_solve_time);
    connect(&session_, &GameSession::board_replaced, this, pass_solve_time);
    connect(&session_, &GameSession::mode_changed, this, [this](GameMode mode) {
        if (mode == GameMode::Paused)
            pause_cover_->cover();
        else
            pause_cover_->hide();
        actions_.pause->setChecked(mode == GameMode::Paused);
    });
    show_clock();
}

// Only the label's text changes each second, so a tick repaints that label alone.
void PuzzleGameForm::show_clock() {
    const GameMode mode = session_.mode();
    clock_label_->setVisible((mode == GameMode::Playing || mode == GameMode::Paused) &&
                             actions_.clock->isChecked());
    const PlayTally tally = session_.tally();
    clock_label_->setText(tally_text(tally));
    if (session_.clock_running()) // the next tick when the shown second ends
        clock_timer_->start(static_cast<int>(1000 - tally.time_ms % 1000) + 1);
    else
        clock_timer_->stop();
}

// The congratulation's second half: what the solve took, and the best it set, in the status line
// until the board changes.
void PuzzleGameForm::show_solve_time(const BoardCheck& check) {
    if (!actions_.clock->isChecked())
        return; // untimed play: no time, no moves, no best
    //: The status line after a solve: %1 is the time and the moves ("1:05 · 14 moves").
    QString text =
        clock_words(QT_TRANSLATE_NOOP("GameClock", "Solved in %1")).arg(tally_text(check.tally));
    if (!check.best.isEmpty())
        text += QStringLiteral(" \u00b7 ") + check.best;
    solve_status_ = text;
    say_in_status(text, 0);
}

QString PuzzleGameForm::clock_text() const {
    return clock_label_->isVisible() || !isVisible() ? clock_label_->text() : QString();
}

void PuzzleGameForm::toggle_pause() {
    if (!session_.allows(Command::Pause) || board().press_held())
        return;
    board().finish_animations(); // a glide ends where it was going, its check made
    session_.set_paused(session_.mode() != GameMode::Paused);
}

bool PuzzleGameForm::paused() const {
    return session_.mode() == GameMode::Paused;
}

void PuzzleGameForm::follow_visibility() {
    session_.set_window_hidden(!isVisible() || isMinimized());
}

void PuzzleGameForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        follow_visibility();
}

void PuzzleGameForm::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    follow_visibility();
}

} // namespace plumbrix
