// Tests of the game told to screen readers, the help window, and the corner point view.
#include <QAccessible>
#include <QTest>
#include <QTextBrowser>

#include "app/accessibility.h"
#include "game_fixture.h"
#include "storage/solution_record.h"
#include "ui/board_guides.h"
#include "ui/help_window.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// What assistive technology reads as the object's name, once pending updates have run.
QString name_of(QObject* object) {
    // Events still queued are delivered first, so a name that changes in answer to a posted event
    // is already current when it is read.
    QCoreApplication::processEvents();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object without an accessible interface yields a placeholder text instead of a null
    // dereference, and that text then shows in the failed comparison.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

// Qt Test calls the private slots in the order they are declared. Each one builds its own
// GameFixture, so no board or setting passes from one test to the next.
class TestAccess : public QObject {
    Q_OBJECT

  private slots:

    void everyControlHasANameAndItsRole();
    void pieceNamesFollowEveryChange();
    void boardCheckIsAnnounced();
    void helpWindowOpensAndClosesFromTheKeyboard();
    void cornerPointsToggleWithCAndAreRemembered();
};

void TestAccess::everyControlHasANameAndItsRole() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Only direct children of the central widget are asked, so the inner widgets that a combo box,
    // for instance, builds for itself need no name here.
    for (QWidget* w : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!name_of(w).isEmpty(), qPrintable(w->metaObject()->className()));

    // Pieces 1 and 13 and the first ring stand for their kind; the panel's controls are listed one
    // by one.
    const struct {
        QWidget* widget;
        QAccessible::Role role;
    } expected[] = {
        {form.board().ground(), QAccessible::Pane},
        {form.board().piece(1), QAccessible::Graphic},
        {form.board().piece(13), QAccessible::Graphic},
        {form.board().rings().front(), QAccessible::Graphic},
        {form.panel().BoardStatus, QAccessible::StatusBar},
        {form.panel().FlipButton, QAccessible::Button},
        {form.panel().HelpButton, QAccessible::Button},
        {form.panel().PlayerSelectComboBox, QAccessible::ComboBox},
        {form.panel().PlayerNameEdit, QAccessible::EditableText},
    };
    for (const auto& [widget, role] : expected)
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), role);
    QCOMPARE(name_of(form.panel().HelpButton), QStringLiteral("How to play"));
}

// One piece is taken through tray, slot, turn, mirror and back. Its name is built from the number,
// the place, the turn unless it is 0, and "mirrored" last.
void TestAccess::pieceNamesFollowEveryChange() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QObject* piece = form.board().piece(3);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, in the tray"));

    place_by_mouse(form, 3, 5);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5"));
    // The piece just laid is also the selected one, which the Flip click below relies on: the
    // button is not told which piece to mirror.
    QVERIFY(QAccessible::queryAccessibleInterface(piece)->state().selected);
    QVERIFY(!QAccessible::queryAccessibleInterface(form.board().piece(4))->state().selected);
    turn_by_rim(form, 3, 120);
    run_turn(form);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5, turned 120 degrees"));
    QTest::mouseClick(form.panel().FlipButton, Qt::LeftButton);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5, turned 120 degrees, mirrored"));
    turn_by_rim(form, 3, -120); // back to 0: the turn is no longer named
    run_turn(form);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5, mirrored"));
    // New game must drop the slot and the mirroring from the name together.
    QTest::mouseClick(form.panel().NewGameButton, Qt::LeftButton);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, in the tray"));

    // A dragged piece dropped outside every slot, then a loaded record.
    drag_piece_to(form, 4, QPoint(1230, 650));
    QCOMPARE(name_of(form.board().piece(4)), QStringLiteral("Piece 4, beside the board"));
    form.load_solution_record(record_fields(known_record()));
    const SolutionState known = known_solution();
    // The expected names are built from the known solution, not from the form, so the loaded
    // record is checked independently.
    for (int p = 1; p <= kPieceCount; ++p) {
        QString expected = QStringLiteral("Piece %1, slot %2").arg(p).arg(known.slot[p]);
        // Whole turns are not named: an angle of 360 leaves 0 and adds nothing, while 420 would
        // read "turned 60 degrees".
        if (known.angle[p] % 360 != 0)
            expected += QStringLiteral(", turned %1 degrees").arg(known.angle[p] % 360);
        if (known.flipped[p])
            expected += QStringLiteral(", mirrored");
        QCOMPARE(name_of(form.board().piece(p)), expected);
    }
}

