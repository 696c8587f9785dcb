// The challenges a player has solved: one file a player in the data folder's "challenges" folder.
#pragma once

#include <QString>
#include <optional>
#include <set>

#include "model/daily_challenge.h"
#include "storage/solution_record.h"

namespace plumbrix {

// "<data folder>challenges/<solutions file name>": the folder keeps these files apart from the
// solutions files, so no player's name can make one file serve as both.
// Precondition: `data_folder` ends with "/"; `solutions_file_name` is a player's file name
// ("Player.txt" or "<name>.txt" of an accepted name).
QString challenge_file_path(const QString& data_folder, const QString& solutions_file_name);

// The file holds one challenge number a line, in decimal, in the order they were solved; a
// challenge solved with help has kWithHelpMark after its number ("12 (with help)"). A day's
// challenge solved on its own day without help also has a line "daily YYYY-MM-DD N" (its local
// date and number) beside its number's line; older versions keep such lines as they keep any
// other. Lines that are none of these are kept as they are and otherwise ignored.
struct SolvedChallenges {
    bool ok = false;
    std::set<int> numbers;              // every challenge solved
    std::set<int> helped;               // of those, the ones solved only with help
    std::set<CalendarDate> daily_dates; // the days whose challenge was solved on the day
    QString error;                      // the system's reason when !ok
};

// Reads the file (bounded like every data file). A missing file is no challenge solved.
SolvedChallenges read_solved_challenges(const QString& path);

// Adds `number` to the file unless it is there (with the mark for Help::Taken); a solve without
// help of a challenge solved only with help replaces its marked lines by the plain number. Under
// the file's lock the file is read as it is now and written whole through a temporary file, so
// numbers that another running copy recorded meanwhile are kept. Creates the folder when needed.
// Returns the numbers the file holds afterwards, or !ok with the reason (the file then stays as it
// was). `daily_date`, when given, is the local date of the solve, whose day's challenge `number`
// is: a solve without help then also records that day ("daily YYYY-MM-DD N") unless it is there;
// a solve with help records no day. Precondition: number >= 1; daily_date a valid date.
SolvedChallenges record_solved_challenge(const QString& path, int number, Help help = Help::None,
                                         std::optional<CalendarDate> daily_date = std::nullopt);

} // namespace plumbrix
