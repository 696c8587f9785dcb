// Tests of the moves on screen: undo and redo of every kind of move, hints, the progress line,
// one ring per collision.
#include <QTest>

#include "game_fixture.h"
#include "model/collisions.h"
#include "model/hint.h"
#include "model/solution_catalog.h"
#include "storage/solution_record.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// Twelve pieces of a solution, one of them turned out of its place: lays the first such board
// that cannot be completed as it stands (with a collision on it, when `with_collision`).
bool lay_blocked_board(PuzzleGameForm& form, bool with_collision) {
    const SolutionState solution = known_solution();
    for (int q = 1; q <= 12; ++q) {
        for (int a = 60; a < 360; a += 60) {
            form.panel().NewGameButton->click();
            for (int p = 1; p <= 12; ++p)
                lay_piece(form, p, solution.slot[p], solution.angle[p] + (p == q ? a : 0),
                          solution.flipped[p]);
            if ((!with_collision || !all_collisions(form.session().state()).empty()) &&
                find_hint(form.session().state(), form.held()).outcome == HintOutcome::Blocked)
                return true;
        }
    }
    return false;
}

int visible_rings(const PuzzleGameForm& form) {
    int shown = 0;
    for (const ui::ErrorCircleView* ring : form.board().rings())
        shown += ring->isVisible() ? 1 : 0;
    return shown;
}

QString progress(int solutions, int classes) {
    return QStringLiteral("%1 of %2 solutions found \u00b7 %3 of %4 up to symmetry")
        .arg(solutions)
        .arg(solution_catalog().solutions.size())
        .arg(classes)
        .arg(symmetry_classes().class_count);
}

} // namespace

class TestUndoHints : public QObject {
    Q_OBJECT

  private slots:
    void undoRedoEveryKindOfMove();
    void undoDoesNothingWhileLocked();
    void slideshowStartIsUndoable();
    void loadedRecordIsOneStep();
    void hintsLeadToASavedSolution();
    void blockedBoardMarksThePieces();
    void blockedHintNamesTheCollisionAndKeepsItsRing();
    void progressFollowsSavesAndPlayers();
    void everyCollisionHasItsRing();
};

// Drops (one displacing an occupant, one off the board), a turn, a mirror and New game, each
// undone with the keys and the buttons, then redone: every step restores the board exactly,
// controls included, and the buttons tell whether there is anything to undo or redo.
void TestUndoHints::undoRedoEveryKindOfMove() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(form.panel().UndoButton->isVisible());
    QVERIFY(!form.panel().UndoButton->isEnabled());
    QVERIFY(!form.panel().RedoButton->isEnabled());

    std::vector<Lie> lies{lie_of(form)};
    const auto step = [&](auto&& act) {
        act();
        run_animations(form);
        lies.push_back(lie_of(form));
        QVERIFY(lies.back() != lies[lies.size() - 2]);
    };
    step([&] { drag_piece_to(form, 3, slot_at(5) + QPoint(30, 10)); });
    step([&] { drag_piece_to(form, 4, slot_at(5) + QPoint(-20, 0)); }); // 3 back to the tray
    QCOMPARE(form.session().state().piece_slot_address[3], 0);
    step([&] { turn_by_rim(form, 4, 60); });
    step([&] { form.panel().FlipButton->click(); });
    step([&] { drag_piece_to(form, 4, QPoint(1000, 380)); }); // off the board, lying loose
    step([&] { drag_piece_to(form, 4, slot_at(1)); });
    step([&] { form.panel().NewGameButton->click(); });
    QVERIFY(form.panel().UndoButton->isEnabled());

    for (size_t i = lies.size() - 1; i > 0; --i) {
        if (i % 2)
            key(form, Qt::Key_Z, Qt::ControlModifier);
        else
            form.panel().UndoButton->click(), run_animations(form);
        QCOMPARE(lie_of(form), lies[i - 1]);
    }
    QVERIFY(!form.panel().UndoButton->isEnabled());
    QVERIFY(form.panel().RedoButton->isEnabled());
    key(form, Qt::Key_Z, Qt::ControlModifier); // nothing left: nothing happens
    QCOMPARE(lie_of(form), lies[0]);

    for (size_t i = 1; i < lies.size(); ++i) {
        if (i % 2)
            key(form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            key(form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(lie_of(form), lies[i]);
    }
    QVERIFY(!form.panel().RedoButton->isEnabled());

    // The undo of the turn glides nothing and turns the piece back, then checks the board.
    form.panel().UndoButton->click(); // New game
    run_animations(form);
    form.panel().UndoButton->click(); // the drop into slot 1
    QVERIFY(form.board().gliding());
    run_animations(form);
    QCOMPARE(form.board().piece(4)->pos(), QPoint(1000, 380));
    // A new move forgets the undone ones.
    drag_piece_to(form, 5, slot_at(13));
    run_animations(form);
    QVERIFY(!form.panel().RedoButton->isEnabled());
}

// Nothing is undone while a press is held or while the selector waits for a new player's name.
void TestUndoHints::undoDoesNothingWhileLocked() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    place_by_mouse(form, 3, 5);
    press_piece(form, 6, QPoint(100, 100));
    form.undo();
    QCOMPARE(form.session().state().piece_slot_address[3], 5);
    release_piece(form, 6);
    choose_entry(form, ui::PlayerSelector::kAddPlayerEntry);
    QVERIFY(!form.panel().UndoButton->isVisible());
    form.undo();
    form.give_hint();
    QCOMPARE(form.session().state().piece_slot_address[3], 5);
    QCOMPARE(form.session().state().piece_slot_address[1], 0);
}

