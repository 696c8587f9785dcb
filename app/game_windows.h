// The windows the game opens over its own: help, keyboard shortcuts, About, the collection, the
// statistics, the scores and the challenges, each fitted to the game window's screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "ui/about_window.h"
#include "ui/challenge_dialog.h"
#include "ui/collection_view.h"
#include "ui/help_window.h"
#include "ui/scores_window.h"
#include "ui/shortcuts_window.h"
#include "ui/statistics_window.h"

namespace plumbrix {

// Makes each window when it is first needed, as a window of its own over `game` (the game
// window), and shows it fitted. The collection, statistics and challenges windows are modal to the
// game window and go when closed; the others are kept and shown again.
class GameWindows : public QObject {
  public:
    explicit GameWindows(QWidget* game);

    // Each window while it exists; null before it was first opened or once it went.
    ui::HelpWindow* help() const { return help_; }
    ui::ShortcutsWindow* shortcuts() const { return shortcuts_; }
    ui::AboutWindow* about() const { return about_; }
    ui::CollectionView* collection() const { return collection_; }
    ui::StatisticsWindow* statistics() const { return statistics_; }
    ui::ChallengeDialog* challenges() const { return challenges_; }
    ui::ScoresWindow* scores() const { return scores_; }

    // `keys` is asked when the help window is first made; its close button takes the focus.
    void show_help(const std::function<QList<ui::ShortcutGroup>()>& keys);
    void show_shortcuts(const QList<ui::ShortcutGroup>& groups);
    void show_about();
    // The collection of the solutions file's `lines`; `chosen` receives a record the player puts
    // on the board, with its number (1-based).
    void show_collection(const QStringList& lines,
                         std::function<void(int number, const QStringList& fields)> chosen);
    void show_statistics(PlayerStatistics stats, const QString& player);
    void show_scores(const ScoreBook& book); // an open window shows `book` instead
    void show_challenges(const ui::ChallengeOverview& overview, std::function<void(int)> start);
    // Brings `window` to the front when it is open; false when it is not.
    static bool raise(QWidget* window);

    // Shows `window` (a window of its own, made by the game window) at the size it asks for (its
    // sizeHint), or smaller where the free part of the game window's screen holds less, frame
    // included, centred over the game window and moved wholly onto that free part. A window
    // already shown is only raised.
    void show_fitted(QWidget* window);

  private:
    QWidget* game_;
    QPointer<ui::HelpWindow> help_;
    QPointer<ui::ShortcutsWindow> shortcuts_;
    QPointer<ui::AboutWindow> about_;
    QPointer<ui::CollectionView> collection_;
    QPointer<ui::StatisticsWindow> statistics_;
    QPointer<ui::ChallengeDialog> challenges_;
    QPointer<ui::ScoresWindow> scores_;
};

} // namespace plumbrix
