// Shared set-up of the game window tests: private folders, the window, mouse helpers, a solution.
#include "game_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cmath>

#include "storage/scores_file.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"
#include "ui/challenge_dialog.h"
#include "ui/collection_view.h"
#include "ui/help_window.h"
#include "ui/scores_window.h"
#include "ui/shortcuts_window.h"
#include "ui/statistics_window.h"

namespace plumbrix::testing {

// Drives a live game window as a player would and reads back what it shows. The fixture points the
// data home and the working folder at temporary folders before it builds the window, and puts the
// old ones back after the window is gone. Mouse helpers take points of the scene or of a piece,
// convert them at the moment of use and send Qt test events. The animations that follow are
// stepped by hand through the board's tick(), so a test compares a board at rest, not one caught
// in mid-move.
const QString kKnownCode = QStringLiteral("10;13;1;12;3;4;2;9;11;5;6;7;8;"
                                          "0;120;0;120;180;240;0;60;180;0;120;300;0;"
                                          "0;0;0;0;0;0;0;-1;0;0;0;0;0");
const QString kKnownDate = QStringLiteral("2026-12-15   10:30");

QString known_record(const QString& date) {
    return kKnownCode + QStringLiteral(";\"") + date + QStringLiteral("\"");
}

// Parses the bare code, without the date: 39 fields, thirteen for each of three groups. The -1 at
// the eighth place of the last group is the mirrored piece 8.
SolutionState known_solution() {
    return solution_from_fields(record_fields(kKnownCode));
}

GameFixture::GameFixture(Clock clock) : clock_(std::move(clock)) {
    // Whether the variable existed is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for an empty one, and the destructor must tell them
    // apart.
    had_data_home_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    old_data_home_ = qgetenv("XDG_DATA_HOME");
    old_working_folder_ = QDir::currentPath();
    // Both folders must be in place before start(), because the window is built there and would
    // otherwise begin on the player's own data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_home_.path()));
    QDir::setCurrent(work_.path());
    start();
}

// The window goes first, while the private folders still apply, so that whatever it writes on
// closing lands in them. Left to the member destructors, it would go only after this body had
// restored the old environment. The working folder is changed back before work_ removes its
// directory.
GameFixture::~GameFixture() {
    form_.reset();
    QDir::setCurrent(old_working_folder_);
    if (had_data_home_)
        qputenv("XDG_DATA_HOME", old_data_home_);
    else
        qunsetenv("XDG_DATA_HOME");
}

// Serves the constructor and restart(). Each window gets the same message sink, so messages from
// before a restart stay in the list.
void GameFixture::start() {
    form_ = std::make_unique<PuzzleGameForm>(&messages, nullptr, clock_);
    form_->slideshow().set_title_pause(0);
    // As a player meets it: the window on the screen with its first picture painted.
    bool shown = false;
    // The callback holds a reference to the local `shown`. qWaitFor runs the event loop until it
    // is set or its default 5 s are over.
    form_->call_when_first_shown([&shown] { shown = true; });
    form_->show();
    // A window that never shows would let the test go on against a window no player sees.
    if (!QTest::qWaitFor([&shown] { return shown; }))
        QTest::qFail("the game window was not shown within 5 s", __FILE__, __LINE__);
    // Cleared before `shown` goes out of scope; a callback left behind would write through a
    // dangling reference.
    form_->call_when_first_shown(nullptr);
    // The player's keys go to the window they work in: the active one.
    activate(*form_);
}

// The old window is destroyed before the new one is built; assigning over form_ in start() alone
// would let both exist for a while on the same folders. References taken from form() before this
// call are no longer valid.
PuzzleGameForm& GameFixture::restart() {
    form_.reset();
    start();
    return *form_;
}

QString GameFixture::data_folder() const {
    return data_home_.path() + QStringLiteral("/Dravento/Plumbrix_Puzzle_No_5280/");
}

// Bytes come unconverted, so a test can see "\r\n" line ends. An empty file and one that cannot be
// opened give the same result.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList file_lines(const QString& path) {
    return read_lines(path).lines;
}

// Replaces the whole file but does not create its folder. A failure ends the test program through
// qFatal, since tests built on a missing file would mean nothing.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
}

void write_full_scores(const GameFixture& fixture, const QStringList& tables) {
    QByteArray lines;
    for (const QString& table : tables)
        for (int i = 0; i <= kKeptFastest; ++i)
            lines += table.toUtf8() + ";" + QByteArray::number(60000 + i) + ";" +
                     QByteArray::number(40 - i) + (table == "free" ? ";0;" : ";7;") +
                     "2026-12-17   13:40\r\n";
    // write_file needs the folder to exist; mkpath also succeeds when it already does.
    QDir().mkpath(fixture.data_folder() + "scores");
    write_file(fixture.data_folder() + "scores/Player.txt", lines);
}