// The slideshow replaces the board; once it ends, Ctrl+Z brings the board back. While it runs,
// undo, redo and hints do nothing.
void TestUndoHints::slideshowStartIsUndoable() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(form.roster().files().solutions, known_record().toUtf8() + "\r\n");
    place_by_mouse(form, 3, 5, 120);
    place_by_mouse(form, 7, 9);
    const Lie before = lie_of(form);

    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QVERIFY(form.session().state().slideshow_running);
    QVERIFY(!form.panel().UndoButton->isVisible());
    const Lie shown = lie_of(form);
    key(form, Qt::Key_Z, Qt::ControlModifier);
    key(form, Qt::Key_H);
    QCOMPARE(lie_of(form), shown);

    form.panel().ShowSavedSolutionsButton->click(); // stops it
    QVERIFY(form.panel().UndoButton->isVisible());
    key(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lie_of(form), before);
    QCOMPARE(form.session().state().slot_content[5], 3);
}

// A record laid out from the collection replaces the board in one step: one undo brings the
// board back, one redo lays the record again, and the file keeps every record.
void TestUndoHints::loadedRecordIsOneStep() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(form.roster().files().solutions, known_record().toUtf8() + "\r\n");
    place_by_mouse(form, 3, 5, 120);
    const Lie before = lie_of(form);
    form.load_collection_record(record_fields(known_record()), 1);
    const Lie loaded = lie_of(form);
    QCOMPARE(loaded.slot[3], known_solution().slot[3]);

    key(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lie_of(form), before);
    key(form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(lie_of(form), loaded);
    QCOMPARE(file_lines(form.roster().files().solutions).size(), 1);
}

// Hint after hint from an empty board: each lays one piece, the last solves the puzzle and saves
// a solution the collection lacked, as a find made with help: the player's own figure stays. Undo
// and redo bring it back without saving it again, and nothing is deleted.
void TestUndoHints::hintsLeadToASavedSolution() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(form.roster().files().solutions, known_record().toUtf8() + "\r\n");
    form.refresh_progress();
    for (int placed = 1; placed <= kPieceCount; ++placed) {
        if (placed % 2)
            key(form, Qt::Key_H);
        else
            form.panel().HintButton->click(), run_animations(form);
        int in_slots = 0;
        for (int s = 1; s <= kSlotCount; ++s)
            in_slots += form.session().state().slot_content[s] != 0 ? 1 : 0;
        QCOMPARE(in_slots, placed);
        QVERIFY(!form.board().rings().front()->isVisible());
    }
    QCOMPARE(banner_text(form), QStringLiteral("Congratulations. You have solved the puzzle."));
    QStringList lines = file_lines(form.roster().files().solutions);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].left(40) != known_record().left(40)); // a solution the player lacked
    QVERIFY(found_with_help(lines[1]));
    QVERIFY(date_text(form).endsWith(kWithHelpMark));
    QVERIFY2(
        progress_text(form).startsWith(QStringLiteral("1 of %1 solutions found \u00b7 1 with help")
                                           .arg(solution_catalog().solutions.size())),
        qPrintable(progress_text(form)));

    form.panel().UndoButton->click();
    run_animations(form);
    QCOMPARE(file_lines(form.roster().files().solutions), lines);
    const QStringList messages = fixture.messages.messages;
    form.panel().RedoButton->click();
    run_animations(form);
    QCOMPARE(file_lines(form.roster().files().solutions), lines);
    // The board redone is the one solved and saved a moment ago: it shows as solved, with the
    // date it was solved at, and is neither saved nor refused again.
    QCOMPARE(fixture.messages.messages, messages);
    QCOMPARE(banner_text(form), kCongratulation);
    QVERIFY(banner_shown(form));
    QVERIFY(lines[1].endsWith('"' + date_text(form) + '"'));
    // A solved board has nothing to hint: H asks nothing of the player.
    QVERIFY(!form.actions().hint->isEnabled());
    key(form, Qt::Key_H);
    QCOMPARE(fixture.messages.messages, messages);
}

