// Shared set-up of the game window tests: private folders, the window, mouse helpers, a solution.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/puzzle_game_form.h"
#include "model/canonical.h"
#include "model/geometry.h"

class QMenu;

namespace plumbrix::testing {

// One real solution in its canonical form (piece 8 is the one mirrored piece), and a stored date.
extern const QString kKnownCode;
extern const QString kKnownDate;
QString known_record(const QString& date = kKnownDate); // the code, ";", the date in quotes
SolutionState known_solution();

// A game window of its own, started in a fresh data home (XDG_DATA_HOME) and a fresh working
// folder, so start-up, saving and "fixed.txt" never touch the player's data or the source tree.
// The previous working folder and data home come back when the fixture goes. With `clock`, the
// window (and every restart of it) takes its local date and time from it.
class GameFixture {
  public:
    explicit GameFixture(Clock clock = {});
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    PuzzleGameForm& form() { return *form_; }
    // Closes the window and starts a new one on the same folders, as a restart of the game.
    PuzzleGameForm& restart();

    QString data_home() const { return data_home_.path(); }
    QString data_folder() const; // <data home>/Dravento/Plumbrix_Puzzle_No_5280/
    QString work_folder() const { return work_.path(); }

    RecordingMessageSink messages; // every message the window gave, in order

  private:
    void start();

    QTemporaryDir data_home_;
    QTemporaryDir work_;
    QByteArray old_data_home_;
    bool had_data_home_ = false;
    QString old_working_folder_;
    Clock clock_;
    std::unique_ptr<PuzzleGameForm> form_;
};

// Files.
QByteArray file_bytes(const QString& path); // empty when missing
QStringList file_lines(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);
// The default player's scores file with one solve more than a table keeps in each of `tables`
// ("free", "level 2"), dated 2026-12-17 13:40.
void write_full_scores(const GameFixture& fixture, const QStringList& tables);

// One of the game's other windows opened by its command and returned once shown: "help",
// "challenges", "collection", "scores", "statistics" or "shortcuts". Null if it did not open.
QWidget* open_window(PuzzleGameForm& form, const QString& which);

// What the window shows, read where it shows it: a test names what it reads, and a control renamed
// is renamed here alone.
QString status_text(const PuzzleGameForm& form); // the status line under the board
QString clock_text(const PuzzleGameForm& form);  // "1:23 · 17 moves"; empty while not shown
QString banner_text(const PuzzleGameForm& form); // the congratulation or slideshow caption
bool banner_shown(const PuzzleGameForm& form);
QString date_text(const PuzzleGameForm& form); // the date under the banner
bool date_shown(const PuzzleGameForm& form);
QString diagnostic_text(const PuzzleGameForm& form); // the diagnostic line
bool diagnostic_shown(const PuzzleGameForm& form);
QString progress_text(const PuzzleGameForm& form);  // the player's share of the solutions
QString challenge_text(const PuzzleGameForm& form); // "Challenge 42 · level 1" beside the board
bool name_box_shown(const PuzzleGameForm& form);
QString typed_name(const PuzzleGameForm& form);    // the name box's text
QString selector_text(const PuzzleGameForm& form); // the player selector's entry shown
int selector_entry(const PuzzleGameForm& form);    // and its index

// Every menu of the menu bar, each with its entries as when it is first about to show.
QList<QMenu*> filled_menus(PuzzleGameForm& form);

// The selector entry chosen as the player does it (the change handler runs).
void choose_entry(PuzzleGameForm& form, int entry);
// "Add new player" (entry 0) or "Delete player" (entry 1) chosen, the name typed, the button
// pressed.
void add_player(PuzzleGameForm& form, const QString& name);
void delete_player(PuzzleGameForm& form, const QString& name);

// Points of the game are in scene coordinates (1440 x 860, the window's client coordinates when
// it shows the scene at k = 1); the helpers below bring them to where the window shows them.

// The screen position of a point given in scene coordinates.
QPoint global_at(PuzzleGameForm& form, QPoint client);

// Mouse on the piece controls, through real mouse events; `local` counts the piece's 200 x 200
// game pixels. A press is always followed by a release before the next press.
void press_piece(PuzzleGameForm& form, int p, QPoint local,
                 Qt::MouseButton button = Qt::LeftButton);
void move_pointer(PuzzleGameForm& form, int p, QPoint global); // with the left button held
void release_piece(PuzzleGameForm& form, int p, Qt::MouseButton button = Qt::LeftButton);
// Press at the centre of piece p, carry it in a few moves so that its control's top-left ends at
// `left_top`, and release.
void drag_piece_to(PuzzleGameForm& form, int p, QPoint left_top);
// A press this far from a piece's centre lands on its dark ring (which reaches about 67 px), beyond
// the 50 px within which a press moves the piece: it turns the piece.
inline constexpr int kRimPress = 58;

// Press on the rim of piece p and drag the pointer round its centre so that the piece turns by
// `degrees` (clockwise positive, |degrees| <= 180), then release. Works on mirrored pieces too.
void turn_by_rim(PuzzleGameForm& form, int p, int degrees);

// Mouse on the window itself: Qt gives the event to the control under the pointer, as it does for
// the player. Points in scene coordinates.
void press_window(PuzzleGameForm& form, QPoint client, Qt::MouseButton button = Qt::LeftButton);
void move_window(PuzzleGameForm& form, QPoint client); // with the buttons pressed so far held
void release_window(PuzzleGameForm& form, QPoint client, Qt::MouseButton button = Qt::LeftButton);

// Ticks of the running glide or turn until it stops; the number of ticks. One still running
// after 100 ticks fails the test with where the pieces stand.
int run_glide(PuzzleGameForm& form);
int run_turn(PuzzleGameForm& form);
void run_animations(PuzzleGameForm& form); // the glide, then the turn
// Makes `window` the active one, as it is for a player who types into it.
void activate(QWidget& window);
// One key as the player presses it into the active window, then every animation it started runs
// to its end.
void key(PuzzleGameForm& form, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Piece p dragged into slot s and, unless `degrees` is 0, turned by its rim, each animation run
// to its end. Precondition: piece p not mirrored, |degrees| <= 180.
void place_by_mouse(PuzzleGameForm& form, int p, int s, int degrees = 0);

// Lays piece p into slot s with the given angle and mirror flag as a hint lays a piece: one move
// of the game, the glide run to its end, the board checked. Precondition: p 1..13, s 1..13,
// slot s empty.
void lay_piece(PuzzleGameForm& form, int p, int s, int angle, bool flipped);
// lay_piece for pieces 1..13 in order.
void lay_solution(PuzzleGameForm& form, const SolutionState& solution);

// How every piece lies, on screen and in the state; the two must agree once animations end.
struct Lie {
    PerPiece<int> slot{};
    PerPiece<int> angle{};
    PerPiece<bool> flipped{};
    PerPiece<QPoint> shown{};
    bool operator==(const Lie&) const = default;
};
// A control that stands elsewhere than its piece's place in the state shows as (-1, -1).
Lie lie_of(const PuzzleGameForm& form);

// The congratulation a solved board shows.
inline const QString kCongratulation =
    QStringLiteral("Congratulations. You have solved the puzzle.");

// Left/top of slot s and of piece p's tray place, and the centre of slot s, as points.
inline QPoint slot_at(int s) {
    return {slot_position(s).x, slot_position(s).y};
}
inline QPoint tray_at(int p) {
    return {tray_position(p).x, tray_position(p).y};
}
inline QPoint centre_of(int s) {
    return {slot_centre(s).x, slot_centre(s).y};
}

} // namespace plumbrix::testing