QWidget* open_window(PuzzleGameForm& form, const QString& which) {
    QWidget* window = nullptr;
    if (which == QLatin1String("help")) {
        form.show_help();
        window = form.windows().help();
    } else if (which == QLatin1String("challenges")) {
        form.open_challenges();
        window = form.windows().challenges();
    } else if (which == QLatin1String("collection")) {
        form.open_collection();
        window = form.windows().collection();
    } else if (which == QLatin1String("scores")) {
        form.actions().scores->trigger();
        window = form.windows().scores();
    } else if (which == QLatin1String("statistics")) {
        form.actions().statistics->trigger();
        window = form.windows().statistics();
    } else if (which == QLatin1String("shortcuts")) {
        form.show_shortcuts();
        window = form.windows().shortcuts();
    }
    // An unknown name leaves `window` null, and the test for it must come before the wait, which
    // needs a real widget. A window that was made but not exposed in time also gives null.
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QString status_text(const PuzzleGameForm& form) {
    return form.status_line().text();
}
QString clock_text(const PuzzleGameForm& form) {
    return form.status_line().clock_text();
}
// The text readers return a label's text even while it is hidden, so whether the player sees it
// has to be asked separately.
QString banner_text(const PuzzleGameForm& form) {
    return form.panel().OutputLabel->text();
}
// isVisible() is true only when the parents are visible too, so this is false in a hidden window
// whatever the label's own state.
bool banner_shown(const PuzzleGameForm& form) {
    return form.panel().OutputLabel->isVisible();
}
QString date_text(const PuzzleGameForm& form) {
    return form.panel().DateLabel->text();
}
bool date_shown(const PuzzleGameForm& form) {
    return form.panel().DateLabel->isVisible();
}
QString diagnostic_text(const PuzzleGameForm& form) {
    return form.panel().DebugLabel->text();
}
bool diagnostic_shown(const PuzzleGameForm& form) {
    return form.panel().DebugLabel->isVisible();
}
QString progress_text(const PuzzleGameForm& form) {
    return form.panel().ProgressLabel->text();
}
QString challenge_text(const PuzzleGameForm& form) {
    return form.panel().ChallengeLabel->text();
}
bool name_box_shown(const PuzzleGameForm& form) {
    return form.panel().PlayerNameEdit->isVisible();
}
QString typed_name(const PuzzleGameForm& form) {
    return form.panel().PlayerNameEdit->text();
}
QString selector_text(const PuzzleGameForm& form) {
    return form.panel().PlayerSelectComboBox->currentText();
}
int selector_entry(const PuzzleGameForm& form) {
    return form.panel().PlayerSelectComboBox->currentIndex();
}

QList<QMenu*> filled_menus(PuzzleGameForm& form) {
    QList<QMenu*> menus;
    for (QAction* action : form.menuBar()->actions())
        if (QMenu* menu = action->menu()) {
            // Sending the signal by hand runs the handlers connected to it without popping the
            // menu up. They run again on each call. Menu bar actions without a menu are passed
            // over.
            emit menu->aboutToShow();
            menus << menu;
        }
    return menus;
}

void choose_entry(PuzzleGameForm& form, int entry) {
    form.panel().PlayerSelectComboBox->setCurrentIndex(entry);
    // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user, so
    // it is sent here.
    emit form.panel().PlayerSelectComboBox->activated(entry);
}

void add_player(PuzzleGameForm& form, const QString& name) {
    choose_entry(form, 0);
    form.panel().PlayerNameEdit->setText(name);
    // One button serves adding and deleting, so the selector entry has to be chosen before the
    // click. click() does nothing on a disabled button.
    form.panel().AddDeletePlayerButton->click();
}

void delete_player(PuzzleGameForm& form, const QString& name) {
    choose_entry(form, 1);
    form.panel().PlayerNameEdit->setText(name);
    form.panel().AddDeletePlayerButton->click();
}

QPoint global_at(PuzzleGameForm& form, QPoint client) {
    return form.centralWidget()->mapToGlobal(form.scene_scale().to_window(client));
}

// A point of piece p's 200 x 200 box in its control, as the window shows it now.
static QPoint in_piece(PuzzleGameForm& form, int p, QPoint local) {
    // The local point is added in scene coordinates, the sum is scaled, and the control's position
    // is then taken off. With the scene at half size and no margin, a piece at (300, 200) and
    // local (100, 100) give (200, 150) less (150, 100), which is (50, 50).
    return form.scene_scale().to_window(form.scene_rect_of(form.board().piece(p)).topLeft() +
                                        local) -
           form.board().piece(p)->pos();
}

void press_piece(PuzzleGameForm& form, int p, QPoint local, Qt::MouseButton button) {
    QTest::mousePress(form.board().piece(p), button, Qt::NoModifier, in_piece(form, p, local));
}

void move_pointer(PuzzleGameForm& form, int p, QPoint global) {
    // The control may have moved since the last event, so the screen point is mapped into it
    // afresh. The event goes to the piece even when the pointer lies outside it, as it does while
    // a button is held.
    QTest::mouseMove(form.board().piece(p), form.board().piece(p)->mapFromGlobal(global));
}

void release_piece(PuzzleGameForm& form, int p, Qt::MouseButton button) {
    // Releases at the centre, wherever the press was; a turn therefore sends its own release.
    QTest::mouseRelease(form.board().piece(p), button, Qt::NoModifier,
                        in_piece(form, p, QPoint(piece_half_size, piece_half_size)));
}

void drag_piece_to(PuzzleGameForm& form, int p, QPoint left_top) {
    const QPoint centre(piece_half_size, piece_half_size);
    const QPoint start = form.scene_rect_of(form.board().piece(p)).topLeft();
    press_piece(form, p, centre);
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // Multiplied before it is divided, so the last step lands exactly on left_top: from 100 to
        // 300 the stops are 150, 200, 250 and 300. The centre is added because the piece was
        // grabbed there.
        const QPoint at = start + (left_top - start) * i / steps;
        move_pointer(form, p, global_at(form, at + centre));
    }
    release_piece(form, p);
}

