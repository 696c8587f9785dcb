// Tests of what a new solve writes: the best a timed solve set, said in one sentence, and a
// player without files told why nothing was written.
#include <QTemporaryDir>
#include <QTest>

#include "model/challenge.h"
#include "model/daily_challenge.h"
#include "session/solve_recorder.h"
#include "storage/scores_file.h"

using namespace plumbrix;

class TestSolveRecorder : public QObject {
    Q_OBJECT

  private slots:
    void timedSolvesSayWhatBestTheySet();
    void playerWithoutFilesIsToldWhy();
};

// Each solve of a run, one after the other into one scores file, in the free game (each a
// solution new to the collection) and in a challenge of level 1.
void TestSolveRecorder::timedSolvesSayWhatBestTheySet() {
    const QDateTime now(QDate(2026, 12, 16), QTime(10, 0));
    const CalendarDate day{2026, 12, 16};
    const int challenge = daily_challenge(day) == 1 ? 2 : 1; // not the day's: no day recorded
    const struct {
        PlayTally tally;
        const char* free_game;
        const char* level;
    } runs[] = {
        {{90000, 20, 0},
         "A new solution, found in 1:30.",
         "Your first time for level 1."},
        {{60000, 15, 0},
         "A new best time for finding a new solution (it was 1:30) and the fewest moves (it was "
         "20).",
         "A new best time for level 1 (it was 1:30) and the fewest moves (it was 20)."},
        {{70000, 12, 0},
         "The fewest moves yet for finding a new solution (it was 15).",
         "The fewest moves yet for level 1 (it was 15)."},
        {{50000, 30, 0},
         "A new best time for finding a new solution (it was 1:00).",
         "A new best time for level 1 (it was 1:00)."},
        {{80000, 40, 0}, "", ""},
    };
    for (const bool in_challenge : {false, true}) {
        QTemporaryDir dir;
        SolveRecorder recorder;
        recorder.set_target({dir.filePath("Ann.txt"),
                             dir.filePath("challenges/Ann.txt"),
                             {},
                             dir.filePath("scores/Ann.txt")});
        int n = 0;
        for (const auto& run : runs) {
            ++n; // the free game times only solutions new to the collection
            Solve solve{challenge_series().challenge(in_challenge ? challenge : n).solution,
                        "2026-12-16   10:00",
                        false,
                        in_challenge ? challenge : 0,
                        run.tally,
                        now};
            const SolveWritten written = recorder.write(solve);
            QVERIFY(written.score && written.score->ok);
            QCOMPARE(written.best, QString(in_challenge ? run.level : run.free_game));
            QCOMPARE(written.challenge_recorded, in_challenge);
            QVERIFY(!written.daily_recorded);
        }
        const ScoreBook book = read_scores(dir.filePath("scores/Ann.txt"));
        QCOMPARE(book.tables[in_challenge ? 1 : kFreeGameTable].fastest.size(), size_t(5));
    }
}

// A name in a hand-edited players file that cannot be a file name: the solve is neither saved,
// recorded nor timed, and each refusal is said in order.
void TestSolveRecorder::playerWithoutFilesIsToldWhy() {
    SolveRecorder recorder;
    recorder.set_target({{}, {}, "The name holds a slash.", {}});
    const Solve solve{
        challenge_series().challenge(3).solution,    "2026-12-16   10:00", false, 3, {1000, 13, 0},
        QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
    const SolveWritten written = recorder.write(solve);
    QCOMPARE(written.messages,
             (QStringList{"Unable to save the solution:\r\nThe name holds a slash.",
                          "Unable to record the challenge:\r\nThe name holds a slash."}));
    QCOMPARE(written.date, solve.date);
    QVERIFY(!written.collection && !written.challenge_recorded && !written.score);
}

QTEST_GUILESS_MAIN(TestSolveRecorder)
#include "tst_solve_recorder.moc"
