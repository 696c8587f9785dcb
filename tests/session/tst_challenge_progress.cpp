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
    for (const int n : challenges_of_level(level))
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
    // A level's challenges are not a range of numbers: they are taken from its list.
    const std::vector<int>& one = challenges_of_level(1);
    const std::vector<int>& two = challenges_of_level(2);
    const std::vector<int>& four = challenges_of_level(4);
    const int size_1 = int(one.size());
    const int size_2 = int(two.size());
    const int size_4 = int(four.size());
    const ChallengeProgress progress(
        solved({0, one[0], one[1], one.back(), two[0], kChallengeCount + 1}, {one[2]}), kToday);
    const struct {
        int level;
        LevelProgress expected;
    } table[] = {
        {1, {one[0], size_1, 3, 1, one[3]}},
        {2, {two[0], size_2, 1, 0, two[1]}},
        {4, {four[0], size_4, 0, 0, four[0]}},
    };
    for (const auto& row : table) {
        const LevelProgress got = progress.level(row.level);
        QCOMPARE(got.first, row.expected.first);
        QCOMPARE(got.size, row.expected.size);
        QCOMPARE(got.solved, row.expected.solved);
        QCOMPARE(got.with_help, row.expected.with_help);
        QCOMPARE(got.next_unsolved, row.expected.next_unsolved);
    }
    QVERIFY(progress.is_solved(one[2]) && progress.is_solved(two[0]) &&
            !progress.is_solved(one[3]));

    const ChallengeProgress level_done(solved(level_solved_except(3, {})), kToday);
    QCOMPARE(level_done.level(3).solved, int(challenges_of_level(3).size()));
    QCOMPARE(level_done.level(3).next_unsolved, 0);
}

// After a solved challenge: the next one the player has not solved, in the same level only, round
// to the level's first after its last; none when every one is solved.
void TestChallengeProgress::nextUnsolvedGoesRoundTheLevel() {
    const std::vector<int>& n = challenges_of_level(2); // n[i]: the level's i-th, rising
    const int last = n.back();
    const struct {
        const char* name;
        std::set<int> solved;
        int after;
        int expected;
    } table[] = {
        {"the one after it", {n[5]}, n[5], n[6]},
        {"solved ones are passed over", {n[5], n[6], n[7]}, n[5], n[8]},
        {"after the level's last comes its first", {last}, last, n[0]},
        {"the next level is not entered", level_solved_except(2, {n[1]}), last, n[1]},
        {"round to the ones before it", level_solved_except(2, {n[2]}), n[9], n[2]},
        {"all but itself: itself", level_solved_except(2, {n[4]}), n[4], n[4]},
        {"all solved: none", level_solved_except(2, {}), n[4], 0},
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
