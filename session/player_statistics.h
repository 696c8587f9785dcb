// A player's play in figures: solutions found over time, challenges solved by level, best times.
#pragma once

#include <QDate>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "model/challenge.h"
#include "model/progress.h"
#include "storage/challenge_file.h"
#include "storage/scores_file.h"

namespace plumbrix {

// A day on which solutions were found, with the running counts of distinct solutions up to and
// including it. Finds on unknown dates are not in these counts.
struct FoundOnDay {
    QDate day;
    int own = 0;       // found without help
    int with_help = 0; // own finds and those found only with help together; >= own
    friend bool operator==(const FoundOnDay&, const FoundOnDay&) = default;
};

// The challenges of one level solved so far; each challenge stands for one symmetry class.
struct LevelSolved {
    int own = 0;    // solved without help
    int helped = 0; // solved only with help
    int size = 0;   // challenges in the level
    friend bool operator==(const LevelSolved&, const LevelSolved&) = default;
};

// The best of one score table; either is empty when the table is.
struct BestScore {
    std::optional<qint64> time_ms;
    std::optional<int> moves;
    friend bool operator==(const BestScore&, const BestScore&) = default;
};

struct PlayerStatistics {
    // One entry a day with a find, days in order.
    std::vector<FoundOnDay> found_over_time;
    int solutions_own = 0;       // distinct solutions found without help, dated or not
    int solutions_with_help = 0; // distinct solutions found either way, dated or not
    int undated_own = 0;         // of solutions_own, those found on no known date
    int undated_with_help = 0;   // of solutions_with_help, those found on no known date

    // Index 0 is level 1.
    std::array<LevelSolved, kChallengeLevelCount> levels{};
    int free_classes_own = 0;       // classes of the free game's own finds
    int free_classes_with_help = 0; // classes of all its finds, with help or without; >= own
    int classes_total = kSymmetryClassCount;

    // Index as the score tables: kFreeGameTable, then levels 1..4.
    std::array<BestScore, kScoreTableCount> best{};
};

// The day a stored line's date names ("YYYY-MM-DD   hh:mm", the help mark allowed after it), or
// an invalid date for any other date ("date unknown").
QDate line_day(const QString& line);

// The figures of a player's solutions file (its lines, as read for showing), solved challenges
// and scores. Lines that lay no solution are left out; a solution stored twice counts once, on
// its first day; a solution found both ways counts as own from the day of its own find. Challenge
// numbers outside the series are left out. Builds the solution catalog on first use.
PlayerStatistics player_statistics(const QStringList& solution_lines,
                                   const SolvedChallenges& challenges, const ScoreBook& scores);

} // namespace plumbrix