// The press lands on the piece's ring; the pointer then goes round the centre at 80 px, where
// whole pixels give finer angles. On a mirrored piece the grab point's x is mirrored, so the
// pointer is mirrored too.
void turn_by_rim(PuzzleGameForm& form, int p, int degrees) {
    const double sx = form.session().state().piece_is_flipped[p] ? -1.0 : 1.0;
    const auto rim_point = [sx](double deg, int radius = 80) {
        const double rad = deg * M_PI / 180.0;
        // The y axis points down, so growing angles run clockwise on screen: 0 degrees is right of
        // the centre, 90 is below it. With sx = -1 they start on the left and run the other way.
        return QPoint(piece_half_size + static_cast<int>(std::lround(sx * radius * std::cos(rad))),
                      piece_half_size + static_cast<int>(std::lround(radius * std::sin(rad))));
    };
    // Pressed at angle 0 as well, so going from the press radius out to 80 px adds no turn of its
    // own.
    press_piece(form, p, rim_point(0, kRimPress));
    // Rounded up so that no step exceeds 20 degrees: 90 gives 5 steps of 18, 180 gives 9 of 20.
    // Small steps keep the direction clear, which a single jump of 180 would not. Zero degrees
    // still makes one move.
    const int steps = std::max(1, (std::abs(degrees) + 19) / 20);
    for (int i = 1; i <= steps; ++i) {
        const QPoint local = rim_point(static_cast<double>(degrees) * i / steps);
        move_pointer(form, p, form.board().piece(p)->mapToGlobal(in_piece(form, p, local)));
    }
    // Released at the final angle, because release_piece would bring the pointer to the centre.
    QTest::mouseRelease(form.board().piece(p), Qt::LeftButton, Qt::NoModifier,
                        in_piece(form, p, rim_point(static_cast<double>(degrees))));
}

static QPoint in_window(PuzzleGameForm& form, QPoint client) {
    // Mapped to the form, not the central widget, since events sent to the window handle count
    // from the window's corner and the menu bar takes room there.
    return form.centralWidget()->mapTo(&form, form.scene_scale().to_window(client));
}

void press_window(PuzzleGameForm& form, QPoint client, Qt::MouseButton button) {
    QTest::mousePress(form.windowHandle(), button, Qt::NoModifier, in_window(form, client));
}

void move_window(PuzzleGameForm& form, QPoint client) {
    QTest::mouseMove(form.windowHandle(), in_window(form, client));
}

void release_window(PuzzleGameForm& form, QPoint client, Qt::MouseButton button) {
    QTest::mouseRelease(form.windowHandle(), button, Qt::NoModifier, in_window(form, client));
}

