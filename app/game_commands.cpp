// Every command of the game as an action with its keys, held in the menu bar, triggered by the
// buttons too, and enabled as the game's mode and undo steps allow.
#include "app/game_commands.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <functional>

#include "ui/board_guides.h"
#include "ui/board_view.h"
#include "ui/side_panel.h"

namespace plumbrix {

namespace {

// `text` is marked with QT_TRANSLATE_NOOP in the context "GameActions" and named in the
// player's language here.
QAction* make_action(QWidget* window, const char* text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(QCoreApplication::translate("GameActions", text), window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// A text marked with QT_TRANSLATE_NOOP in the context "GameMenus", in the player's language.
QString menu_text(const char* text) {
    return QCoreApplication::translate("GameMenus", text);
}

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

GameActions make_game_actions(QMainWindow* window) {
    GameActions a;
    a.new_game = make_action(window, QT_TRANSLATE_NOOP("GameActions", "New game"),
                             {QKeySequence(Qt::CTRL | Qt::Key_N)});
    a.restart_challenge =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Restart challenge"), {});
    a.next_challenge = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Next challenge"),
                                   {QKeySequence(Qt::Key_N)});
    a.undo = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Undo"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    a.redo = make_action(
        window, QT_TRANSLATE_NOOP("GameActions", "Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.hint =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Hint"), {QKeySequence(Qt::Key_H)});
    a.flip = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Flip"), {});
    a.show_saved_solutions =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Show saved solutions"), {});
    a.collection = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Collection"),
                               {QKeySequence(Qt::Key_G)});
    a.statistics = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Statistics\u2026"), {});
    a.challenges = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Challenges\u2026"), {});
    a.scores = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Scores\u2026"),
                           {QKeySequence(Qt::CTRL | Qt::Key_I)});
    a.leave_challenge =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Leave challenge"), {});
    a.quit = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Quit"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    a.help = make_action(window, QT_TRANSLATE_NOOP("GameActions", "How to play"),
                         {QKeySequence(Qt::Key_F1)});
    a.shortcuts = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Keyboard shortcuts"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Question)});
    a.about =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "About Plumbrix Puzzle No. 5280"), {});
    a.corner_points = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Corner points"),
                                  {QKeySequence(Qt::Key_C)});
    a.diagnostics = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Diagnostic line"),
                                {QKeySequence(Qt::Key_D)});
    a.full_screen = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Full screen"),
                                {QKeySequence(Qt::Key_F11)});
    a.pause = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Pause"),
                          {QKeySequence(Qt::CTRL | Qt::Key_P)});
    a.pause->setCheckable(true);
    a.copy_result = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Copy result"), {});
    a.clock = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Clock"), {});
    for (QAction* shown : {a.corner_points, a.diagnostics, a.full_screen, a.clock})
        shown->setCheckable(true);
    a.add_player = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Add player\u2026"), {});
    a.delete_player =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Delete player\u2026"), {});
    // The slideshow's keys: enabled in a slideshow alone, so the board keeps them in play.
    a.pause_slideshow = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Pause slideshow"),
                                    {QKeySequence(Qt::Key_Escape)});
    a.resume_slideshow =
        make_action(window, QT_TRANSLATE_NOOP("GameActions", "Pause or resume slideshow"),
                    {QKeySequence(Qt::Key_Space)});
    a.previous_record = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Previous solution"),
                                    {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    a.next_record = make_action(window, QT_TRANSLATE_NOOP("GameActions", "Next solution"),
                                {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});

    // D works with any modifier keys held too (Shift+D, Ctrl+D, Alt+D, ...), where no other
    // command has the combination; the menus and the list of keys name plain D.
    const QList<QAction*> taken = window->actions();
    QList<QKeySequence> modified_d;
    for (int held = 1; held < 16; ++held) { // each set of Shift, Ctrl, Alt and Meta
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, held & 1);
        modifiers.setFlag(Qt::ControlModifier, held & 2);
        modifiers.setFlag(Qt::AltModifier, held & 4);
        modifiers.setFlag(Qt::MetaModifier, held & 8);
        const QKeySequence key(QKeyCombination(modifiers, Qt::Key_D));
        if (std::none_of(taken.begin(), taken.end(),
                         [&key](const QAction* other) { return other->shortcuts().contains(key); }))
            modified_d << key;
    }
    auto* any_d = new QShortcut(window);
    any_d->setKeys(modified_d);
    QObject::connect(any_d, &QShortcut::activated, a.diagnostics, &QAction::trigger);
    return a;
}

