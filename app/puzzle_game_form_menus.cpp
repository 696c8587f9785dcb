// The menu bar with every command, the windows it opens (the keyboard shortcuts, About), full
// screen, and the buttons' tooltips, which name the keys of their actions.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <functional>

#include "app/puzzle_game_form.h"
#include "ui/board_guides.h"

namespace plumbrix {

namespace {

// A text marked with QT_TRANSLATE_NOOP in the context "GameMenus", in the player's language.
QString menu_text(const char* text) {
    return QCoreApplication::translate("GameMenus", text);
}

// The terms the package states in its copyright file, in English there.
const char* const kTerms = QT_TRANSLATE_NOOP(
    "GameMenus", "Copyright 2026 Dravento\n"
                 "All rights reserved. No licence to copy, change or redistribute this program "
                 "has been granted yet.");

// Runs `follow` after `watched` received an event of one of `types`, whichever code caused it.
class Follower : public QObject {
  public:
    Follower(QObject* watched, QList<QEvent::Type> types, std::function<void()> follow)
        : QObject(watched), types_(std::move(types)), follow_(std::move(follow)) {
        watched->installEventFilter(this);
        follow_();
    }

  protected:
    // Both events are sent once the change is made.
    bool eventFilter(QObject*, QEvent* event) override {
        if (types_.contains(event->type()))
            follow_();
        return false;
    }

  private:
    QList<QEvent::Type> types_;
    std::function<void()> follow_;
};

// A checkable action that stays checked while `control` is shown, however it came to show.
void check_while_shown(QAction* action, QWidget* control) {
    new Follower(control, {QEvent::ShowToParent, QEvent::HideToParent},
                 [action, control] { action->setChecked(!control->isHidden()); });
}

// "Undo (Ctrl+Z)" for a button whose action has keys; else what the button does.
QString tooltip_of(const QAction* action, const QString& what) {
    if (action->shortcuts().isEmpty())
        return what;
    //: A button's tooltip: what the button does (%1), then the keys of its action (%2).
    return QCoreApplication::translate("GameMenus", "%1 (%2)")
        .arg(action->text(), ui::keys_text(action->shortcuts()));
}

QString without_mnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Every action of `menu` that has keys, by the menu's title; a submenu makes a group of its own.
void add_groups(const QMenu* menu, QList<ui::ShortcutGroup>& groups) {
    ui::ShortcutGroup group{without_mnemonic(menu->title()), {}};
    QList<const QMenu*> submenus;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            submenus << action->menu();
        else if (!action->shortcuts().isEmpty())
            group.rows.append({without_mnemonic(action->text()), action->shortcuts()});
    }
    if (!group.rows.isEmpty())
        groups.append(group);
    for (const QMenu* submenu : submenus)
        add_groups(submenu, groups);
}

} // namespace

void PuzzleGameForm::create_menus() {
    const GameActions& a = actions_;
    QMenuBar* bar = menuBar();

    QMenu* game = bar->addMenu(QCoreApplication::translate("GameMenus", "&Game"));
    game->addActions({a.new_game, a.restart_challenge, a.next_challenge, a.leave_challenge});
    game->addSeparator();
    game->addActions({a.undo, a.redo, a.hint, a.flip, a.pause, a.copy_result});
    game->addSeparator();
    game->addActions({a.challenges, a.show_saved_solutions});
    QMenu* slideshow = game->addMenu(QCoreApplication::translate("GameMenus", "Slideshow"));
    slideshow->addActions(
        {a.pause_slideshow, a.resume_slideshow, a.previous_record, a.next_record});
    game->addActions({a.collection, a.scores, a.statistics});
    game->addSeparator();
    game->addAction(a.quit);

    QMenu* view = bar->addMenu(QCoreApplication::translate("GameMenus", "&View"));
    view->addActions({a.corner_points, a.diagnostics, a.clock});
    view->addSeparator();
    view->addAction(a.full_screen);

    players_menu_ = bar->addMenu(QCoreApplication::translate("GameMenus", "&Players"));
    player_group_ = new QActionGroup(this);
    player_group_->setExclusive(true);
    players_menu_->addSeparator();
    players_menu_->addActions({a.add_player, a.delete_player});

    QMenu* help = bar->addMenu(QCoreApplication::translate("GameMenus", "&Help"));
    help->addActions({a.help, a.shortcuts});
    help->addSeparator();
    help->addAction(a.about);

    check_while_shown(a.corner_points, board().guides());
    check_while_shown(a.diagnostics, panel_->DebugLabel);
    new Follower(this, {QEvent::WindowStateChange},
                 [this] { actions_.full_screen->setChecked(isFullScreen()); });

    // The selector's entries change when the players do, and its choice when a player is chosen.
    ui::PlayerSelector* selector = panel_->PlayerSelectComboBox;
    QAbstractItemModel* entries = selector->model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, [this] { refresh_players_menu(); });
    connect(entries, &QAbstractItemModel::rowsRemoved, this, [this] { refresh_players_menu(); });
    connect(entries, &QAbstractItemModel::modelReset, this, [this] { refresh_players_menu(); });
    connect(selector, &QComboBox::currentIndexChanged, this, [this] { refresh_players_menu(); });
    // Connected after the window's own handler of a choice, so the roster has chosen already.
    connect(selector, &QComboBox::activated, this, [this] { refresh_players_menu(); });

    // A key given to an action later shows in its button's tooltip at once.
    const QMap<QAction*, const char*> what = {
        {a.flip, QT_TRANSLATE_NOOP("GameMenus", "Mirror the selected piece")},
        {a.show_saved_solutions,
         QT_TRANSLATE_NOOP("GameMenus",
                           "Show your saved solutions one after another, or stop the slideshow")},
        {a.challenges,
         QT_TRANSLATE_NOOP("GameMenus", "Choose a challenge: a board with some pieces given")},
        {a.leave_challenge,
         QT_TRANSLATE_NOOP("GameMenus", "Back to your own game; the challenge waits for you")},
        {a.next_challenge,
         QT_TRANSLATE_NOOP("GameMenus", "The next challenge of this level you have not solved")},
    };
    for (const auto& [button, action] : button_actions()) {
        const char* described = what.value(action);
        const auto follow = [button, action, described] {
            button->setToolTip(
                tooltip_of(action, described ? menu_text(described) : action->text()));
        };
        follow();
        connect(action, &QAction::changed, button, follow);
    }
    panel_->AddDeletePlayerButton->setToolTip(QCoreApplication::translate(
        "GameMenus", "Add or delete the player named in the box (Enter)"));
    panel_->CancelNameButton->setToolTip(QCoreApplication::translate(
        "GameMenus", "Back to the selected player without a change (Esc)"));
}

