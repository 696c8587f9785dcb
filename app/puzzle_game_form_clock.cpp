// The play clock's window side: a solve's time for the status line, the pause with the cover over
// the board, and the clock held while the window is minimised or hidden.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "app/puzzle_game_form.h"
#include "app/status_line.h"
#include "storage/settings.h"
#include "ui/pause_cover.h"

namespace plumbrix {

namespace {

// The clock's texts, in the player's language.
QString clock_words(const char* text, int n = -1) {
    return QCoreApplication::translate("GameClock", text, nullptr, n);
}

} // namespace

void PuzzleGameForm::create_pause_cover() {
    pause_cover_ = new ui::PauseCover(scene());
    scene()->place(pause_cover_, QRect(0, 0, client_width, client_height));
    //: Under "Paused" on the cover over the board; %1 is the pause key (Ctrl+P).
    pause_cover_->set_hint(
        clock_words(QT_TRANSLATE_NOOP("GameClock", "Press %1 or click to go on."))
            .arg(actions_.pause->shortcut().toString(QKeySequence::NativeText)));
    connect(pause_cover_, &ui::PauseCover::resume_requested, this, [this] { toggle_pause(); });
    // A player who does not want to be timed hides the clock; the times are kept all the same.
    actions_.clock->setChecked(load_settings(roster_.settings_path()).show_clock);
    status_line_->set_clock_shown(actions_.clock->isChecked());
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
        status_line_->set_clock_shown(shown);
    });
    connect(&session_, &GameSession::mode_changed, this, [this](GameMode mode) {
        if (mode == GameMode::Paused)
            pause_cover_->cover();
        else
            pause_cover_->hide();
        actions_.pause->setChecked(mode == GameMode::Paused);
    });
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
    status_line_->show_solve_time(text);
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
