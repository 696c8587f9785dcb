// Tests of the line a player shares after a solve, and of when there is a solve to share.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "model/challenge.h"
#include "session/game_session.h"
#include "session/solve_result.h"
#include "storage/test_support.h"

using namespace plumbrix;

// Lets a `PlayTally` travel in a QVariant, which the test's data column needs. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(plumbrix::PlayTally)

namespace {

const CalendarDate kDay{2026, 12, 18};

} // namespace

class TestSolveResult : public QObject {
    Q_OBJECT

  private slots:
    void lineTellsTheSolveWithoutTheBoard_data();
    void lineTellsTheSolveWithoutTheBoard();
    void onlyANewSolveShownSolvedIsShared();
};

void TestSolveResult::lineTellsTheSolveWithoutTheBoard_data() {
    QTest::addColumn<int>("challenge");
    QTest::addColumn<PlayTally>("tally");
    QTest::addColumn<QString>("line");
    const int daily = daily_challenge(kDay);
    const std::vector<int>& level_1 = challenges_of_level(1);
    // Must not be the day's challenge, which has a line of its own form; if the first of level 1
    // is the day's, the second is taken.
    const int other = daily == level_1[0] ? level_1[1] : level_1[0];
    const int of_level_4 = challenges_of_level(4).back();
    // 192000 ms are 192 s, shown as 3:12. The day's line gives the date in place of the
    // challenge's number and level.
    QTest::newRow("the day's challenge")
        << daily << PlayTally{192000, 24, 0}
        << QStringLiteral("Plumbrix daily 2026-12-18 · solved in 3:12 · 24 moves · no hints");
    // 5999 ms show as 0:05, so a begun second is dropped and not rounded up. One move and one hint
    // take the singular.
    QTest::newRow("another challenge")
        << other << PlayTally{5999, 1, 1}
        << QStringLiteral("Plumbrix challenge %1 · level 1 · solved in 0:05 · 1 move · 1 hint")
               .arg(other);
    // From an hour on, the time has three parts: 3723 s are 1:02:03.
    QTest::newRow("a challenge of level 4")
        << of_level_4 << PlayTally{3723000, 130, 3}
        << QStringLiteral("Plumbrix challenge %1 · level 4 · solved in 1:02:03 · 130 moves · "
                          "3 hints")
               .arg(of_level_4);
    QTest::newRow("the free game")
        << 0 << PlayTally{61000, 13, 0}
        << QStringLiteral("Plumbrix free game · solved in 1:01 · 13 moves · no hints");
}

void TestSolveResult::lineTellsTheSolveWithoutTheBoard() {
    QFETCH(int, challenge);
    QFETCH(PlayTally, tally);
    QFETCH(QString, line);
    QCOMPARE(result_line({challenge, kDay, tally}), line);
}

void TestSolveResult::onlyANewSolveShownSolvedIsShared() {
    QTemporaryDir dir;
    // Time moves only when the test adds to it. The session's time source holds a reference to
    // `now`, so it is declared first and outlives the session.
    qint64 now = 0;
    GameSession session;
    session.set_time_source([&now] { return now; });
    session.set_clock([] { return QDateTime(QDate(2026, 12, 18), QTime(10, 0)); });
    session.set_target({dir.filePath("Player.txt"), {}, {}, {}});
    LastSolve last(session);
    QSignalSpy changed(&last, &LastSolve::changed);
    session.start_afresh();
    const SolutionState solution = test::solved();
    // Checked before each move, the last included, so no result may appear while the board is
    // unfinished. Thirteen moves of 1000 ms each give the tally of 13000 ms below.
    for (int p = 1; p <= kPieceCount; ++p) {
        QVERIFY(!last.result());
        session.play(
            Move::place_turned(p, solution.slot[p], solution.angle[p], solution.flipped[p]));
        now += 1000;
        session.settle();
    }
    QVERIFY(last.result());
    QCOMPARE(last.result()->challenge, 0);
    QCOMPARE(last.result()->tally, (PlayTally{13000, 13, 0}));
    QCOMPARE(last.result()->day, kDay);
    QCOMPARE(changed.count(), 1);

    session.select(3); // a press on a piece leaves the board as it is
    // Puts piece 3 into the slot it already has, so nothing changes and the result must stay.
    session.play(Move::place(3, session.state().piece_slot_address[3]));
    session.settle();
    QVERIFY(last.result());
    session.undo(); // another board
    session.settle();
    QVERIFY(!last.result());
    session.redo(); // the solved board again, but not solved just now
    session.settle();
    QVERIFY(session.shows_solved());
    QVERIFY(!last.result());
    // One change when the result came and one when undo took it away; the redo adds none.
    QCOMPARE(changed.count(), 2);
}

QTEST_GUILESS_MAIN(TestSolveResult)
#include "tst_solve_result.moc"
