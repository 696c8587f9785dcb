// Tests of a player's figures: finds over time counted by distinct solution, help kept apart,
// unknown dates, challenges by level and best scores.
#include <QTest>

#include "model/progress.h"
#include "model/solution_catalog.h"
#include "session/player_statistics.h"
#include "storage/solution_record.h"

using namespace plumbrix;

namespace {

// Three solutions of the catalog: a and twin lie in one symmetry class, other in another.
struct Solutions {
    SolutionState a, twin, other;
};

// The search runs once, on the first call, and the tests share its result. The returned reference
// stays good for the whole run, since the object is static.
const Solutions& solutions() {
    static const Solutions s = [] {
        const SolutionCatalog& catalog = solution_catalog();
        const std::vector<int>& class_of = symmetry_classes().class_of;
        Solutions found;
        // `class_of` and `catalog.solutions` run in parallel, so solution 0 is the reference and
        // the search starts at 1. `a` is set only together with `twin`: if no other solution
        // shared its class, both would stay as default boards.
        for (size_t i = 1; i < class_of.size(); ++i)
            if (class_of[i] == class_of[0]) {
                found.a = catalog.solutions[0];
                found.twin = catalog.solutions[i];
                break;
            }
        for (size_t i = 1; i < class_of.size(); ++i)
            if (class_of[i] != class_of[0]) {
                found.other = catalog.solutions[i];
                break;
            }
        return found;
    }();
    return s;
}

// Help is written into the date field by `date_marked`, so a helped line differs from an unaided
// one only in its date text.
QString line(const SolutionState& s, const QString& date, bool helped = false) {
    return solution_record(s, date_marked(date, helped));
}

const QString kDay1 = QStringLiteral("2026-12-01   09:15");
const QString kDay2 = QStringLiteral("2026-12-02   20:00");
const QString kDay3 = QStringLiteral("2026-12-03   07:45");

// The figures are running totals up to and including that day, not the finds of the day alone.
// `with_help` counts every solution found by then, unaided ones too, so it is never below `own` in
// these cases.
FoundOnDay on(int day, int own, int with_help) {
    return {QDate(2026, 12, day), own, with_help};
}

} // namespace

class TestPlayerStatistics : public QObject {
    Q_OBJECT

  private slots:
    void findsAreCountedByDistinctSolutionAndDay();
    void challengesAreCountedByLevel();
    void bestScoresAreTheFastestTimeAndFewestMoves();
};

void TestPlayerStatistics::findsAreCountedByDistinctSolutionAndDay() {
    const Solutions& s = solutions();
    // An empty board here means the search in `solutions()` found no match. `a` needs no check of
    // its own, because it is set along with `twin`.
    QVERIFY(s.twin != SolutionState{} && s.other != SolutionState{});
    struct Case {
        const char* name;
        QStringList lines;
        std::vector<FoundOnDay> days;
        int own, with_help, undated_own, undated_with_help, classes;
    };
    // The five numbers after the days are own, with help, undated own, undated with help, and
    // classes found alone. In the row on unknown dates, `a` has no readable date, `other` has
    // month 13 with help, and its last line is cut just before the separator of the quoted date,
    // so it has no date field and counts as unaided. That gives 2 undated of each sort; `twin` on
    // day 2 brings both totals to 3, while the day itself shows only 1.
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0, 0, 0, 0, 0},
        {"a duplicate counts once, on its first day",
         {line(s.a, kDay1), line(s.a, kDay2), line(s.other, kDay2)},
         {on(1, 1, 1), on(2, 2, 2)},
         2,
         2,
         0,
         0,
         2},
        {"finds with help are counted apart",
         {line(s.a, kDay1), line(s.other, kDay1, true), line(s.twin, kDay2, true)},
         {on(1, 1, 2), on(2, 1, 3)},
         1,
         3,
         0,
         0,
         1},
        {"found with help, later alone: own from the later day",
         {line(s.a, kDay1, true), line(s.a, kDay2)},
         {on(1, 0, 1), on(2, 1, 1)},
         1,
         1,
         0,
         0,
         1},
        {"unknown dates are counted at no day",
         {line(s.a, QStringLiteral("date unknown")), line(s.twin, kDay2),
          line(s.other, QStringLiteral("2026-13-40   10:00"), true),
          solution_record(s.other, {}).left(solution_record(s.other, {}).indexOf('"') - 1)},
         {on(2, 1, 1)},
         3,
         3,
         2,
         2,
         2},
        {"days in order whatever the file's order",
         {line(s.other, kDay3), line(s.a, kDay1), line(s.twin, kDay2)},
         {on(1, 1, 1), on(2, 2, 2), on(3, 3, 3)},
         3,
         3,
         0,
         0,
         2},
        {"lines that lay no solution are left out",
         {QString(), QStringLiteral("5;7"), line(SolutionState{}, kDay1), line(s.a, kDay2)},
         {on(2, 1, 1)},
         1,
         1,
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        // The challenges and scores are left at their defaults, so these cases depend on the
        // solution lines alone.
        const PlayerStatistics stats = player_statistics(c.lines, {}, {});
        const QByteArray name(c.name);
        QVERIFY2(stats.found_over_time == c.days, name);
        QVERIFY2(stats.solutions_own == c.own, name);
        QVERIFY2(stats.solutions_with_help == c.with_help, name);
        QVERIFY2(stats.undated_own == c.undated_own, name);
        QVERIFY2(stats.undated_with_help == c.undated_with_help, name);
        QVERIFY2(stats.free_classes_own == c.classes, name);
        QCOMPARE(stats.classes_total, kSymmetryClassCount);
    }
}

