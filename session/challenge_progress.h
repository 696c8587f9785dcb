// The selected player's way through the challenges: solved counts per level, the next unsolved
// challenge of a level, today's challenge and the streak.
#pragma once

#include <QString>

#include "model/daily_challenge.h"
#include "storage/challenge_file.h"

namespace plumbrix {

class PlayerRoster;

// One level of the series as the player has played it.
struct LevelProgress {
    int first = 0;         // number of the level's first challenge
    int size = 0;          // challenges in the level
    int solved = 0;        // challenges of the level solved without help
    int with_help = 0;     // challenges of the level solved only with help
    int next_unsolved = 0; // the lowest-numbered unsolved challenge of the level, 0 when none
};

// Today's challenge, and how many days in a row the player solved the day's challenge.
struct DailyProgress {
    int number = 0; // the day's challenge
    int level = 0;
    bool solved_today = false; // solved today, on its day, without help
    int streak = 0;            // days in a row, up to today or yesterday
};

// What the player's challenge file says, read once: every answer comes from that one reading, so
// the counts, the next challenge and the streak agree with one another.
class ChallengeProgress {
  public:
    // `solved` as read from `file` (empty: the player has none); a file that could not be read
    // counts no challenge solved, and ok() is false. `today` is the player's local date.
    // Precondition: is_valid_date(today).
    ChallengeProgress(SolvedChallenges solved, CalendarDate today, QString file = {});
    // The roster's selected player's, read now: another running copy may have recorded some.
    static ChallengeProgress of_selected(const PlayerRoster& roster, CalendarDate today);

    bool ok() const { return solved_.ok; }
    const QString& error() const { return solved_.error; } // the system's reason when !ok()
    const QString& file() const { return file_; }          // the challenge file read

    bool is_solved(int number) const { return solved_.numbers.count(number) != 0; }
    // Precondition: level 1..kChallengeLevelCount.
    LevelProgress level(int level) const;
    // The first challenge after `number` in its level that the player has not solved, counting on
    // from the level's first after its last, `number` itself last of all; 0 when every challenge
    // of the level is solved. Precondition: number is a challenge of the series.
    int next_unsolved_after(int number) const;
    DailyProgress daily() const;

  private:
    SolvedChallenges solved_;
    CalendarDate today_;
    QString file_;
};

} // namespace plumbrix
