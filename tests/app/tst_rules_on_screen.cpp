// Tests of the board check on screen: congratulation and saving, duplicates, collisions.
#include <QFile>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include "game_fixture.h"

using namespace plumbrix;
using namespace plumbrix::testing;

Q_DECLARE_METATYPE(plumbrix::SolutionState)

namespace {

// The known solution laid differently but showing the same spikes in every slot.
SolutionState with_12_and_13_exchanged() {
    SolutionState s = known_solution();
    std::swap(s.slot[12], s.slot[13]);
    std::swap(s.angle[12], s.angle[13]);
    return s;
}

SolutionState with_symmetric_pieces_turned() {
    SolutionState s = known_solution();
    s.angle[1] = 240; // six spikes: every turn and mirror look alike
    s.flipped[1] = true;
    s.angle[7] = 120; // three spikes 120 degrees apart
    s.angle[4] = 300; // its spikes repeat after a half turn (120 + 180)
    return s;
}

} // namespace

class TestRulesOnScreen : public QObject {
    Q_OBJECT

  private slots:
    void solvedBoardIsCongratulatedAndSaved();
    void sameSolutionIsRefused_data();
    void sameSolutionIsRefused();
    void collisionShowsTheRing();
    void statusLineSaysWhatTheBoardHolds();
    void solveLineGoesWithItsBoard();
    void fullBoardWithACollisionIsNotSolved();
    void duplicateGuard();
    void checkWithSlotZeroTouchesNothing();
    void storedDateIsKept();
    void saveThatCannotBeWritten();
};

void TestRulesOnScreen::solvedBoardIsCongratulatedAndSaved() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_solution(form, known_solution());

    QCOMPARE(banner_text(form), kCongratulation);
    QVERIFY(banner_shown(form));
    QVERIFY(date_shown(form));
    QCOMPARE(date_text(form), form.session().solution_date());
    QVERIFY(QRegularExpression(R"(^\d{4}-\d{2}-\d{2}   \d{2}:\d{2}$)")
                .match(form.session().solution_date())
                .hasMatch());
    QCOMPARE(form.session().solution_date().size(), 18);
    QVERIFY(!form.board().rings().front()->isVisible());
    QCOMPARE(form.session().state().selected_piece, 0);
    QCOMPARE(form.session().state().selected_slot, 0);
    QVERIFY(!form.board().gliding());
    QVERIFY(!form.board().turning());

    QCOMPARE(fixture.messages.messages, QStringList({"Solution saved."}));
    QCOMPARE(file_bytes(fixture.data_folder() + "Player.txt"),
             known_record(form.session().solution_date()).toUtf8() + "\r\n");
}

void TestRulesOnScreen::sameSolutionIsRefused_data() {
    QTest::addColumn<SolutionState>("second");
    QTest::newRow("as saved") << known_solution();
    QTest::newRow("12 and 13 exchanged") << with_12_and_13_exchanged();
    QTest::newRow("symmetric pieces turned") << with_symmetric_pieces_turned();
}

void TestRulesOnScreen::sameSolutionIsRefused() {
    QFETCH(SolutionState, second);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString file = fixture.data_folder() + "Player.txt";
    write_file(file, known_record().toUtf8() + "\r\n");

    lay_solution(form, second);

    QCOMPARE(banner_text(form), kCongratulation);
    QCOMPARE(fixture.messages.messages,
             QStringList({"This solution already exists in saved file as #1 solution\r\n"
                          "which was saved " +
                          kKnownDate}));
    QCOMPARE(file_bytes(file), known_record().toUtf8() + "\r\n");
    // The board now holds the canonical form; pieces 12 and 13 changed places on screen when
    // they were exchanged, so every slot still names the piece lying in it.
    for (int p = 1; p <= 13; ++p) {
        const int s = known_solution().slot[p];
        QCOMPARE(form.session().state().piece_slot_address[p], s);
        QCOMPARE(form.session().state().slot_content[s], p);
        QCOMPARE(form.board().piece(p)->pos(), QPoint(slot_position(s).x, slot_position(s).y));
        QCOMPARE(form.session().state().piece_angle[p], known_solution().angle[p]);
    }
}

