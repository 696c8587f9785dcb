// Tests of play with the mouse: dropping into slots, the glide, turning by the rim, mirroring.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "game_fixture.h"
#include "tests/ui/painted.h"
#include "ui/pause_cover.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

const QString kNoCollision = QStringLiteral("no collisions found");

QImage cursor_image(const QWidget* w) {
    return w->cursor().pixmap().toImage();
}

// Opacity of a piece's picture as last built, `radius` px from its centre in direction `degrees`
// (clockwise from the x axis). Piece 12's one spike reaches past 90 px; its body ends near 67.
int alpha_towards(const PuzzleGameForm& form, int p, double degrees, double radius = 82) {
    const double rad = degrees * M_PI / 180.0;
    const QImage& picture = form.board().piece(p)->shown_picture();
    return qAlpha(picture.pixel(static_cast<int>(std::lround(99.5 + radius * std::cos(rad))),
                                static_cast<int>(std::lround(99.5 + radius * std::sin(rad)))));
}

// A pointer move with the left button held and the given modifier keys, as the platform sends it.
void move_with_modifiers(PuzzleGameForm& form, int p, QPoint global,
                         Qt::KeyboardModifiers modifiers) {
    QWidget* piece = form.board().piece(p);
    QMouseEvent event(QEvent::MouseMove, piece->mapFromGlobal(QPointF(global)), QPointF(global),
                      Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(piece, &event);
}

} // namespace

class TestPlay : public QObject {
    Q_OBJECT

  private slots:
    void dropTable_data();
    void dropTable();
    void occupantGoesBackToTheTray();
    void glideTicks_data();
    void glideTicks();
    void pressDuringAGlideFinishesIt();
    void pressDuringATurnFinishesIt();
    void turnSettles_data();
    void turnSettles();
    void rimClickKeepsTheAngle();
    void flipWithNothingSelectedOrInTheTray();
    void flipTwiceInASlot();
    void locks_data();
    void locks();
    void ctrlFreezesThePiece();
    void rimDragTurnsClockwise_data();
    void rimDragTurnsClockwise();
    void wholeSolutionByMouse();
    void clockShowsAndPauseCoversTheBoard();
    void onlyChangesOfTheBoardAreMoves();
};

// Drops given as the control's top-left. Slot 1 lies at (88, 30), slot 2 at (224, 30), slot 5 at
// (20, 150); piece 3's tray place is (400, 460).
void TestPlay::dropTable_data() {
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("lost"); // goes back to the tray instead of lying where it was dropped
    QTest::newRow("44 px from slot 2, 92 from slot 1") << QPoint(180, 30) << 2 << false;
    QTest::newRow("halfway between slots 1 and 2") << QPoint(156, 30) << 1 << false;
    QTest::newRow("exactly 100 from slot 1") << QPoint(188, 30) << 2 << false;
    QTest::newRow("64 px from slot 5, 75 from slot 1") << QPoint(60, 100) << 5 << false;
    QTest::newRow("on slot 13") << QPoint(496, 270) << 13 << false;
    QTest::newRow("below the board") << QPoint(300, 370) << 0 << false;
    QTest::newRow("free space on the right") << QPoint(1000, 380) << 0 << false;
    QTest::newRow("centre left of the window") << QPoint(-120, 100) << 0 << true;
    QTest::newRow("centre below the window") << QPoint(300, 780) << 0 << true;
    QTest::newRow("centre on the Flip button") << QPoint(734, 146) << 0 << true;
    QTest::newRow("centre on the selector") << QPoint(1000, -60) << 0 << true;
    QTest::newRow("covering part of New game") << QPoint(850, 250) << 0 << true;
}

void TestPlay::dropTable() {
    QFETCH(QPoint, drop);
    QFETCH(int, slot);
    QFETCH(bool, lost);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();

    drag_piece_to(form, 3, drop);
    QCOMPARE(form.session().state().selected_piece, 3);
    QCOMPARE(form.session().state().selected_slot, slot);
    QCOMPARE(form.session().state().piece_slot_address[3], slot);
    QCOMPARE(form.board().gliding(), slot != 0);
    QCOMPARE(form.board().piece(3)->pos(), lost ? QPoint(400, 460) : drop);
    // The game holds the piece where it will lie; only its control glides there.
    const QPoint shown = form.board().piece(3)->pos();
    const Point lies = slot != 0 ? slot_position(slot) : Point{shown.x(), shown.y()};
    QCOMPARE(form.session().state().piece_position[3], lies);
    run_glide(form);
    if (slot != 0) {
        QCOMPARE(form.session().state().slot_content[slot], 3);
        QCOMPARE(form.board().piece(3)->pos(), slot_at(slot));
        QCOMPARE(diagnostic_text(form), kNoCollision); // the board was checked
    } else {
        QCOMPARE(form.board().piece(3)->pos(), lost ? QPoint(400, 460) : drop);
        QVERIFY(diagnostic_text(form).isEmpty()); // no check ran
        for (int s = 1; s <= 13; ++s)
            QCOMPARE(form.session().state().slot_content[s], 0);
    }
    QCOMPARE(form.board().piece(3)->cursor().pixmap().toImage(),
             cursor_image(form.board().piece(4)));
}