GameCommands::GameCommands(QMainWindow* window, const GameActions& actions, GameSession& session,
                           const PlayerRoster& roster, const LastSolve& last_solve,
                           ui::SidePanel& panel, ui::BoardView& board)
    : QObject(window), window_(window), actions_(actions), session_(session), roster_(roster),
      last_solve_(last_solve), panel_(panel) {
    const GameActions& a = actions_;
    // A button is one more way to trigger its action.
    for (const auto& [button, action] : button_actions())
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);

    // The menus' titles show at once; their entries are made as a menu is first about to show
    // (or its keys are listed), which keeps them out of the start-up's time.
    QMenuBar* bar = window->menuBar();
    const auto add_menu = [this, bar](const char* title, std::function<void(QMenu*)> fill) {
        QMenu* menu = bar->addMenu(QCoreApplication::translate("GameMenus", title));
        unfilled_.append({menu, fill});
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            for (qsizetype i = 0; i < unfilled_.size(); ++i)
                if (unfilled_[i].first == menu)
                    unfilled_.takeAt(i).second(menu);
        });
        return menu;
    };
    add_menu(QT_TRANSLATE_NOOP("GameMenus", "&Game"), [a](QMenu* game) {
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
    });
    add_menu(QT_TRANSLATE_NOOP("GameMenus", "&View"), [a](QMenu* view) {
        view->addActions({a.corner_points, a.diagnostics, a.clock});
        view->addSeparator();
        view->addAction(a.full_screen);
    });
    players_menu_ = add_menu(QT_TRANSLATE_NOOP("GameMenus", "&Players"), [this, a](QMenu* players) {
        player_group_ = new QActionGroup(this);
        player_group_->setExclusive(true);
        players->addSeparator();
        players->addActions({a.add_player, a.delete_player});
        refresh_players_menu();
        update();
    });
    add_menu(QT_TRANSLATE_NOOP("GameMenus", "&Help"), [a](QMenu* help) {
        help->addActions({a.help, a.shortcuts});
        help->addSeparator();
        help->addAction(a.about);
    });

    check_while_shown(a.corner_points, board.guides());
    check_while_shown(a.diagnostics, panel_.DebugLabel);
    new Follower(window, {QEvent::WindowStateChange},
                 [this, window] { actions_.full_screen->setChecked(window->isFullScreen()); });

    // The selector's entries change when the players do, and its choice when a player is chosen.
    ui::PlayerSelector* selector = panel_.PlayerSelectComboBox;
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
    panel_.AddDeletePlayerButton->setToolTip(QCoreApplication::translate(
        "GameMenus", "Add or delete the player named in the box (Enter)"));
    panel_.CancelNameButton->setToolTip(QCoreApplication::translate(
        "GameMenus", "Back to the selected player without a change (Esc)"));

    // The actions follow the mode, the undo steps, the selection and what a check found (a solved
    // challenge offers the next one, and a changed one no more).
    connect(&session_, &GameSession::mode_changed, this, [this] { update(); });
    connect(&session_, &GameSession::history_changed, this, [this] { update(); });
    connect(&session_, &GameSession::board_checked, this, [this] { update(); });
    connect(&board, &ui::BoardView::piece_selected, this, [this] { update(); }); // Flip can mirror
    connect(&last_solve_, &LastSolve::changed, this, [this] { update(); });
    update();
}