void TestRulesOnScreen::collisionShowsTheRing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    QCOMPARE(diagnostic_text(form), QStringLiteral("no collisions found"));
    QVERIFY(!form.board().rings().front()->isVisible());

    lay_piece(form, 12, 2, 300, false); // its one spike points at slot 1's upper right corner
    QVERIFY(form.board().rings().front()->isVisible());
    QCOMPARE(form.board().rings().front()->pos(), QPoint(240, 73));
    QCOMPARE(diagnostic_text(form),
             QStringLiteral("collision at slot 1 spike 2(111111) and slot 2 spike 6(000001)"));
    QVERIFY(!diagnostic_shown(form));
    QVERIFY(!banner_shown(form));

    // Mirrored, its spike points the other way: the ring goes at the next check.
    lay_piece(form, 12, 2, 300, true);
    QVERIFY(!form.board().rings().front()->isVisible());
    QCOMPARE(diagnostic_text(form), QStringLiteral("no collisions found"));
    QVERIFY(fixture.messages.messages.isEmpty());
}

// The status line under the board says what screen readers hear of it, and names a challenge
// being played with its level.
void TestRulesOnScreen::statusLineSaysWhatTheBoardHolds() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.restart(); // a later start: no first start's line over it
    const auto status = [&] {
        QCoreApplication::processEvents(); // the status follows the board once events settle
        return status_text(form);
    };
    // Today's challenge passes over it at start-up.
    QVERIFY2(status().startsWith(QStringLiteral("Today\u2019s challenge")), qPrintable(status()));
    form.status_line().pass(status_text(form));
    QCOMPARE(status(), QStringLiteral("0 of 13 slots filled"));
    QVERIFY(form.statusBar()->isVisible());
    lay_piece(form, 1, 1, 0, false);
    QCOMPARE(status(), QStringLiteral("1 of 13 slots filled"));
    lay_piece(form, 12, 2, 300, false);
    QCOMPARE(status(), QStringLiteral("Two spikes meet at the corner of slots 1 and 2"));

    form.start_challenge(1);
    QVERIFY2(status().startsWith(QStringLiteral("Challenge 1 \u00b7 level 1 \u00b7 ")),
             qPrintable(status()));
    QVERIFY(status().endsWith(QStringLiteral(" of 13 slots filled")));
    form.leave_challenge();
    QCOMPARE(status(), QStringLiteral("Two spikes meet at the corner of slots 1 and 2"));
    lay_solution(form, known_solution());
    // The solve's time and moves pass over it until the board changes.
    QVERIFY2(status().startsWith(QStringLiteral("Solved in ")), qPrintable(status()));
    form.status_line().pass(status_text(form));
    QCOMPARE(status(), QStringLiteral("Solved"));
}

// The line a solve leaves in the status line goes with the board it spoke of: a challenge taken
// up, the normal game come back to and a record laid from the collection do not say it.
void TestRulesOnScreen::solveLineGoesWithItsBoard() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const auto status = [&form] {
        QCoreApplication::processEvents(); // the status follows the board once events settle
        return status_text(form);
    };
    const auto solve_line = [&status] { return status().startsWith(QStringLiteral("Solved in ")); };
    lay_solution(form, known_solution());
    QVERIFY(solve_line());
    form.start_challenge(1);
    QVERIFY2(!solve_line(), qPrintable(status_text(form)));
    form.leave_challenge(); // the solved board shown again, not solved anew
    QCOMPARE(status(), QStringLiteral("Solved"));

    form.NewGameButtonClick();
    lay_solution(form, known_solution()); // solved anew, refused as the same solution
    QVERIFY(solve_line());
    form.load_collection_record(record_fields(known_record()), 1);
    QVERIFY2(!solve_line(), qPrintable(status_text(form)));
}

void TestRulesOnScreen::fullBoardWithACollisionIsNotSolved() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    SolutionState wrong = known_solution();
    wrong.angle[2] = 0;
    lay_solution(form, wrong);

    QVERIFY(form.board().rings().front()->isVisible());
    QVERIFY(diagnostic_text(form).startsWith("collision at slot "));
    QVERIFY(!banner_shown(form));
    QVERIFY(form.session().solution_date().isEmpty());
    QVERIFY(fixture.messages.messages.isEmpty());
    QCOMPARE(QFile(fixture.data_folder() + "Player.txt").size(), 0);
}

