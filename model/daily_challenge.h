// Today's challenge: one challenge of the series for each calendar date, and the player's streak.
#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace plumbrix {

// A date of the proleptic Gregorian calendar, as the player's local calendar names it.
struct CalendarDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..days of the month
    auto operator<=>(const CalendarDate&) const = default;
};

// Whether `date` exists, in years 1 to 9999.
bool is_valid_date(const CalendarDate& date);

// Days from 2000-01-01 to `date` (negative before it). Precondition: is_valid_date(date).
long day_number(const CalendarDate& date);
// The date `days` days after 2000-01-01. Precondition: the date lies in years 1 to 9999.
CalendarDate date_of_day(long days);

// "YYYY-MM-DD" exactly (four, two and two digits, a date that exists), or nothing.
std::optional<CalendarDate> parse_date(std::string_view text);
std::string date_text(const CalendarDate& date); // "YYYY-MM-DD"

// The day's challenge, the same for every player on every machine. Mondays to Saturdays take a
// challenge of blocks 1 to 3 and Sundays one of block 4, the one with the fewest givens (levels,
// graded by reasoning, mix the blocks). Within its pool a day's challenge is
//   first of the pool + (step * i + offset) mod pool size,
// where i counts the pool's days since the week of 2000-01-01 (Sundays: whole weeks; the other
// days: 6 a week plus the day's place from Monday), step is the whole number nearest to 0.618034
// times the pool size (raised to the next one sharing no factor with it) and offset half the pool
// size. So no challenge comes back before every other one of its pool has been a day's, days in a
// row never share one, and the golden-ratio step spreads neighbouring days over the blocks and
// their efforts.
// The mapping is fixed for good: changing anything in it changes the challenge of every day that
// has passed, and with it the players' recorded days and streaks.
// Precondition: is_valid_date(date).
// It needs only the series' numbering, so no series is made for it.
int daily_challenge(const CalendarDate& date);

// How many days in a row, ending today, the player solved the day's challenge; when today's is not
// solved yet the count ends yesterday, so a streak stays alive until the day is over. 0 when
// neither today's nor yesterday's was solved. Precondition: is_valid_date(today).
int streak(const std::set<CalendarDate>& solved_days, const CalendarDate& today);

} // namespace plumbrix