QList<std::pair<QAbstractButton*, QAction*>> GameCommands::button_actions() const {
    const GameActions& a = actions_;
    return {
        {panel_.NewGameButton, a.new_game},
        {panel_.UndoButton, a.undo},
        {panel_.RedoButton, a.redo},
        {panel_.HintButton, a.hint},
        {panel_.FlipButton, a.flip},
        {panel_.ShowSavedSolutionsButton, a.show_saved_solutions},
        {panel_.CollectionButton, a.collection},
        {panel_.ChallengesButton, a.challenges},
        {panel_.LeaveChallengeButton, a.leave_challenge},
        {panel_.NextChallengeButton, a.next_challenge},
        {panel_.HelpButton, a.help},
    };
}

void GameCommands::update() {
    const GameActions& a = actions_;
    const auto allow = [this](QAction* action, Command command, bool also = true) {
        action->setEnabled(session_.allows(command) && also);
    };
    allow(a.new_game, Command::NewGame);
    allow(a.undo, Command::Undo, session_.history().can_undo());
    allow(a.redo, Command::Redo, session_.history().can_redo());
    allow(a.hint, Command::Hint, !session_.shows_solved()); // a solved board has nothing to hint
    allow(a.pause, Command::Pause);
    allow(a.copy_result, Command::ToggleView, last_solve_.result().has_value());
    allow(a.flip, Command::MovePiece,
          session_.state().selected_piece != 0); // it mirrors the selected one
    allow(a.show_saved_solutions, Command::ToggleSlideshow);
    allow(a.collection, Command::OpenCollection);
    // A window that only shows, as help does.
    allow(a.statistics, Command::ToggleView);
    allow(a.challenges, Command::OpenChallenges);
    allow(a.restart_challenge, Command::NewGame, session_.challenge_number() != 0);
    allow(a.next_challenge, Command::NewGame,
          session_.challenge_number() != 0 && session_.shows_solved());
    panel_.NextChallengeButton->setVisible(a.next_challenge->isEnabled());
    allow(a.leave_challenge, Command::NewGame, session_.challenge_number() != 0);
    // Leaving is never refused, as the window's close button never is.
    a.quit->setEnabled(true);
    for (QAction* view : {a.help, a.shortcuts, a.about, a.corner_points, a.diagnostics,
                          a.full_screen, a.scores, a.clock})
        allow(view, Command::ToggleView);
    for (QAction* player : {a.add_player, a.delete_player})
        allow(player, Command::ChangePlayer);
    if (player_group_)
        player_group_->setEnabled(session_.allows(Command::ChangePlayer));
    allow(a.pause_slideshow, Command::PauseSlideshow);
    allow(a.resume_slideshow, Command::PauseSlideshow);
    allow(a.previous_record, Command::StepSlideshow);
    allow(a.next_record, Command::StepSlideshow);
    // The undo and redo buttons are greyed with their actions; the others come and go with the
    // mode and stay enabled, as the player has always seen them.
    panel_.UndoButton->setEnabled(a.undo->isEnabled());
    panel_.RedoButton->setEnabled(a.redo->isEnabled());
}

void GameCommands::fill_menus() {
    while (!unfilled_.isEmpty()) {
        auto [menu, fill] = unfilled_.takeFirst();
        fill(menu);
    }
}

QList<QAction*> GameCommands::player_actions() {
    fill_menus();
    return player_group_->actions();
}

void GameCommands::refresh_players_menu() {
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
                emit player_chosen(selector_entry);
                refresh_players_menu(); // a refused choice leaves the player checked as before
            });
            players_menu_->insertAction(before, entry);
            entries << entry;
        }
    }
    if (roster_.selected() >= 0 && roster_.selected() < entries.size())
        entries[roster_.selected()]->setChecked(true);
}

QList<ui::ShortcutGroup> GameCommands::shortcut_groups() {
    fill_menus();
    QList<ui::ShortcutGroup> groups;
    for (const QAction* action : window_->menuBar()->actions())
        if (action->menu())
            add_groups(action->menu(), groups);
    ui::ShortcutGroup board{QCoreApplication::translate("GameMenus", "On the board"), {}};
    for (const ui::BoardKey& key : ui::board_keys())
        board.rows.append({key.text, key.keys});
    groups.append(board);
    return groups;
}

} // namespace plumbrix