// A hand-edited record that lays pieces 4 and 9 into slot 12 reaches the board through the
// slideshow; the guard names the fault in the diagnostic line, before any ring or congratulation.
// (A slot holding one piece twice cannot be laid from a record; the rules' tests cover its text.)
void TestRulesOnScreen::duplicateGuard() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QStringList fields = kKnownCode.split(';');
    QCOMPARE(fields[3], QStringLiteral("12")); // piece 4's slot
    fields[8] = fields[3];                     // piece 9 too
    write_file(fixture.data_folder() + "Player.txt",
               (fields.join(';') + ";\"" + kKnownDate + "\"\r\n").toUtf8());
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 12, 2, 300, false); // a collision, whose ring must go
    QVERIFY(form.board().rings().front()->isVisible());

    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QCOMPARE(form.slideshow().index(), 0);
    QVERIFY(diagnostic_shown(form));
    QCOMPARE(diagnostic_text(form),
             QStringLiteral("Error: piece_slot_address duplicates for pieces: 4, 9, "
                            "piece_slot_address = 12"));
    QVERIFY(!form.board().rings().front()->isVisible());
    QVERIFY(banner_text(form) != kCongratulation);
}

// A record that leaves piece 13 in the tray (slot 0) is shown with the other pieces' check: the
// piece without a slot is not checked and hides nothing they showed.
void TestRulesOnScreen::checkWithSlotZeroTouchesNothing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QStringList fields = kKnownCode.split(';');
    fields[12] = QStringLiteral("0"); // piece 13's slot
    write_file(fixture.data_folder() + "Player.txt",
               (fields.join(';') + ";\"" + kKnownDate + "\"\r\n").toUtf8());
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 12, 2, 300, false);
    QVERIFY(form.board().rings().front()->isVisible());

    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QCOMPARE(form.session().state().piece_slot_address[13], 0);
    QCOMPARE(form.session().state().slot_content[known_solution().slot[13]], 0);
    QVERIFY(!form.board().rings().front()->isVisible());
    // What the checks of the pieces laid found, not overwritten for the piece left out.
    QCOMPARE(diagnostic_text(form), QStringLiteral("no collisions found"));
}

// A board solved while a date is set already (here by a mirror, which runs no animation that
// would forget it) keeps that date, on the screen and in the saved record.
void TestRulesOnScreen::storedDateIsKept() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const SolutionState solution = known_solution();
    QVERIFY(solution.flipped[8]);
    for (int p = 1; p <= kPieceCount; ++p)
        if (p != 8)
            lay_piece(form, p, solution.slot[p], solution.angle[p], solution.flipped[p]);
    lay_piece(form, 8, solution.slot[8], solution.angle[8], false); // selected, not mirrored
    QVERIFY(banner_text(form) != kCongratulation);
    form.panel().DateLabel->setText("before");
    form.session().set_solution_date(QStringLiteral("date unknown"));

    form.panel().FlipButton->click();

    QCOMPARE(banner_text(form), kCongratulation);
    QCOMPARE(form.session().solution_date(), QStringLiteral("date unknown"));
    QCOMPARE(date_text(form), QStringLiteral("before"));
    QCOMPARE(file_lines(fixture.data_folder() + "Player.txt"),
             QStringList({known_record("date unknown")}));
}

void TestRulesOnScreen::saveThatCannotBeWritten() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString blocker = fixture.work_folder() + "/not-a-folder";
    write_file(blocker, "a file where the folder should be");
    form.session().set_target({blocker + "/Player.txt", form.roster().files().challenges, {}, {}});

    lay_solution(form, known_solution());

    QCOMPARE(banner_text(form), kCongratulation);
    QCOMPARE(fixture.messages.messages.size(), 1);
    const QString message = fixture.messages.messages[0];
    QVERIFY2(message != "Solution saved." &&
                 message.contains(form.session().target().solutions_file),
             qPrintable(message));
    QCOMPARE(file_bytes(blocker), QByteArray("a file where the folder should be"));
    QCOMPARE(QFile(fixture.data_folder() + "Player.txt").size(), 0);
}

QTEST_MAIN(TestRulesOnScreen)
#include "tst_rules_on_screen.moc"