void TestPlay::occupantGoesBackToTheTray() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    place_by_mouse(form, 8, 1, 120);
    form.panel().FlipButton->click();
    QCOMPARE(form.session().state().piece_angle[8], 120);
    QVERIFY(form.session().state().piece_is_flipped[8]);

    drag_piece_to(form, 2, slot_at(1) + QPoint(30, -20));
    QCOMPARE(form.board().piece(8)->pos(), QPoint(0, 660));
    QVERIFY(!form.session().state().piece_is_flipped[8]);
    QCOMPARE(form.session().state().piece_angle[8], 120);
    QCOMPARE(form.session().state().piece_slot_address[8], 0);
    QCOMPARE(form.session().state().slot_content[1], 2);
    QCOMPARE(form.session().state().piece_slot_address[2], 1);
    run_glide(form);
    QCOMPARE(form.board().piece(2)->pos(), slot_at(1));
}

void TestPlay::glideTicks_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("after_first"); // distance left after the first tick, rounded
    QTest::newRow("40 px") << 40 << 10 << 36;
    QTest::newRow("20 px") << 20 << 9 << 18;
    QTest::newRow("25 px, halves to even") << 25 << 9 << 22; // 22.5 rounds to 22
    QTest::newRow("2 px") << 2 << 1 << 0;
}

void TestPlay::glideTicks() {
    QFETCH(int, distance);
    QFETCH(int, ticks);
    QFETCH(int, after_first);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();

    drag_piece_to(form, 3, slot_at(5) + QPoint(distance, 0));
    QCOMPARE(form.session().state().selected_slot, 5);
    form.board().tick();
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5) + QPoint(after_first, 0));
    QCOMPARE(1 + run_glide(form), ticks);
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5));
    QCOMPARE(diagnostic_text(form), kNoCollision);
    QVERIFY(form.session().solution_date().isEmpty());
}

// A press during a glide lands the gliding piece in its slot and checks the board before it
// handles the press, so the board check never misses a piece the player sees in a slot.
void TestPlay::pressDuringAGlideFinishesIt() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    drag_piece_to(form, 3, slot_at(5) + QPoint(40, 0));
    form.board().tick();
    form.board().tick();
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5) + QPoint(32, 0));

    press_piece(form, 6, QPoint(100, 100));
    QVERIFY(!form.board().gliding());
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5));
    QCOMPARE(form.session().state().slot_spikes[5], oriented_spikes(3, 0, false));
    QCOMPARE(diagnostic_text(form), kNoCollision);
    QCOMPARE(form.session().state().selected_piece, 6);
    release_piece(form, 6);
    form.board().tick(); // a tick already queued does nothing now
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5));
    QCOMPARE(form.session().state().piece_slot_address[3], 5);
    QCOMPARE(form.session().state().slot_content[5], 3);
}

// The same for a turn: the piece settles at its new angle and its spikes are checked there.
void TestPlay::pressDuringATurnFinishesIt() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 9, 2, 0, true); // mirrored, it fits beside piece 1
    QCOMPARE(diagnostic_text(form), kNoCollision);
    QVERIFY(oriented_spikes(9, -60, true) != oriented_spikes(9, 0, true));

    turn_by_rim(form, 9, -60);
    QVERIFY(form.board().turning());
    press_piece(form, 1, QPoint(100, 100));
    QVERIFY(!form.board().turning());
    QCOMPARE(form.session().state().piece_angle[9], -60);
    QCOMPARE(form.session().state().slot_spikes[2], oriented_spikes(9, -60, true));
    release_piece(form, 1);
}