// Frames of the glide or turn until it stops, as the timer gives them; the number of frames. One
// still running after 100 frames (a glide takes ten) fails the test, naming where each piece
// stands that is not at its place in the state.
static int run_while(PuzzleGameForm& form, bool (ui::BoardView::*running)() const,
                     const char* what) {
    int ticks = 0;
    while ((form.board().*running)()) {
        // Checked before the tick, so an animation that ends exactly on its 100th frame still
        // passes.
        if (ticks == 100) {
            QStringList astray;
            for (int p = 1; p <= kPieceCount; ++p) {
                const QPoint shown = form.board().piece(p)->pos();
                const Point place = form.session().state().piece_position[p];
                if (Point{shown.x(), shown.y()} != place)
                    astray << QStringLiteral("piece %1 shown at (%2, %3), its place (%4, %5)")
                                  .arg(p)
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(place.x)
                                  .arg(place.y);
            }
            QTest::qFail(
                qPrintable(QStringLiteral("the %1 still runs after 100 frames: %2")
                               .arg(QLatin1String(what),
                                    astray.isEmpty() ? QStringLiteral("every piece at its place")
                                                     : astray.join(QStringLiteral("; ")))),
                __FILE__, __LINE__);
            break;
        }
        // Advances the frame directly, without waiting for a timer, so the count does not depend
        // on the machine's speed.
        form.board().tick();
        ++ticks;
    }
    return ticks;
}

// Returns 0 when no glide is running.
int run_glide(PuzzleGameForm& form) {
    return run_while(form, &ui::BoardView::gliding, "glide");
}

int run_turn(PuzzleGameForm& form) {
    return run_while(form, &ui::BoardView::turning, "turn");
}

// A turn that begins as the glide ends is run as well, but a glide begun by the turn would not be.
void run_animations(PuzzleGameForm& form) {
    run_glide(form);
    run_turn(form);
}

void activate(QWidget& window) {
    if (window.isActiveWindow())
        return;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        // Null when no window of the application is active; the message then says "none".
        const QWidget* active = QApplication::activeWindow();
        QTest::qFail(
            qPrintable(QStringLiteral("the window \"%1\" did not become the active one "
                                      "within 5 s; the active one is %2")
                           .arg(window.windowTitle(),
                                active ? QLatin1Char('"') + active->windowTitle() + QLatin1Char('"')
                                       : QStringLiteral("none"))),
            __FILE__, __LINE__);
    }
}

void key(PuzzleGameForm& form, int k, Qt::KeyboardModifiers modifiers) {
    activate(form); // as the player's window is when they press a key
    // Sent to the window handle, so that Qt picks the receiver by focus and shortcuts as for a
    // real key.
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(k), modifiers);
    run_animations(form);
}

void place_by_mouse(PuzzleGameForm& form, int p, int s, int degrees) {
    drag_piece_to(form, p, QPoint(slot_position(s).x, slot_position(s).y));
    // The glide has to end before the turn, so that the rim points are taken from a piece at rest
    // in its slot.
    run_glide(form);
    // With no turn wanted the rim is left alone, as even a press and release there is one more
    // mouse action for the game.
    if (degrees != 0) {
        turn_by_rim(form, p, degrees);
        run_turn(form);
    }
}

// Entries the loop does not fill keep their initial values, so they cannot make two results
// differ.
Lie lie_of(const PuzzleGameForm& form) {
    Lie lie;
    for (int p = 1; p <= kPieceCount; ++p) {
        lie.slot[p] = form.session().state().piece_slot_address[p];
        lie.angle[p] = form.session().state().piece_angle[p];
        lie.flipped[p] = form.session().state().piece_is_flipped[p];
        lie.shown[p] = form.board().piece(p)->pos();
        // The control's position is compared with the state's as it stands, without scene_scale(),
        // so the two match only where both use the same coordinates.
        if (Point{lie.shown[p].x(), lie.shown[p].y()} != form.session().state().piece_position[p])
            lie.shown[p] = QPoint(-1, -1); // fails the comparison: control and state disagree
    }
    return lie;
}

void lay_piece(PuzzleGameForm& form, int p, int s, int angle, bool flipped) {
    // As a hint lays a piece: one move, the piece glides in, and the board is checked.
    form.board_control().play(Move::place_turned(p, s, angle, flipped));
    run_animations(form);
}

// Each target slot must be empty when its piece's turn comes, which holds when the pieces start
// outside the slots and the solution names no slot twice.
void lay_solution(PuzzleGameForm& form, const SolutionState& solution) {
    for (int p = 1; p <= kPieceCount; ++p)
        lay_piece(form, p, solution.slot[p], solution.angle[p], solution.flipped[p]);
}

} // namespace plumbrix::testing
