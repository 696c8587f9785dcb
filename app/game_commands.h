// Every command of the game as an action with its keys, the menu bar that holds them, the players
// menu, the buttons that trigger them, and the one place that enables them.
#pragma once

#include <QList>
#include <QObject>
#include <utility>

#include "session/game_session.h"
#include "session/player_roster.h"
#include "session/solve_result.h"
#include "ui/shortcuts_window.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace plumbrix {

namespace ui {
class BoardView;
class SidePanel;
} // namespace ui

// Every command of the game; the menus, the buttons and the keys trigger these.
struct GameActions {
    QAction* new_game = nullptr;
    QAction* restart_challenge = nullptr; // New game inside a challenge, by its own name
    QAction* next_challenge = nullptr;    // the level's next unsolved one, once this one is solved
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* hint = nullptr;
    QAction* flip = nullptr;
    QAction* show_saved_solutions = nullptr;
    QAction* collection = nullptr;
    QAction* statistics = nullptr; // the selected player's figures as charts
    QAction* challenges = nullptr;
    QAction* scores = nullptr; // the selected player's best times
    QAction* leave_challenge = nullptr;
    QAction* quit = nullptr; // closes the window as its close button does
    QAction* help = nullptr;
    QAction* shortcuts = nullptr; // the window listing every key
    QAction* about = nullptr;
    QAction* corner_points = nullptr; // checked while the guides show
    QAction* diagnostics = nullptr;   // checked while the diagnostic line shows
    QAction* full_screen = nullptr;   // checked while the window fills the screen
    QAction* add_player = nullptr;    // as "Add new player" in the selector
    QAction* delete_player = nullptr; // as "Delete player" in the selector
    QAction* pause_slideshow = nullptr;
    QAction* resume_slideshow = nullptr;
    QAction* previous_record = nullptr;
    QAction* next_record = nullptr;
    QAction* pause = nullptr;       // checked while the game is paused
    QAction* copy_result = nullptr; // the solve just made, as a line on the clipboard
    QAction* clock = nullptr;       // checked while the time and moves show
    QList<QAction*> all() const {
        return {new_game,
                restart_challenge,
                next_challenge,
                undo,
                redo,
                hint,
                flip,
                show_saved_solutions,
                collection,
                statistics,
                challenges,
                scores,
                leave_challenge,
                quit,
                help,
                shortcuts,
                about,
                corner_points,
                diagnostics,
                full_screen,
                add_player,
                delete_player,
                pause_slideshow,
                resume_slideshow,
                previous_record,
                next_record,
                pause,
                copy_result,
                clock};
    }
};

// Makes every action in `window`, whose keys work from then on; nothing is triggered by them yet.
GameActions make_game_actions(QMainWindow* window);

// The menu bar of `window` with `actions` in their menus, the players menu following the
// selector, the side panel's buttons triggering their actions (their tooltips naming the keys),
// and every action enabled as the session's mode and undo steps allow. Every object given must
// outlive it. A menu's entries are made when it is first about to show.
class GameCommands : public QObject {
    Q_OBJECT

  public:
    GameCommands(QMainWindow* window, const GameActions& actions, GameSession& session,
                 const PlayerRoster& roster, const LastSolve& last_solve, ui::SidePanel& panel,
                 ui::BoardView& board);

    // One checkable entry a player, in the selector's order, the selected player's checked.
    QList<QAction*> player_actions();
    // Every action's keys, by menu, and the board's own keys: as the shortcuts window and the
    // help list them.
    QList<ui::ShortcutGroup> shortcut_groups();
    // Enables each action as the mode and the undo steps allow; the undo and redo buttons and
    // the next challenge button follow their actions.
    void update();

  signals:
    // A player chosen in the players menu: `entry` is the player's entry in the selector.
    void player_chosen(int entry);

  private:
    // Each button of the side panel with the action it triggers.
    QList<std::pair<QAbstractButton*, QAction*>> button_actions() const;
    void fill_menus(); // every menu's entries, for those that never showed
    void refresh_players_menu();

    QMainWindow* window_;
    const GameActions& actions_;
    GameSession& session_;
    const PlayerRoster& roster_;
    const LastSolve& last_solve_; // Copy result is offered while it holds a solve
    ui::SidePanel& panel_;
    QList<std::pair<QMenu*, std::function<void(QMenu*)>>> unfilled_; // menus never shown yet
    QMenu* players_menu_ = nullptr;
    QActionGroup* player_group_ = nullptr; // made with the players menu's entries
};

} // namespace plumbrix