void TestPlay::turnSettles_data() {
    QTest::addColumn<double>("free");
    QTest::addColumn<int>("shown"); // shown_angle right after the release
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ticks");
    QTest::newRow("118.4") << 118.4 << 118 << 120 << 1 << 1;
    QTest::newRow("29.6") << 29.6 << 30 << 0 << -1 << 2;
    QTest::newRow("-20") << -20.0 << -20 << 0 << -1 << 1;
    QTest::newRow("-80") << -80.0 << -80 << -60 << 1 << 1;
    QTest::newRow("30, half to even") << 30.0 << 30 << 0 << -1 << 2;
    QTest::newRow("90, half to even") << 90.0 << 90 << 120 << 1 << 2;
    QTest::newRow("150, half to even") << 150.0 << 150 << 120 << -1 << 2;
    QTest::newRow("-90, half to even") << -90.0 << -90 << -120 << -1 << 1;
}

// The free angle a rim drag leaves is set directly after one real rim move.
void TestPlay::turnSettles() {
    QFETCH(double, free);
    QFETCH(int, shown);
    QFETCH(int, target);
    QFETCH(int, step);
    QFETCH(int, ticks);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    place_by_mouse(form, 12, 1);
    form.panel().DebugLabel->clear();

    press_piece(form, 12, QPoint(100 + kRimPress, 100));
    QVERIFY(form.board().motion().rotate_grab);
    move_pointer(form, 12, form.board().piece(12)->mapToGlobal(QPoint(179, 110)));
    form.board().set_rim_angle(free);
    release_piece(form, 12);

    QCOMPARE(form.board().motion().shown_angle, shown);
    QCOMPARE(form.board().motion().target_angle, target);
    QCOMPARE(form.board().motion().turn_step, step);
    QCOMPARE(form.session().state().piece_angle[12], target);
    QVERIFY(form.board().turning());
    form.board().tick();
    QCOMPARE(form.board().motion().shown_angle,
             target); // shown at the target from the first tick on
    QCOMPARE(1 + run_turn(form), ticks);
    QCOMPARE(form.session().state().piece_angle[12], target);
    QCOMPARE(diagnostic_text(form), kNoCollision); // checked at the end
    QCOMPARE(form.session().state().slot_content[1], 12);
}

// A press on the rim released without a move settles the piece at its own angle, whatever the
// last rim drag of any piece left behind.
void TestPlay::rimClickKeepsTheAngle() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    place_by_mouse(form, 12, 1, 120);
    QCOMPARE(form.session().state().piece_angle[12], 120);
    form.board().set_rim_angle(-170.0);

    press_piece(form, 12, QPoint(100 - kRimPress, 100));
    QVERIFY(form.board().motion().rotate_grab);
    release_piece(form, 12);
    run_turn(form);
    QCOMPARE(form.session().state().piece_angle[12], 120);
    QCOMPARE(form.board().motion().shown_angle, 120);
}

void TestPlay::flipWithNothingSelectedOrInTheTray() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(!form.actions().flip->isEnabled()); // nothing to mirror
    form.panel().FlipButton->click();
    for (int p = 1; p <= 13; ++p)
        QVERIFY(!form.session().state().piece_is_flipped[p]);

    press_piece(form, 3, QPoint(100, 100));
    QVERIFY(form.actions().flip->isEnabled()); // as soon as the press selects it
    release_piece(form, 3);
    QCOMPARE(form.session().state().selected_piece, 3);
    QCOMPARE(form.session().state().selected_slot, 0);
    const QImage before = form.board().piece(3)->shown_picture();
    form.panel().FlipButton->click();
    QVERIFY(form.session().state().piece_is_flipped[3]);
    // Drawn anew mirrored, its antialiased edges may round a few levels apart.
    QCOMPARE_LE(
        max_difference(form.board().piece(3)->shown_picture(), before.mirrored(true, false)), 8);
    QVERIFY(diagnostic_text(form).isEmpty()); // no board check for a piece in the tray
}

void TestPlay::flipTwiceInASlot() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 9, 2, 0, false); // its lower left spike meets slot 1's lower right one
    QVERIFY(form.board().rings().front()->isVisible());
    QCOMPARE(form.board().rings().front()->pos(), QPoint(240, 153));

    form.panel().FlipButton->click();
    QVERIFY(form.session().state().piece_is_flipped[9]);
    QVERIFY(!form.board().rings().front()->isVisible());
    QCOMPARE(diagnostic_text(form), kNoCollision);

    form.panel().FlipButton->click();
    QVERIFY(!form.session().state().piece_is_flipped[9]);
    QVERIFY(form.board().rings().front()->isVisible());
    QVERIFY(diagnostic_text(form).startsWith("collision at slot 1 spike 3"));
    QCOMPARE(form.session().state().piece_angle[9], 0);
}

void TestPlay::locks_data() {
    QTest::addColumn<QString>("lock");
    QTest::newRow("none") << "";
    QTest::newRow("slideshow running") << "slideshow";
    QTest::newRow("adding a player") << "add";
    QTest::newRow("deleting a player") << "delete";
}

