// Tests of the board left and found again: quitting keeps each player's boards, the next start
// and a change of player show them as they were.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "game_fixture.h"
#include "model/challenge.h"
#include "storage/board_file.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

PerPiece<int> slots_of(const PuzzleGameForm& form) {
    return form.session().state().piece_slot_address;
}

QString board_file(const GameFixture& fixture, const QString& player = "Player.txt") {
    return board_file_path(fixture.data_folder(), player);
}

} // namespace

class TestResume : public QObject {
    Q_OBJECT

  private slots:
    void boardComesBackAsItWasLeft();
    void challengeComesBackWithItsGivenPiecesLocked();
    void eachPlayerFindsTheirOwnBoard();
    void damagedBoardFileIsNamedAndANewGameBegins();
    void resultIsCopiedAfterASolveOnly();
    void untimedPlayHidesTheClockAndKeepsTheBest();
};

// Pieces laid by mouse and as hints, a step undone: the window closed by Quit and started again
// shows every piece where it lay, with the undo steps and the clock's moves.
void TestResume::boardComesBackAsItWasLeft() {
    GameFixture fixture;
    PuzzleGameForm* form = &fixture.form();
    place_by_mouse(*form, 1, 5, 60);
    lay_piece(*form, 2, 6, 120, true);
    lay_piece(*form, 3, 7, 0, false);
    form->undo();
    run_animations(*form);
    const Lie left = lie_of(*form);
    const PlayTally tally = form->session().tally();
    QCOMPARE(tally.moves, 5); // drop, turn, two laid, one undone
    form->actions().quit->trigger();
    QVERIFY(!form->isVisible());

    form = &fixture.restart();
    QVERIFY(lie_of(*form) == left);
    QCOMPARE(form->session().tally().moves, tally.moves);
    QVERIFY(clock_text(*form).contains(QStringLiteral("5 moves")));
    QVERIFY(form->actions().undo->isEnabled());
    QVERIFY(form->actions().redo->isEnabled());
    form->redo();
    run_animations(*form);
    QCOMPARE(slots_of(*form)[3], 7);
    QVERIFY(fixture.messages.messages.isEmpty());

    // New game still empties the board, and an empty board is what comes back.
    form->NewGameButtonClick();
    run_animations(*form);
    form = &fixture.restart();
    QCOMPARE(slots_of(*form), PerPiece<int>{});
    QVERIFY(form->actions().undo->isEnabled()); // New game is a step like any other
}

void TestResume::challengeComesBackWithItsGivenPiecesLocked() {
    GameFixture fixture;
    PuzzleGameForm* form = &fixture.form();
    lay_piece(*form, 13, 1, 0, false); // the free game's board, waiting beside the challenge
    const Challenge c = challenge_series().challenge(3);
    form->start_challenge(3);
    int p = 1;
    while (c.is_given(p))
        ++p;
    lay_piece(*form, p, c.solution.slot[p], c.solution.angle[p], c.solution.flipped[p]);
    const Lie left = lie_of(*form);

    form = &fixture.restart();
    QCOMPARE(form->challenge_number(), 3);
    QVERIFY(lie_of(*form) == left);
    QVERIFY(form->panel().ChallengeLabel->isVisible());
    QVERIFY(form->panel().ChallengeLabel->text().startsWith(QStringLiteral("Challenge 3 ")));
    // A given piece dragged to the tray stays where it lies.
    int given = 1;
    while (!c.is_given(given))
        ++given;
    drag_piece_to(*form, given, tray_at(given));
    run_animations(*form);
    QCOMPARE(slots_of(*form)[given], c.givens.slot[given]);
    form->leave_challenge();
    QCOMPARE(slots_of(*form)[13], 1);
}

// Each player's board is theirs: a change of player, an added player, a deleted one.
void TestResume::eachPlayerFindsTheirOwnBoard() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 4, 0, false);
    add_player(form, "Ann");
    QCOMPARE(slots_of(form), PerPiece<int>{}); // a new player begins with the tray
    lay_piece(form, 2, 8, 0, false);

    choose_entry(form, 2); // "Player"
    QCOMPARE(slots_of(form)[1], 4);
    QCOMPARE(slots_of(form)[2], 0);
    QVERIFY(form.actions().undo->isEnabled());
    choose_entry(form, 3); // "Ann"
    QCOMPARE(slots_of(form)[2], 8);
    QCOMPARE(slots_of(form)[1], 0);

    // Deleting Ann takes her board with her files: a new Ann begins with the tray.
    delete_player(form, "Ann");
    QCOMPARE(slots_of(form)[1], 4);
    QVERIFY(!QFile::exists(board_file(fixture, "Ann.txt")));
    add_player(form, "Ann");
    QCOMPARE(slots_of(form), PerPiece<int>{});
}

void TestResume::damagedBoardFileIsNamedAndANewGameBegins() {
    GameFixture fixture;
    lay_piece(fixture.form(), 1, 4, 0, false);
    QCOMPARE(slots_of(fixture.restart())[1], 4);
    write_file(board_file(fixture), "plumbrix board 1\r\nplay free\r\nclock 1\r\n");
    PuzzleGameForm& form = fixture.restart();
    QCOMPARE(slots_of(form), PerPiece<int>{});
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY(fixture.messages.messages.at(0).contains(board_file(fixture)));
    QVERIFY(fixture.messages.messages.at(0).contains(QStringLiteral("Line 3 is damaged.")));
}

// Game › Copy result puts the solve just made on the clipboard, without the board; before a
// solve and once the board changed there is nothing to copy.
void TestResume::resultIsCopiedAfterASolveOnly() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QAction* copy = form.actions().copy_result;
    QVERIFY(!copy->isEnabled());
    lay_solution(form, known_solution());
    QVERIFY(form.session().shows_solved());
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QString line = QGuiApplication::clipboard()->text();
    QVERIFY2(line.startsWith(QStringLiteral("Plumbrix free game · solved in ")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" · 13 moves · no hints")), qPrintable(line));
    QVERIFY(status_text(form).contains(line));
    form.undo();
    run_animations(form);
    QVERIFY(!copy->isEnabled());
}

// View › Clock unchecked hides the time and moves, also after a solve, and stays so at the next
// start; the solve's time is kept among the best all the same.
void TestResume::untimedPlayHidesTheClockAndKeepsTheBest() {
    GameFixture fixture;
    PuzzleGameForm* form = &fixture.form();
    QVERIFY(form->actions().clock->isChecked());
    QVERIFY(!clock_text(*form).isEmpty());
    form->actions().clock->trigger();
    QVERIFY(clock_text(*form).isEmpty());

    form = &fixture.restart();
    QVERIFY(!form->actions().clock->isChecked());
    lay_solution(*form, known_solution());
    QVERIFY(form->session().shows_solved());
    QVERIFY(clock_text(*form).isEmpty());
    QVERIFY2(!status_text(*form).contains(QStringLiteral("Solved in")),
             qPrintable(status_text(*form)));
    QCOMPARE(form->roster().scores().tables[0].fastest.size(), size_t(1));

    form->actions().clock->trigger();
    QVERIFY(!clock_text(*form).isEmpty());
}

QTEST_MAIN(TestResume)
#include "tst_resume.moc"
