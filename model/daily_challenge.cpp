// Today's challenge: one challenge of the series for each calendar date, and the player's streak.
#include "daily_challenge.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "challenge.h"

namespace plumbrix {

namespace {

// Converts calendar dates to day counts from 2000-01-01 and back, and builds the rest on that
// count. The choice of a challenge splits the count into week and weekday and turns these into an
// index that is scattered over a range of challenge numbers. The streak steps back one count at a
// time and turns each into a date to look up. Nothing is stored between calls.
constexpr long kDaysFrom1970To2000 = 10957;

// C++ division truncates towards zero, so a negative inexact quotient is lowered by one: -1 / 7
// gives 0, here -1. Days before 2000 thus fall in the right week.
long long floor_div(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

long long floor_mod(long long a, long long b) {
    return a - floor_div(a, b) * b;
}

bool is_leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// A pool of challenges numbered one after the other, and the day's place in it.
int pick(long long index, int first, int size) {
    const double kGolden = 0.6180339887498949;
    long long step = std::llround(kGolden * size);
    // A step sharing a factor with size would reach only some of the places. For size 5391 the
    // step is 3332, which shares none.
    while (std::gcd(step, static_cast<long long>(size)) != 1)
        ++step;
    return first + static_cast<int>(floor_mod(step * index + size / 2, size));
}

} // namespace

// The month is tested before days_in_month uses it as an array index.
bool is_valid_date(const CalendarDate& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

// Counting from 1 March makes the leap day the last of its year, so every month before it has a
// fixed place in the year.
long day_number(const CalendarDate& date) {
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = floor_div(y, 400);
    const long year_of_era = y - era * 400;
    // Months count from March as 0, and five of them in a row from March take 153 days: April
    // starts at (153 + 2) / 5 = 31, May at 308 / 5 = 61.
    const long day_of_year =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468 - kDaysFrom1970To2000;
}

CalendarDate date_of_day(long days) {
    const long z = days + kDaysFrom1970To2000 + 719468;
    const long era = floor_div(z, 146097);
    const long day_of_era = z - era * 146097;
    // The corrections take out leap days, so the last day of an era, 146096, gives 145999 / 365 =
    // 399 and not 400.
    const long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long shifted_month = (5 * day_of_year + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    date.month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    date.year = static_cast<int>(year_of_era + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::optional<CalendarDate> parse_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [&](size_t from, size_t count) {
        int n = 0;
        for (size_t i = from; i < from + count; ++i) {
            // The -1 for a non-digit lies outside every valid range, so is_valid_date rejects it.
            if (text[i] < '0' || text[i] > '9')
                return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!is_valid_date(date))
        return std::nullopt;
    return date;
}

std::string date_text(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int daily_challenge(const CalendarDate& date) {
    // 2000-01-01 was a Saturday: shifted by 5, day 0 of a week is a Monday.
    const long long shifted = day_number(date) + 5;
    const long long week = floor_div(shifted, 7);
    const int weekday = static_cast<int>(floor_mod(shifted, 7)); // 6: Sunday
    const int fewest = kChallengeBlockCount;
    if (weekday == 6)
        return pick(week, first_challenge_of_block(fewest), kChallengesPerBlock);
    const int first = first_challenge_of_block(1);
    // Saturday 2000-01-01 has week 0 and weekday 5, so index 5: (3332 * 5 + 2695) mod 5391 = 3182,
    // challenge 3183.
    return pick(week * 6 + weekday, first, first_challenge_of_block(fewest) - first);
}

int streak(const std::set<CalendarDate>& solved_days, const CalendarDate& today) {
    long day = day_number(today);
    if (!solved_days.count(today))
        --day;
    int count = 0;
    // The lower bound keeps date_of_day within its years.
    while (day >= day_number({1, 1, 1}) && solved_days.count(date_of_day(day))) {
        ++count;
        --day;
    }
    return count;
}

} // namespace plumbrix