// On a board held back by a collision the hint names it and the pieces to take off by number and
// slot, and the collision's ring stays above the marked pieces.
void TestUndoHints::blockedHintNamesTheCollisionAndKeepsItsRing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(lay_blocked_board(form, true));
    const Hint expected = find_hint(form.session().state(), form.held());
    key(form, Qt::Key_H);
    const QString message = fixture.messages.messages.last();
    QVERIFY2(message.startsWith(QStringLiteral("Two spikes meet at the corner of slots")),
             qPrintable(message));
    for (int p : expected.blocking)
        QVERIFY2(message.contains(QStringLiteral("piece %1 in slot %2")
                                      .arg(p)
                                      .arg(form.session().state().piece_slot_address[p])),
                 qPrintable(message));
    const QObjectList& stack = form.board().rings().front()->parentWidget()->children();
    QVERIFY(form.board().rings().front()->isVisible());
    for (int p = 1; p <= kPieceCount; ++p)
        QVERIFY(stack.indexOf(form.board().rings().front()) > stack.indexOf(form.board().piece(p)));
}

// A board that cannot be completed: nothing moves, the pieces whose removal frees it carry an
// outline of their own, and a message says so. The next press clears the outline.
void TestUndoHints::blockedBoardMarksThePieces() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(lay_blocked_board(form, false));
    const Hint expected = find_hint(form.session().state(), form.held());
    const Lie before = lie_of(form);
    const QImage unmarked = form.board().piece(expected.blocking[0])->shown_picture();

    key(form, Qt::Key_H);
    QCOMPARE(lie_of(form), before);
    QCOMPARE(form.board().marked(), expected.blocking);
    QVERIFY(form.board().piece(expected.blocking[0])->shown_picture() != unmarked);
    QVERIFY(fixture.messages.messages.last().contains(QStringLiteral("cannot be completed")));
    QVERIFY(!form.history().can_redo()); // a mark is no move

    press_piece(form, 13, QPoint(100, 100));
    release_piece(form, 13);
    QVERIFY(form.board().marked().empty());
}

// The progress line counts the selected player's distinct solutions and classes: at start-up
// from a hand-built file (a record twice, one unreadable line), on a player change and after a
// save.
void TestUndoHints::progressFollowsSavesAndPlayers() {
    GameFixture fixture;
    write_file(fixture.data_folder() + QStringLiteral("Player.txt"),
               (known_record() + "\r\n" + known_record(QStringLiteral("date unknown")) +
                "\r\nnot a record\r\n")
                   .toUtf8());
    PuzzleGameForm& form = fixture.restart();
    QTRY_COMPARE(progress_text(form), progress(1, 1)); // once the window is up

    add_player(form, QStringLiteral("Ann"));
    QCOMPARE(progress_text(form), progress(0, 0));
    choose_entry(form, ui::PlayerSelector::kDefaultPlayerEntry);
    QCOMPARE(progress_text(form), progress(1, 1));

    // The known solution's mirror image: a new solution, of the same class.
    const SolutionKey known = canonical_key(known_solution());
    const int known_class = symmetry_classes().class_of[solution_catalog().index_of_key.at(known)];
    const auto& catalog = solution_catalog().solutions;
    int other = -1;
    for (int i = 0; i < static_cast<int>(catalog.size()) && other < 0; ++i)
        if (symmetry_classes().class_of[i] == known_class && canonical_key(catalog[i]) != known)
            other = i;
    QVERIFY(other >= 0);
    lay_solution(form, catalog[other]);
    QCOMPARE(file_lines(form.roster().files().solutions).size(), 4);
    QCOMPARE(progress_text(form), progress(2, 1));
}

// Two corner points with two spikes each: two rings, each at its point; a click on one hides
// that one only, and the diagnostic line keeps the first collision's text.
void TestUndoHints::everyCollisionHasItsRing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Pieces 1 and 2 show spikes all round; side by side in slots 1 and 2 their spikes meet at
    // both ends of the shared edge.
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 2, 2, 0, false);
    const std::vector<CollisionPoint> points = all_collisions(form.session().state());
    QVERIFY(points.size() >= 2);
    QCOMPARE(visible_rings(form), static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        QCOMPARE(form.board().rings()[i]->pos(), QPoint(points[i].ring.x, points[i].ring.y));
    const QString first = diagnostic_text(form);
    QVERIFY(first.contains(QStringLiteral("collision")));

    QTest::mouseClick(form.board().rings()[1], Qt::LeftButton, {}, QPoint(17, 17));
    QVERIFY(!form.board().rings()[1]->isVisible());
    QVERIFY(form.board().rings()[0]->isVisible());
    QCOMPARE(visible_rings(form), static_cast<int>(points.size()) - 1);
    QCOMPARE(diagnostic_text(form), first);
}

QTEST_MAIN(TestUndoHints)
#include "tst_undo_hints.moc"