void TestPlayerStatistics::challengesAreCountedByLevel() {
    const ChallengeSeries& series = challenge_series();
    SolvedChallenges solved;
    solved.ok = true;
    // Levels mix the numbers: each solved challenge counts in the level it is graded.
    const int last_of_level_2 = series.numbers_of_level(2).back();
    const int sixth_of_level_4 = series.numbers_of_level(4)[5];
    const int last = series.size(); // level 4
    // 0 and `size() + 1` lie just outside the valid numbers 1 to `size()` and must be counted in
    // no level. The other five make up the expected figures.
    solved.numbers = {1, 2, last_of_level_2, sixth_of_level_4, last, 0, series.size() + 1};
    // Helped challenges are listed among the solved numbers as well. Challenge 2 therefore counts
    // as helped in level 1 and not as own, which gives that level 1 and 1.
    solved.helped = {2, last};
    const PlayerStatistics stats = player_statistics({}, solved, {});
    const std::array<std::pair<int, int>, kChallengeLevelCount> expected = {
        {{1, 1}, {1, 0}, {0, 0}, {1, 1}}};
    // Levels count from 1 but the arrays from 0, hence the `level - 1`.
    for (int level = 1; level <= kChallengeLevelCount; ++level) {
        const LevelSolved& got = stats.levels[size_t(level - 1)];
        QCOMPARE(got.own, expected[size_t(level - 1)].first);
        QCOMPARE(got.helped, expected[size_t(level - 1)].second);
        QCOMPARE(got.size, series.level_size(level));
    }
}

void TestPlayerStatistics::bestScoresAreTheFastestTimeAndFewestMoves() {
    ScoreBook book;
    book.ok = true;
    ScoreTable& level2 = book.tables[2];
    level2.fastest = {{5000, 30, kDay1, 1800}, {7000, 20, kDay2, 1801}};
    // The fewest moves come from a slower solve that is not among the fastest. The best of level 2
    // must therefore join two solves: 5000 ms from one and 12 moves from the other.
    level2.fewest_moves = ScoreEntry{9000, 12, kDay3, 1802};
    book.tables[kFreeGameTable].fastest = {{61000, 40, kDay1, 0}};
    book.tables[kFreeGameTable].fewest_moves = book.tables[kFreeGameTable].fastest.front();

    const PlayerStatistics stats = player_statistics({}, {}, book);
    QCOMPARE(stats.best[kFreeGameTable], (BestScore{61000, 40}));
    // A level without any entry gives a default `BestScore`.
    QCOMPARE(stats.best[1], BestScore{});
    QCOMPARE(stats.best[2], (BestScore{5000, 12}));
    QCOMPARE(stats.best[4], BestScore{});
}

QTEST_GUILESS_MAIN(TestPlayerStatistics)
#include "tst_player_statistics.moc"
