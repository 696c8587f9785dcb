// A player's best times and fewest moves: one file a player in the data folder's "scores" folder.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace plumbrix {

// "<data folder>scores/<solutions file name>", beside "challenges/" and for the same reason.
// Precondition: as challenge_file_path's.
QString scores_file_path(const QString& data_folder, const QString& solutions_file_name);

// The tables of scores: table 0 is the free game's new solutions found, tables 1..4 the challenge
// levels of the same numbers.
inline constexpr int kFreeGameTable = 0;
inline constexpr int kScoreTableCount = 5;
// How many of the fastest solves a table keeps.
inline constexpr int kKeptFastest = 10;

// One solve without help, as timed.
struct ScoreEntry {
    qint64 time_ms = 0; // time played, pauses and hidden time left out; >= 0
    int moves = 0;      // moves made, undo and redo counting as moves; >= 0
    QString date;       // local date of the solve, "YYYY-MM-DD   hh:mm" as a solution's date
    int challenge = 0;  // the challenge solved; 0 in the free game
    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

struct ScoreTable {
    // Up to kKeptFastest solves, fastest first; of equal times the earlier solve first.
    std::vector<ScoreEntry> fastest;
    // The solve with the fewest moves; of equal counts the earlier one. Empty for an empty table.
    std::optional<ScoreEntry> fewest_moves;
    // The solve recorded last of those kept (in `fastest` or as `fewest_moves`), to highlight as
    // the newest best. Empty for an empty table.
    std::optional<ScoreEntry> newest;
};

struct ScoreBook {
    bool ok = false;
    std::array<ScoreTable, kScoreTableCount> tables;
    QString error; // the system's reason when !ok
};

// The file holds one kept solve a line, in the order they were recorded, fields joined by ";":
// the table ("free" or "level N"), the time in milliseconds, the moves, the challenge (0 in the
// free game, 1 or more in a level) and the date, all numbers in decimal without sign or leading
// zeros:
//   level 2;83412;17;2475;2026-12-17   13:40
//   free;83412;17;0;2026-12-17   13:40
// A table's fastest and fewest moves are worked out from its lines, so a file edited by hand
// still reads as a ranking; its newest is its last line that the table keeps.
//
// Reads the file (bounded like every data file). A missing file is an empty book. Lines the
// program does not know are ignored (and kept when the file is written).
ScoreBook read_scores(const QString& path);

struct ScoreOutcome {
    bool ok = false;
    ScoreBook book;                         // the file as it stands after the solve was recorded
    bool best_time = false;                 // the solve is now its table's fastest
    bool fewest_moves = false;              // the solve is now its table's fewest moves
    std::optional<ScoreEntry> beaten_time;  // the fastest before, when this solve beat it
    std::optional<ScoreEntry> beaten_moves; // the fewest moves before, when this solve beat it
    QString error;                          // the reason when !ok; the file then stays as it was
};

// Records `entry` in table `table` (Precondition: 0..kScoreTableCount - 1; `entry` as ScoreEntry
// describes it, its challenge 0 exactly for the free game) when it is among the
// kKeptFastest fastest or has fewer moves than the fewest so far; the lines of `table` it keeps no
// more are dropped, and every other line stays as it is. Under the file's lock the file is read as
// it is now, its present content backed up (back_up_data_file), and written whole through a
// temporary file, so solves another running copy recorded meanwhile are kept. Creates the folder
// when needed. A solve that changes nothing leaves the file untouched.
ScoreOutcome record_score(const QString& path, int table, const ScoreEntry& entry);

} // namespace plumbrix
