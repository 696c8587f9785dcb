// The game's other windows, made when first needed and fitted to the game window's screen.
#include "app/game_windows.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include "app/window_place.h"
#include "session/play_clock.h"

namespace plumbrix {

namespace {

// The terms the package states in its copyright file, in English there.
const char* const kTerms = QT_TRANSLATE_NOOP(
    "GameMenus", "Copyright 2026 Dravento\n"
                 "All rights reserved. No licence to copy, change or redistribute this program "
                 "has been granted yet.");

// A window that goes when closed and holds the game window until then.
void make_modal(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
}

} // namespace

GameWindows::GameWindows(QWidget* game) : QObject(game), game_(game) {}

void GameWindows::show_help(const std::function<QList<ui::ShortcutGroup>()>& keys) {
    if (!help_)
        help_ = new ui::HelpWindow(keys(), game_);
    show_fitted(help_);
    help_->close_button()->setFocus();
}

void GameWindows::show_shortcuts(const QList<ui::ShortcutGroup>& groups) {
    if (!shortcuts_)
        shortcuts_ = new ui::ShortcutsWindow(game_);
    shortcuts_->show_groups(groups);
    show_fitted(shortcuts_);
}

void GameWindows::show_about() {
    if (!about_)
        about_ = new ui::AboutWindow(QStringLiteral(PLUMBRIX_VERSION),
                                     QCoreApplication::translate("GameMenus", kTerms), game_);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void GameWindows::show_collection(
    const QStringList& lines, std::function<void(int number, const QStringList& fields)> chosen) {
    auto* window = new ui::CollectionView(lines, game_);
    make_modal(window);
    connect(window, &ui::CollectionView::record_chosen, this, std::move(chosen));
    collection_ = window;
    show_fitted(window);
}

void GameWindows::show_statistics(PlayerStatistics stats, const QString& player) {
    auto* window = new ui::StatisticsWindow(std::move(stats), player, game_);
    make_modal(window);
    statistics_ = window;
    show_fitted(window);
}

void GameWindows::show_scores(const ScoreBook& book) {
    if (scores_)
        scores_->show_book(book);
    else
        scores_ = new ui::ScoresWindow(book, play_time_text, game_);
    show_fitted(scores_);
}

void GameWindows::show_challenges(const ui::ChallengeOverview& overview,
                                  std::function<void(int)> start) {
    auto* window = new ui::ChallengeDialog(overview, std::move(start), game_);
    make_modal(window);
    challenges_ = window;
    window->show();
}

bool GameWindows::raise(QWidget* window) {
    if (!window)
        return false;
    window->raise();
    window->activateWindow();
    return true;
}

void GameWindows::show_fitted(QWidget* window) {
    if (!window->isVisible()) {
        // Before it is shown a window's frame is not known: the game window's own frame is the
        // best guess, the window system decorating both alike.
        window->setGeometry(placed_window_rect(window->sizeHint(), window_frame(*game_),
                                               game_->screen()->availableGeometry(),
                                               game_->frameGeometry()));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace plumbrix