void TestPlay::locks() {
    QFETCH(QString, lock);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    if (lock == "slideshow") {
        // Started as the player does, and paused before its first record shows.
        write_file(form.roster().files().solutions, known_record().toUtf8() + "\r\n");
        form.panel().ShowSavedSolutionsButton->click();
        key(form, Qt::Key_Escape);
        QVERIFY(form.session().state().slideshow_running);
    } else if (lock == "add")
        choose_entry(form, 0);
    else if (lock == "delete")
        choose_entry(form, 1);
    const bool locked = !lock.isEmpty();
    const QImage idle_cursor = cursor_image(form.board().piece(3));

    press_piece(form, 3, QPoint(100, 100));
    QCOMPARE(cursor_image(form.board().piece(3)) == idle_cursor, locked);
    QCOMPARE(form.session().state().selected_piece, locked ? 0 : 3);
    move_pointer(form, 3, global_at(form, slot_at(6) + QPoint(100, 100)));
    QCOMPARE(form.board().piece(3)->pos(), locked ? QPoint(400, 460) : slot_at(6));
    release_piece(form, 3);
    QCOMPARE(cursor_image(form.board().piece(3)), idle_cursor);
    QCOMPARE(form.session().state().piece_slot_address[3], locked ? 0 : 6);
    QCOMPARE(form.board().gliding(), !locked);

    // A rim press is locked the same way.
    run_glide(form);
    press_piece(form, 3, QPoint(100 + kRimPress, 100));
    release_piece(form, 3);
    QCOMPARE(form.board().turning(), !locked);
}

void TestPlay::ctrlFreezesThePiece() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    press_piece(form, 3, QPoint(100, 100));
    move_with_modifiers(form, 3, global_at(form, QPoint(700, 700)), Qt::ControlModifier);
    QVERIFY(!form.board().motion().left_drag);
    QCOMPARE(form.board().piece(3)->pos(), QPoint(400, 460));

    move_pointer(form, 3, global_at(form, slot_at(5) + QPoint(110, 100)));
    QVERIFY(form.board().motion().left_drag);
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5) + QPoint(10, 0));
    move_with_modifiers(form, 3, global_at(form, QPoint(700, 700)), Qt::ControlModifier);
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5) + QPoint(10, 0));

    release_piece(form, 3); // dropped where it stands
    QCOMPARE(form.session().state().piece_slot_address[3], 5);
    run_glide(form);
    QCOMPARE(form.board().piece(3)->pos(), slot_at(5));
}

void TestPlay::rimDragTurnsClockwise_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("as pictured") << false;
    QTest::newRow("mirrored") << true;
}

// Piece 12 has one spike, at the top. Dragging its rim 40 degrees clockwise on screen turns the
// spike clockwise as the pointer goes, and the turn settles at 60 degrees clockwise.
void TestPlay::rimDragTurnsClockwise() {
    QFETCH(bool, mirrored);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 12, 1, 0, mirrored);
    QVERIFY(alpha_towards(form, 12, -90) > 128);

    press_piece(form, 12, QPoint(100 + kRimPress, 100)); // straight right of the centre
    for (int deg = 10; deg <= 40; deg += 10) {
        const double rad = deg * M_PI / 180.0;
        const QPoint local(100 + static_cast<int>(std::lround(80 * std::cos(rad))),
                           100 + static_cast<int>(std::lround(80 * std::sin(rad))));
        move_pointer(form, 12, form.board().piece(12)->mapToGlobal(local));
    }
    QCOMPARE(form.board().motion().shown_angle, mirrored ? -40 : 40);
    QVERIFY(alpha_towards(form, 12, -50) > 128);
    QVERIFY(alpha_towards(form, 12, -90) < 30);
    QVERIFY(alpha_towards(form, 12, -130) < 30);

    release_piece(form, 12);
    run_turn(form);
    QCOMPARE(form.session().state().piece_angle[12], mirrored ? -60 : 60);
    QVERIFY(alpha_towards(form, 12, -30) > 128);
    QVERIFY(alpha_towards(form, 12, -150) < 30);
    QCOMPARE(form.session().state().slot_spikes[1], (SpikeRow{0, 0, 1, 0, 0, 0, 0}));
}