// The status has three kinds of text, each reached here: the count of filled slots, a conflict at
// a corner, and "solved".
void TestAccess::boardCheckIsAnnounced() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QObject* status = form.panel().BoardStatus;
    QCOMPARE(name_of(status), QStringLiteral("0 of 13 slots filled"));

    // Piece 1 spikes every corner of slot 1; piece 12's one spike, at the top of slot 6, meets the
    // one at its lower right, on the point slots 1, 2 and 6 share.
    lay_piece(form, 1, 1, 0, false);
    QCOMPARE(name_of(status), QStringLiteral("1 of 13 slots filled"));
    lay_piece(form, 12, 6, 0, false);
    // The conflict takes the place of the count, so "2 of 13 slots filled" is not expected.
    QCOMPARE(name_of(status), QStringLiteral("two spikes meet at the corner of slots 1, 2 and 6"));
    QVERIFY(form.board().rings().front()->isVisible());

    // Taken back to the tray by the mouse: no board check runs, yet the status follows.
    drag_piece_to(form, 12, QPoint(800, 660)); // its tray place
    QCOMPARE(name_of(status), QStringLiteral("1 of 13 slots filled"));

    // Piece 1 still lies in slot 1, so the board is emptied before the known solution is laid.
    QTest::mouseClick(form.panel().NewGameButton, Qt::LeftButton);
    const SolutionState known = known_solution();
    for (int p = 1; p <= 12; ++p)
        lay_piece(form, p, known.slot[p], known.angle[p], known.flipped[p]);
    QCOMPARE(name_of(status), QStringLiteral("12 of 13 slots filled"));
    // The last piece turns the count into "solved"; "13 of 13" is not expected.
    lay_piece(form, 13, known.slot[13], known.angle[13], known.flipped[13]);
    QCOMPARE(name_of(status), QStringLiteral("solved"));
}

void TestAccess::helpWindowOpensAndClosesFromTheKeyboard() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // The key goes to the window rather than to a widget, so it takes the route of a real key
    // press, shortcuts included.
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    // The pointer is tested before it is used, so a window that was never created fails the check
    // instead of crashing the test.
    QVERIFY(form.windows().help() && form.windows().help()->isVisible());
    QCOMPARE(form.windows().help()->windowTitle(), QStringLiteral("How to play"));
    const QString text = form.windows().help()->text()->toPlainText();
    for (const char* key : {"F1", "C", "D", "Ctrl+Z", "Ctrl+Y", "H", "Space"})
        QVERIFY2(text.contains(QString::fromLatin1(key)), key);
    // Named as the menus name it.
    QVERIFY(text.contains(QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText)));
    // Plain text cannot show whether the picture loads, so the document is asked for it by the
    // name it is registered under.
    const QVariant picture = form.windows().help()->text()->document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("help-board.png")));
    QVERIFY(!picture.value<QImage>().isNull());

    QTest::keyClick(form.windows().help(), Qt::Key_Escape);
    // Closing hides the window but keeps the object: help() is still dereferenced here and after
    // the next F1.
    QVERIFY(!form.windows().help()->isVisible());
    activate(form); // the game window has the keys again, as the window manager gives them back
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    QVERIFY(form.windows().help()->isVisible());
    QTest::keyClick(form.windows().help()->close_button(),
                    Qt::Key_Space); // the focused Close button
    QVERIFY(!form.windows().help()->isVisible());

    QTest::mouseClick(form.panel().HelpButton, Qt::LeftButton);
    QVERIFY(form.windows().help()->isVisible());
}

void TestAccess::cornerPointsToggleWithCAndAreRemembered() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(!form.board().guides()->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_C);
    QVERIFY(form.board().guides()->isVisible());
    // The file is read while the game is still open, so the setting has to be written at the
    // toggle and not at exit.
    QCOMPARE(file_lines(fixture.data_folder() + QStringLiteral("settings.ini")),
             QStringList{"show_corner_points=1"});

    // Under every piece, above the board.
    const QObjectList order = form.centralWidget()->children();
    // Sibling widgets are stacked in child order, later ones on top. If the ground has index 0,
    // the guides must have index 1, with everything else above them.
    QCOMPARE(order.indexOf(form.board().guides()), order.indexOf(form.board().ground()) + 1);

    // The restarted form is a new window on the same data folder, so visible guides here can only
    // come from the saved setting.
    PuzzleGameForm& again = fixture.restart();
    QVERIFY(again.board().guides()->isVisible());

    // In the name box C is a letter of the name.
    choose_entry(again, 0);
    // A widget gets keyboard focus only in an active window; without this wait the letter might
    // not reach the name box.
    again.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    again.panel().PlayerNameEdit->setFocus();
    QTest::keyClick(again.windowHandle(), 'c');
    // Had C acted as the shortcut, the guides would now be hidden.
    QVERIFY(again.board().guides()->isVisible());
    QCOMPARE(typed_name(again), QStringLiteral("c"));
}

// The macro supplies main() with an application object; the moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
