// The game's main window: shows the game session (session/) with its controls and turns what the
// player does into the session's commands.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "app/accessibility.h"
#include "app/board_controller.h"
#include "app/game_commands.h"
#include "app/game_windows.h"
#include "app/messages.h"
#include "app/result_banner.h"
#include "app/status_line.h"
#include "model/move.h"
#include "session/board_keeper.h"
#include "session/challenge_progress.h"
#include "session/game_session.h"
#include "session/player_roster.h"
#include "session/slideshow.h"
#include "session/solve_result.h"
#include "storage/challenge_file.h"
#include "ui/board_view.h"
#include "ui/scene_scale.h"
#include "ui/side_panel.h"

namespace plumbrix {

namespace ui {
class PauseCover;
} // namespace ui

// Builds the game's parts and connects them: the session, the board controller, the side panel,
// the status line, the result banner, the commands with their menus, the windows the game opens
// and the accessibility bridge. The handlers that keep the names the game's design gives them
// hand the game's part to the session and do only the on-screen part themselves. The code is split
// by subject over puzzle_game_form*.cpp.
class PuzzleGameForm : public QMainWindow {
    GameSession session_; // the game being played: the board, its undo steps, the solve chain
    Slideshow slideshow_{session_};
    PlayerRoster roster_; // the players, the selected player's files, every data path
    BoardKeeper board_keeper_{session_}; // the selected player's board, kept between runs
    LastSolve last_solve_{session_};     // the solve just made, to share

  public:
    // `messages` receives every message to the player; null means real dialogs. `clock` gives the
    // local date and time (today's challenge, a solve's date); empty means the system's clock.
    explicit PuzzleGameForm(MessageSink* messages = nullptr, QWidget* parent = nullptr,
                            Clock clock = {});
    ~PuzzleGameForm() override;

    // `run` runs once, right after the window first shows its picture on the screen: the program
    // sets its icon there, so drawing the icon does not hold the window up. Null: nothing runs.
    void call_when_first_shown(std::function<void()> run) { on_first_shown_ = std::move(run); }

    // --- what the window shows ------------------------------------------------------------------
    GameSession& session() { return session_; }
    const GameSession& session() const { return session_; }
    Slideshow& slideshow() { return slideshow_; }
    const PlayerRoster& roster() const { return roster_; }
    const GameActions& actions() const { return actions_; }
    const MoveHistory& history() const { return session_.history(); }
    const HeldSolutions& held() const { return session_.held(); } // empty until a hint needed it
    int challenge_number() const { return session_.challenge_number(); } // 0 in the normal game
    // The board with its pieces, rings, keyboard cursor and corner guides.
    ui::BoardView& board() const { return board_control_->view(); }
    // The buttons, labels, selector and name box beside the board.
    ui::SidePanel& panel() const { return *panel_; }
    // The windows the game opens (help, collection, ...), each made when first opened.
    const GameWindows& windows() const { return *windows_; }
    // One checkable entry a player, in the selector's order, the selected player's checked.
    QList<QAction*> player_actions() { return commands_->player_actions(); }
    // The window shows the 1440 x 860 scene at one scale k; every control of the scene is placed
    // by its rect in scene coordinates, and mouse positions are brought back into them.
    QRect scene_rect_of(const QWidget* control) const; // where it was placed last
    const ui::SceneScale& scene_scale() const;
    // The status line under the board: the board's status, passing messages, the clock.
    StatusLine& status_line() const { return *status_line_; }
    // Shows `text` in the status line for `ms` milliseconds (0: until the status line passes it).
    void say_in_status(const QString& text, int ms) { status_line_->say(text, ms); }
    bool paused() const;
    // The height the menu bar and the status line take from the window above and below the scene.
    int chrome_height() const;

    // The move cycle between the session and the board view: every change of the board goes
    // through it.
    BoardController& board_control() { return *board_control_; }

    // --- commands: the actions, buttons and windows trigger these ------------------------------
    void NewGameButtonClick();
    void undo();
    void redo();
    void give_hint();       // lays a piece of a completion, or says why none is left
    void FlipButtonClick(); // mirrors the selected piece (puzzle_game_form_play.cpp)
    // Pauses the game, the board covered and the clock standing, or goes on
    // (puzzle_game_form_clock.cpp).
    void toggle_pause();
    void refresh_progress(); // the selected player's figures, from the solutions file

    // The slideshow, the record loader and the repair (puzzle_game_form_replay.cpp).
    void ShowSavedSolutionsButtonClick();
    void load_solution_record(const QStringList& record_fields);
    void FixButtonClick();

    // The windows the game opens (puzzle_game_form_windows.cpp).
    void open_collection(); // opens the selected player's collection
    // Puts record `number` (1-based) chosen in the collection on the board, as the slideshow's
    // loader does, without saving it again; a solved one is named as the saved solution it is,
    // not congratulated as just solved.
    void load_collection_record(const QStringList& record_fields, int number);
    // The statistics window: the selected player's files read as it opens.
    void show_statistics();

    // Challenges (puzzle_game_form_challenge.cpp).
    void open_challenges(); // opens the challenges window
    // Starts challenge `number` (1..series size): its given pieces laid and locked, the others in
    // the tray, or the board it was left with when it is the challenge kept. The normal game's
    // board is kept when this leaves it.
    void start_challenge(int number);
    // Back to the normal game's board; the challenge's board is kept for coming back.
    void leave_challenge();
    // With the challenge played solved: the next challenge of its level the player has not
    // solved, after it and round to the level's first; a message when every one is solved.
    void NextChallengeButtonClick();