// The whole known solution laid with the mouse alone: drags from the tray, rim turns and the
// Flip button, with the animations ticked by their own tick handlers.
void TestPlay::wholeSolutionByMouse() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const SolutionState solution = known_solution();
    for (int p = 1; p <= 13; ++p) {
        drag_piece_to(form, p, slot_at(solution.slot[p]));
        QVERIFY(run_glide(form) >= 1);
        QCOMPARE(form.session().state().piece_slot_address[p], solution.slot[p]);
        const int turn = solution.angle[p] > 180 ? solution.angle[p] - 360 : solution.angle[p];
        if (turn != 0) {
            turn_by_rim(form, p, turn);
            run_turn(form);
            QCOMPARE(form.session().state().piece_angle[p], turn);
        }
        if (solution.flipped[p])
            form.panel().FlipButton->click();
        if (p < 13)
            QVERIFY(!banner_shown(form));
    }
    QCOMPARE(banner_text(form), QStringLiteral("Congratulations. You have solved the puzzle."));
    QVERIFY(banner_shown(form));
    QCOMPARE(date_text(form).size(), 18);
    QCOMPARE(fixture.messages.messages, QStringList({"Solution saved."}));
    QCOMPARE(file_lines(fixture.data_folder() + "Player.txt"),
             QStringList({known_record(form.session().solution_date())}));
}

QTEST_MAIN(TestPlay)
// The status line shows the board's time and moves. Ctrl+P covers the whole board and stops the
// clock until the cover is clicked; a minimised window holds the clock too.
void TestPlay::clockShowsAndPauseCoversTheBoard() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    qint64 now = 0;
    form.session().set_time_source([&now] { return now; });
    form.NewGameButtonClick(); // counted from nothing
    QCOMPARE(clock_text(form), QStringLiteral("0:00 \u00b7 0 moves"));
    now += 65000; // the board read before its first move, which starts the clock
    form.board_control().play(Move::place_turned(1, 1, 0, false));
    QCOMPARE(clock_text(form), QStringLiteral("0:00 \u00b7 1 move"));
    // A screen reader hears the time and the moves, as the label shows them.
    QLabel* clock = nullptr;
    for (QLabel* label : form.statusBar()->findChildren<QLabel*>())
        if (label->text() == clock_text(form))
            clock = label;
    QVERIFY(clock);
    QCOMPARE(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name), clock->text());
    now += 65000;

    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(form.paused() && form.actions().pause->isChecked());
    auto* cover = form.findChild<ui::PauseCover*>();
    QVERIFY(cover && cover->isVisible());
    QCOMPARE(cover->geometry(), form.scene_scale().scene_in_window());
    QCOMPARE(form.centralWidget()->children().last(), cover); // above every piece
    QCOMPARE(cover->hint(), QStringLiteral("Press Ctrl+P or click to go on."));
    QVERIFY(!form.actions().hint->isEnabled() && !form.actions().undo->isEnabled());
    now += 600000;
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier); // the board is not the player's
    QCOMPARE(clock_text(form), QStringLiteral("1:05 \u00b7 1 move"));
    QTest::mouseClick(cover, Qt::LeftButton);
    QVERIFY(!form.paused() && !cover->isVisible());

    now += 1000;
    form.showMinimized();
    now += 600000;
    form.showNormal();
    now += 1000;
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier); // undo is a move
    QCOMPARE(clock_text(form), QStringLiteral("1:07 \u00b7 2 moves"));
}

// A move is a change of the board: a press that moves nothing, a piece dropped back where it lay
// and a selection are no moves, and the collision rings the board shows stay; a Flip is one move.
void TestPlay::onlyChangesOfTheBoardAreMoves() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 9, 2, 0, false); // its lower left spike meets slot 1's lower right one
    QCOMPARE(form.session().tally().moves, 2);
    const auto ringed = [&form] { return form.board().rings().front()->isVisible(); };
    QVERIFY(ringed());

    press_piece(form, 9, QPoint(100, 100)); // pressed in its slot, released unmoved
    release_piece(form, 9);
    run_animations(form);
    QVERIFY(ringed());
    press_piece(form, 4, QPoint(100, 100)); // a tray piece pressed and released
    release_piece(form, 4);
    run_animations(form);
    QVERIFY(ringed());
    for (const QPoint drop : {QPoint(850, 250), QPoint(-120, 100)}) { // on New game, outside
        drag_piece_to(form, 4, drop);
        run_animations(form);
        QCOMPARE(form.scene_rect_of(form.board().piece(4)).topLeft(), tray_at(4));
        QVERIFY(ringed());
    }
    QCOMPARE(form.session().tally().moves, 2);

    form.panel().FlipButton->click(); // piece 4, selected in the tray
    QVERIFY(form.session().state().piece_is_flipped[4]);
    QCOMPARE(form.session().tally().moves, 3);
}

#include "tst_play.moc"
