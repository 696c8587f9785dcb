// The selected player's way through the challenges, from one reading of their challenge file.
#include "challenge_progress.h"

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

// Where a challenge lies in the series is known without making the series.
LevelProgress ChallengeProgress::level(int level) const {
    LevelProgress row;
    row.first = first_challenge_of_level(level);
    row.size = kChallengesPerLevel;
    for (int n = row.first; n < row.first + row.size; ++n) {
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
    const int first = first_challenge_of_level(challenge_level(number));
    for (int step = 1; step <= kChallengesPerLevel; ++step) {
        const int next = first + (number - first + step) % kChallengesPerLevel;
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
