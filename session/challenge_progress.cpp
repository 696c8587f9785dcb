// The selected player's way through the challenges, from one reading of their challenge file.
#include "challenge_progress.h"

#include <algorithm>
#include <utility>

#include "model/challenge.h"
#include "session/player_roster.h"

namespace plumbrix {

ChallengeProgress::ChallengeProgress(SolvedChallenges solved, CalendarDate today, QString file)
    : solved_(std::move(solved)), today_(today), file_(std::move(file)) {
    if (!solved_.ok) { // counts of none solved; ok() tells the file could not be read
        solved_.numbers.clear();
        solved_.helped.clear();
        solved_.daily_dates.clear();
    }
}

ChallengeProgress ChallengeProgress::of_selected(const PlayerRoster& roster, CalendarDate today) {
    return ChallengeProgress(roster.solved_challenges(), today, roster.files().challenges);
}

// A level's challenges are known from the graded table, without making the series.
LevelProgress ChallengeProgress::level(int level) const {
    LevelProgress row;
    const std::vector<int>& numbers = challenges_of_level(level);
    row.first = numbers.empty() ? 0 : numbers.front();
    row.size = static_cast<int>(numbers.size());
    for (const int n : numbers) {
        if (solved_.helped.count(n))
            ++row.with_help;
        else if (solved_.numbers.count(n))
            ++row.solved;
        else if (row.next_unsolved == 0)
            row.next_unsolved = n;
    }
    return row;
}

int ChallengeProgress::next_unsolved_after(int number) const {
    // The level's challenges in rising numbers, from the one after `number` round.
    const std::vector<int>& numbers = challenges_of_level(challenge_level(number));
    const int size = static_cast<int>(numbers.size());
    const int at = static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), number) -
                                    numbers.begin());
    for (int step = 1; step <= size; ++step) {
        const int next = numbers[size_t((at + step) % size)];
        if (!is_solved(next))
            return next;
    }
    return 0;
}

DailyProgress ChallengeProgress::daily() const {
    DailyProgress day;
    day.number = daily_challenge(today_);
    day.level = challenge_level(day.number);
    day.solved_today = solved_.daily_dates.count(today_) != 0;
    day.streak = streak(solved_.daily_dates, today_);
    return day;
}

} // namespace plumbrix
