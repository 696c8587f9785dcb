// Tests of today's challenge: the calendar, the fixed choice of a day's challenge, the streak.
#include <QTest>

#include "model/challenge.h"
#include "model/daily_challenge.h"

using namespace plumbrix;

// Checks the calendar arithmetic, the text form of dates, the challenge chosen for a date and the
// count of days in a row. Days are numbered from 2000-01-01 as day 0, and the range test walks
// these numbers, turning each into a date before asking for its challenge, so it relies on the
// conversions that the calendar test checks. Expected values are written out as tables, and the
// tests share no state.
class TestDailyChallenge : public QObject {
    Q_OBJECT

  private slots:
    void calendar();
    void datesAsText();
    void knownDaysHaveTheirChallenges();
    void everyDayInRangeAndUnlikeTheDayBefore();
    void streakCountsDaysInARow();
};

void TestDailyChallenge::calendar() {
    const struct {
        CalendarDate date;
        long day;
    } table[] = {
        {{2000, 1, 1}, 0},         {{1999, 12, 31}, -1},   {{2000, 3, 1}, 60},
        {{2024, 2, 29}, 8825},     {{2026, 12, 16}, 9846}, {{1, 1, 1}, -730119},
        {{9999, 12, 31}, 2921939},
    };
    for (const auto& row : table) {
        QCOMPARE(day_number(row.date), row.day);
        QVERIFY(date_of_day(row.day) == row.date);
    }
    // These 1600 days run from October 1997 to March 2002, so the round trip crosses 29 February
    // 2000 and day 0, below which the numbers are negative.
    for (long day = -800; day < 800; ++day)
        QCOMPARE(day_number(date_of_day(day)), day);
    QVERIFY(!is_valid_date({2023, 2, 29}));
    // A century year is a leap year only if 400 divides it: 1900 has no 29 February, 2000 has one.
    QVERIFY(!is_valid_date({1900, 2, 29}));
    QVERIFY(is_valid_date({2000, 2, 29}));
    QVERIFY(!is_valid_date({2026, 4, 31}));
    QVERIFY(!is_valid_date({0, 1, 1}));
}

void TestDailyChallenge::datesAsText() {
    QVERIFY(parse_date("2026-12-16") == (CalendarDate{2026, 12, 16}));
    QCOMPARE(date_text({2026, 3, 5}), std::string("2026-03-05"));
    QCOMPARE(date_text({987, 3, 5}), std::string("0987-03-05"));
    // Length, separators, ranges and digits must all be exact. The plus sign and the leading blank
    // matter because many number parsers accept them.
    for (const char* bad : {"", "2026-12-1", "2026-12-166", "2026/12/16", "2026-13-01",
                            "2026-02-30", "0000-01-01", "+026-12-16", "2026-1a-16", " 2026-12-16"})
        QVERIFY2(!parse_date(bad), bad);
}

// The day's challenge is fixed for good: a change here changes every player's past days.
void TestDailyChallenge::knownDaysHaveTheirChallenges() {
    const struct {
        CalendarDate date;
        int number;
    } table[] = {
        {{2000, 1, 1}, 3183},                           // Saturday
        {{2000, 1, 2}, 6290},                           // Sunday
        {{2026, 12, 16}, 2475}, {{2026, 12, 20}, 6077}, // Sunday
        {{2024, 2, 29}, 3506},  {{1999, 12, 31}, 5242}, {{2100, 6, 30}, 3240},
    };
    for (const auto& row : table)
        QCOMPARE(daily_challenge(row.date), row.number);
}

// Sundays take block 4 (the fewest givens), the other days blocks 1 to 3; two days in a row never
// share one, and a weekday's challenge comes back only after all the others of its pool.
void TestDailyChallenge::everyDayInRangeAndUnlikeTheDayBefore() {
    const ChallengeSeries& series = challenge_series();
    const int hardest = first_challenge_of_block(kChallengeBlockCount);
    const long from = day_number({1995, 1, 1});
    const long to = day_number({2060, 1, 1});
    // 0 is below the lowest challenge number, so the comparison with the day before holds on the
    // first day too.
    int before = 0;
    std::vector<int> weekday_challenges;
    for (long day = from; day < to; ++day) {
        const CalendarDate date = date_of_day(day);
        const int n = daily_challenge(date);
        QVERIFY(n >= 1 && n <= series.size());
        // The remainder test also holds before 2000: day -6 gives -7 % 7, which is 0.
        const bool sunday = (day - 1) % 7 == 0; // 2000-01-02 was a Sunday
        QCOMPARE(n >= hardest, sunday);
        QVERIFY(n != before);
        before = n;
        // Rounds are counted from day 0, so earlier weekdays would shift the window examined
        // below.
        if (!sunday && day >= 0)
            weekday_challenges.push_back(n);
    }
    const size_t pool = size_t(hardest - 1);
    // Without this check, begin() + pool below could run past the end of the vector.
    QVERIFY(weekday_challenges.size() > pool);
    // The set drops duplicates, so it reaches the size of the pool only if the first pool weekdays
    // all differ.
    std::set<int> first_round(weekday_challenges.begin(), weekday_challenges.begin() + pool);
    QCOMPARE(first_round.size(), pool);
}

void TestDailyChallenge::streakCountsDaysInARow() {
    const CalendarDate today{2026, 3, 2};
    const std::set<CalendarDate> run{{2026, 2, 27}, {2026, 2, 28}, {2026, 3, 1}};
    std::set<CalendarDate> with_today = run;
    with_today.insert(today);
    // Taking out 28 February leaves 27 February, 1 March and 2 March, so only the last two count.
    std::set<CalendarDate> gap = with_today;
    gap.erase({2026, 2, 28});
    const struct {
        const char* name;
        std::set<CalendarDate> days;
        int expected;
    } table[] = {
        {"none", {}, 0},
        {"today alone", {today}, 1},
        {"up to yesterday, today still open", run, 3},
        {"up to today", with_today, 4},
        {"a gap ends it", gap, 2},
        {"only the day before yesterday", {{2026, 2, 28}}, 0},
        {"only tomorrow", {{2026, 3, 3}}, 0},
        {"over new year", {{2025, 12, 31}, {2026, 1, 1}}, 0},
    };
    for (const auto& row : table)
        QVERIFY2(streak(row.days, today) == row.expected, row.name);
    // The same turn of the year that counts 0 in the table, seen from March, counts in full when
    // today is 1 January.
    QCOMPARE(streak({{2025, 12, 30}, {2025, 12, 31}, {2026, 1, 1}}, {2026, 1, 1}), 3);
}

QTEST_APPLESS_MAIN(TestDailyChallenge)
#include "tst_daily_challenge.moc"