QList<QAction*> PuzzleGameForm::player_actions() const {
    return player_group_ ? player_group_->actions() : QList<QAction*>{};
}

void PuzzleGameForm::refresh_players_menu() {
    if (!player_group_)
        return;
    const QStringList players = roster_.players();
    QList<QAction*> entries = player_group_->actions();
    bool same = entries.size() == players.size();
    for (qsizetype i = 0; same && i < players.size(); ++i)
        same = entries[i]->data().toString() == players[i];
    if (!same) {
        // Later: the entry chosen may be the one whose choice made the players change.
        for (QAction* old : entries) {
            player_group_->removeAction(old);
            players_menu_->removeAction(old);
            old->deleteLater();
        }
        entries.clear();
        QAction* before = players_menu_->actions().value(0);
        for (qsizetype i = 0; i < players.size(); ++i) {
            // An & in a name is shown, not taken for a menu key.
            QString text = players[i];
            auto* entry =
                new QAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")), player_group_);
            entry->setData(players[i]);
            entry->setCheckable(true);
            const int selector_entry = ui::PlayerSelector::kDefaultPlayerEntry + int(i);
            connect(entry, &QAction::triggered, this, [this, selector_entry] {
                choose_in_selector(selector_entry);
                refresh_players_menu(); // a refused choice leaves the player checked as before
            });
            players_menu_->insertAction(before, entry);
            entries << entry;
        }
    }
    if (roster_.selected() >= 0 && roster_.selected() < entries.size())
        entries[roster_.selected()]->setChecked(true);
}

void PuzzleGameForm::choose_in_selector(int entry) {
    panel_->PlayerSelectComboBox->setCurrentIndex(entry);
    PlayerSelectComboBoxChange(entry);
}

void PuzzleGameForm::toggle_full_screen() {
    if (isFullScreen()) {
        if (maximized_before_full_screen_)
            showMaximized();
        else
            showNormal();
        return;
    }
    maximized_before_full_screen_ = isMaximized();
    showFullScreen();
}

QList<ui::ShortcutGroup> PuzzleGameForm::shortcut_groups() const {
    QList<ui::ShortcutGroup> groups;
    for (const QAction* action : menuBar()->actions())
        if (action->menu())
            add_groups(action->menu(), groups);
    ui::ShortcutGroup board{QCoreApplication::translate("GameMenus", "On the board"), {}};
    for (const ui::BoardKey& key : ui::board_keys())
        board.rows.append({key.text, key.keys});
    groups.append(board);
    return groups;
}

void PuzzleGameForm::show_shortcuts() {
    if (!shortcuts_window_)
        shortcuts_window_ = new ui::ShortcutsWindow(this);
    shortcuts_window_->show_groups(shortcut_groups());
    show_fitted(shortcuts_window_);
}

void PuzzleGameForm::show_about() {
    if (!about_window_)
        about_window_ =
            new ui::AboutWindow(QStringLiteral(PLUMBRIX_VERSION), menu_text(kTerms), this);
    about_window_->show();
    about_window_->raise();
    about_window_->activateWindow();
}

} // namespace plumbrix
