// A player's play in figures: solutions found over time, challenges solved by level, best times.
#include "player_statistics.h"

#include <map>
#include <set>
#include <unordered_map>

#include "model/solution_catalog.h"
#include "storage/solution_record.h"

namespace plumbrix {

// Turns stored solution lines, solved challenge numbers and score tables into one set of figures.
// player_statistics() passes a fresh result to count_finds() and then count_challenges(), which
// fill separate fields, and copies the best scores itself. Finds are gathered by catalog solution
// before anything is counted, so neither repeated lines nor their order in the file change the
// totals. Input that cannot be placed is skipped without an error.
QDate line_day(const QString& line) {
    const QString date = line_date(line);
    if (date.size() < 10)
        return {};
    // "2024-03-05   14:20" is cut to its first ten characters; "date unknown" is long enough to
    // get here but does not parse, which gives the invalid date.
    return QDate::fromString(date.left(10), QStringLiteral("yyyy-MM-dd"));
}

namespace {

// The earliest known day of a solution's finds; an invalid day while every find is undated.
struct FirstFind {
    bool found = false;
    QDate day;
    // `found` is set even for an undated find, so the solution still counts. Undated, then 5
    // March, then 2 March leaves 2 March.
    void add(const QDate& d) {
        found = true;
        if (d.isValid() && (!day.isValid() || d < day))
            day = d;
    }
};

struct SolutionFinds {
    int catalog_index = 0;
    FirstFind own;
    FirstFind any;
};

void count_finds(const QStringList& lines, PlayerStatistics& stats) {
    const SolutionCatalog& catalog = solution_catalog();
    std::unordered_map<int, SolutionFinds> finds; // by catalog index
    for (const QString& line : lines) {
        const QStringList fields = record_fields(line);
        if (fields.size() < kCodeFieldCount)
            continue;
        // Must follow the field count check. Lines with the same canonical key share one entry.
        const auto at = catalog.index_of_key.find(canonical_key(solution_from_fields(fields)));
        if (at == catalog.index_of_key.end())
            continue;
        SolutionFinds& f = finds[at->second];
        f.catalog_index = at->second;
        const QDate day = line_day(line);
        // Own finds go into `any` too, which keeps the with-help figures at or above the own ones.
        f.any.add(day);
        if (!found_with_help(line))
            f.own.add(day);
    }

    // New finds a day, then summed in day order.
    std::map<QDate, std::pair<int, int>> new_on_day; // own, either way
    const SymmetryClasses& classes = symmetry_classes();
    std::set<int> own_classes, any_classes;
    for (const auto& [index, f] : finds) {
        ++stats.solutions_with_help;
        any_classes.insert(classes.class_of[size_t(index)]);
        // Found with help on Monday and alone on Wednesday, a solution adds to `second` on Monday
        // and to `first` on Wednesday.
        if (f.any.day.isValid())
            ++new_on_day[f.any.day].second;
        else
            ++stats.undated_with_help;
        if (!f.own.found)
            continue;
        ++stats.solutions_own;
        own_classes.insert(classes.class_of[size_t(index)]);
        if (f.own.day.isValid())
            ++new_on_day[f.own.day].first;
        else
            ++stats.undated_own;
    }
    stats.free_classes_own = int(own_classes.size());
    stats.free_classes_with_help = int(any_classes.size());

    FoundOnDay running;
    // Days adding (1, 2) and then (0, 1) are stored as 1 and 2, then 1 and 3.
    for (const auto& [day, added] : new_on_day) {
        running.day = day;
        running.own += added.first;
        running.with_help += added.second;
        stats.found_over_time.push_back(running);
    }
}

void count_challenges(const SolvedChallenges& challenges, PlayerStatistics& stats) {
    const ChallengeSeries& series = challenge_series();
    for (int level = 1; level <= kChallengeLevelCount; ++level)
        stats.levels[size_t(level - 1)].size = series.level_size(level);
    for (const int number : challenges.numbers) {
        // Checked before level_of(), whose result becomes an array index.
        if (number < 1 || number > series.size())
            continue;
        LevelSolved& level = stats.levels[size_t(series.level_of(number) - 1)];
        if (challenges.helped.count(number) != 0)
            ++level.helped;
        else
            ++level.own;
    }
}

} // namespace

PlayerStatistics player_statistics(const QStringList& solution_lines,
                                   const SolvedChallenges& challenges, const ScoreBook& scores) {
    PlayerStatistics stats;
    count_finds(solution_lines, stats);
    count_challenges(challenges, stats);
    for (size_t t = 0; t < stats.best.size(); ++t) {
        const ScoreTable& table = scores.tables[t];
        // An empty table leaves the time unset, distinct from a time of 0; front() counts on the
        // fastest entry being first.
        if (!table.fastest.empty())
            stats.best[t].time_ms = table.fastest.front().time_ms;
        if (table.fewest_moves)
            stats.best[t].moves = table.fewest_moves->moves;
    }
    return stats;
}

} // namespace plumbrix
