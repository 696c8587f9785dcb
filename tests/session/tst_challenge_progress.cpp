// Tests of the player's way through the challenges: counts per level, the next unsolved
// challenge, today's challenge and the streak, and the file they are read from.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "model/challenge.h"
#include "session/challenge_progress.h"
#include "session/player_roster.h"
#include "storage/test_support.h"

using namespace plumbrix;

namespace {

constexpr CalendarDate kToday{2026, 12, 18};

SolvedChallenges solved(std::set<int> numbers, std::set<int> helped = {},
                        std::set<CalendarDate> days = {}) {
    SolvedChallenges read;
    read.ok = true;
    read.numbers = std::move(numbers);
    read.numbers.insert(helped.begin(), helped.end());
    read.helped = std::move(helped);
    read.daily_dates = std::move(days);
    return read;
}

// Every challenge of `level` but those in `open`.
std::set<int> level_solved_except(int level, std::set<int> open) {
    std::set<int> numbers;
    const int first = first_challenge_of_level(level);
    for (int n = first; n < first + kChallengesPerLevel; ++n)
        if (!open.count(n))
            numbers.insert(n);
    return numbers;
}

} // namespace

class TestChallengeProgress : public QObject {
    Q_OBJECT

  private slots:
    void countsBelongToTheirLevel();
    void nextUnsolvedGoesRoundTheLevel();
    void todaysChallengeAndTheStreak();
    void readsTheSelectedPlayersFile();
};

// A challenge solved only with help counts apart from the ones solved alone; numbers the series
// does not have count nowhere.
void TestChallengeProgress::countsBelongToTheirLevel() {
    const int last_of_1 = kChallengesPerLevel;
    const int first_of_2 = first_challenge_of_level(2);
    const ChallengeProgress progress(
        solved({0, 1, 2, last_of_1, first_of_2, 4 * kChallengesPerLevel + 1}, {3}), kToday);
    const struct {
        int level;
        LevelProgress expected;
    } table[] = {
        {1, {1, kChallengesPerLevel, 3, 1, 4}},
        {2, {first_of_2, kChallengesPerLevel, 1, 0, first_of_2 + 1}},
        {4, {first_challenge_of_level(4), kChallengesPerLevel, 0, 0, first_challenge_of_level(4)}},
    };
    for (const auto& row : table) {
        const LevelProgress got = progress.level(row.level);
        QCOMPARE(got.first, row.expected.first);
        QCOMPARE(got.size, row.expected.size);
        QCOMPARE(got.solved, row.expected.solved);
        QCOMPARE(got.with_help, row.expected.with_help);
        QCOMPARE(got.next_unsolved, row.expected.next_unsolved);
    }
    QVERIFY(progress.is_solved(3) && progress.is_solved(first_of_2) && !progress.is_solved(4));

    const ChallengeProgress level_done(solved(level_solved_except(3, {})), kToday);
    QCOMPARE(level_done.level(3).solved, kChallengesPerLevel);
    QCOMPARE(level_done.level(3).next_unsolved, 0);
}

// After a solved challenge: the next one the player has not solved, in the same level only, round
// to the level's first after its last; none when every one is solved.
void TestChallengeProgress::nextUnsolvedGoesRoundTheLevel() {
    const int first = first_challenge_of_level(2);
    const int last = first + kChallengesPerLevel - 1;
    const struct {
        const char* name;
        std::set<int> solved;
        int after;
        int expected;
    } table[] = {
        {"the one after it", {first + 5}, first + 5, first + 6},
        {"solved ones are passed over", {first + 5, first + 6, first + 7}, first + 5, first + 8},
        {"after the level's last comes its first", {last}, last, first},
        {"the next level is not entered", level_solved_except(2, {first + 1}), last, first + 1},
        {"round to the ones before it", level_solved_except(2, {first + 2}), first + 9, first + 2},
        {"all but itself: itself", level_solved_except(2, {first + 4}), first + 4, first + 4},
        {"all solved: none", level_solved_except(2, {}), first + 4, 0},
    };
    for (const auto& row : table) {
        const ChallengeProgress progress(solved(row.solved), kToday);
        QVERIFY2(progress.next_unsolved_after(row.after) == row.expected, row.name);
    }
}

// Today's challenge is the day's for every player; a streak lasts through today until it is
// over, and a missed day ends it.
void TestChallengeProgress::todaysChallengeAndTheStreak() {
    const CalendarDate yesterday{2026, 12, 17};
    const CalendarDate before{2026, 12, 16};
    const CalendarDate three_ago{2026, 12, 15};
    const struct {
        const char* name;
        std::set<CalendarDate> days;
        bool solved_today;
        int streak;
    } table[] = {
        {"none", {}, false, 0},
        {"up to yesterday, today still open", {before, yesterday}, false, 2},
        {"today too", {before, yesterday, kToday}, true, 3},
        {"a missed day ends it", {three_ago, yesterday, kToday}, true, 2},
        {"missed yesterday", {three_ago, before}, false, 0},
    };
    for (const auto& row : table) {
        const DailyProgress day = ChallengeProgress(solved({}, {}, row.days), kToday).daily();
        QCOMPARE(day.number, daily_challenge(kToday));
        QCOMPARE(day.level, challenge_level(daily_challenge(kToday)));
        QVERIFY2(day.solved_today == row.solved_today, row.name);
        QVERIFY2(day.streak == row.streak, row.name);
    }
}

// The file the roster names for the selected player, read as it is now; one that cannot be read
// counts nothing solved and says why.
void TestChallengeProgress::readsTheSelectedPlayersFile() {
    QTemporaryDir dir;
    PlayerRoster roster(dir.path() + "/data/", dir.path() + "/work/");
    roster.start();
    const QString file = roster.files().challenges;
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(test::write_bytes(file, "3\r\n12 (with help)\r\ndaily 2026-12-17 5\r\n"));
    const ChallengeProgress progress = ChallengeProgress::of_selected(roster, kToday);
    QVERIFY(progress.ok());
    QCOMPARE(progress.file(), file);
    QCOMPARE(progress.level(1).solved, 1);
    QCOMPARE(progress.level(1).with_help, 1);
    QCOMPARE(progress.daily().streak, 1);

    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file)); // a folder where the file should be
    const ChallengeProgress unreadable = ChallengeProgress::of_selected(roster, kToday);
    QVERIFY(!unreadable.ok());
    QVERIFY(!unreadable.error().isEmpty());
    QCOMPARE(unreadable.level(1).solved, 0);
    QCOMPARE(unreadable.level(1).next_unsolved, 1);
}

QTEST_GUILESS_MAIN(TestChallengeProgress)
#include "tst_challenge_progress.moc"