    // The Scores window (puzzle_game_form_windows.cpp): the selected player's scores file, read
    // when it opens.
    void show_scores();

    // Players: the roster decides, the window shows (puzzle_game_form_players.cpp).
    void PlayerSelectComboBoxChange(int entry);
    void AddDeletePlayerButtonClick();
    // The name box closed unused (Esc, Cancel): the selector back on the selected player.
    void leave_name_box();

    // Help, the keyboard shortcuts and About (puzzle_game_form_windows.cpp).
    void show_help();
    void show_shortcuts(); // every action's keys, by menu, and the board's own keys
    // Those keys, grouped as the shortcuts window and the help list them.
    QList<ui::ShortcutGroup> shortcut_groups() { return commands_->shortcut_groups(); }
    void show_about();

    // The view (puzzle_game_form_window.cpp).
    void toggle_corner_guides(); // kept in the settings for the next start
    void toggle_full_screen();   // back to the maximised or normal window it was before

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;     // a minimised window holds the clock
    void closeEvent(QCloseEvent* event) override; // remembers the window's place, keeps the board
    bool eventFilter(QObject* watched, QEvent* event) override; // the window's first expose

  private:
    // --- building and wiring (puzzle_game_form.cpp and the files named) -------------------------
    void create_controls();
    ui::SceneArea* scene() const { return static_cast<ui::SceneArea*>(centralWidget()); }
    void connect_actions();             // each action triggers its command
    void choose_in_selector(int entry); // as the player chooses that entry in the selector
    void wire_board();                  // what the board view reports goes to the session
    void create_challenge_controls();   // the challenge line follows the player
    void create_keyboard_controls(QWidget* client); // the cursor, and the order Tab follows
    void FormCreate();
    void FormShow();
    void scene_rescaled();
    // Right after the first picture: the piece cursors (the pointer cannot be over a piece before
    // the window is on the screen), today's challenge in the status line, then on_first_shown_.
    void first_shown();
    // The window's first place: as remembered when that is on a screen now, else fitted to the
    // primary screen and centred there (puzzle_game_form_window.cpp).
    void place_window();
    void give_keys_to_the_game(); // the keyboard focus leaves the selector and the name box

    // --- the game on screen ---------------------------------------------------------------------
    // What a board check found, in the side panel and the status line; a solved board's messages
    // show once everything is written. (puzzle_game_form_rules.cpp)
    void show_check(const BoardCheck& check);
    const BoardState& state() const { return session_.state(); }
    void side_panel_follows(GameMode mode); // which controls the side panel shows in `mode`
    void refresh_progress_from(const QStringList& lines); // the file's lines, read already
    void show_board(); // the controls follow the board the session now holds, checked again
    void show_challenge_controls();
    // A passing message in the status line: today's challenge, or that it is solved and the streak.
    void show_daily_status();
    // The selected player's solved challenges, today's challenge and streak, read now.
    ChallengeProgress challenge_progress() const;
    void show_slideshow_look(bool with_date); // controls as they stand while a slideshow runs
    void run_slideshow();                     // the title pause is over: records follow
    // The first record is due: the player's board gives way (one step to undo).
    void take_board_for_slideshow();
    void end_slideshow(); // the controls as they stand in play
    void show_slideshow_record(const QStringList& record_fields, int index, int count);
    void create_pause_cover(); // the cover over the board while the game is paused
    void follow_visibility();  // the clock held while the window is hidden or minimised
    // A new solve's time and moves, and the best it set, in the status line until the next step.
    void show_solve_time(const BoardCheck& check);

    // --- players and messages -------------------------------------------------------------------
    // As titles and messages show it: the default player "Player" in the player's language.
    QString selected_player_name() const;
    // The selector shows the roster's players and selection; solves go to that player's files.
    void sync_player_selector();
    // The selected player's boards as they were left, or a new game; the boards of the player
    // before are kept for them.
    void follow_players_board();
    // "Error: file not found:" with the path, or why a refused name has no file; true when the
    // selected player's file is there.
    bool report_if_solutions_file_missing();
    void show_message_centered(const QString& text, MessageKind kind);
    void show_message(const QString& text);
    void show_roster_messages(const RosterMessages& messages); // centred over the window

    BoardController* board_control_ = nullptr;
    std::unique_ptr<ui::SidePanel> panel_;
    GameActions actions_;
    GameCommands* commands_ = nullptr; // the menus, the buttons' actions, what is enabled
    GameWindows* windows_ = nullptr;
    bool maximized_before_full_screen_ = false;
    MessageSink* messages_ = nullptr;
    std::function<void()> on_first_shown_;
    // Shown at all, its first picture coming (exposed), the picture shown and the cursors made.
    enum class Shown { Not, Once, Exposed, Painted } shown_ = Shown::Not;
    bool window_remembered_ = false;
    bool slideshow_picture_decoded_ = false; // OutputImage holds its picture
    bool slideshow_took_board_ = true;       // the slideshow running or last run showed a record
    StatusLine* status_line_ = nullptr;
    ResultBanner* banner_ = nullptr;
    AccessBridge* access_ = nullptr; // what screen readers hear
    ui::PauseCover* pause_cover_ = nullptr;
};

} // namespace plumbrix
