// One saved solution as a text record: 39 fields and a quoted date, and the rules to read it back.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "model/canonical.h"

namespace plumbrix {

inline constexpr int kCodeFieldCount = 39; // slots, angles and flips of pieces 1..13
inline constexpr int kRecordFieldCount = 40;

// Fields 1..39 joined by ";": slots, angles, then flips as "-1"/"0". No date, no trailing ";".
QString solution_code(const SolutionState& solution);

// solution_code, ";", then the date in double quotes.
QString solution_record(const SolutionState& solution, const QString& date);

// The date the game writes with a solve: "YYYY-MM-DD   hh:mm" of local time `when`.
QString solve_date_text(const QDateTime& when);

// Splits a record: fields are separated by ";"; a field that begins with a double quote runs to
// the matching quote (a doubled quote inside stands for one); outside quotes spaces and control
// characters end a field and are skipped; ";;" and a trailing ";" give empty fields.
// In detail, blanks (spaces and control characters, U+0000..U+0020) outside quotes act as a
// second kind of separator that merges with its neighbours:
//   "a;b"   -> a, b           "a b;c" -> a, b, c        "a  ;  b" -> a, b
//   "a;;b"  -> a, "", b       "a; ;b" -> a, "", b       "a;"      -> a, ""
//   ";a"    -> "", a          ""      -> (no fields)    "  "      -> (no fields)
//   "\"x;y \"\"z\"\"\";1" -> x;y "z", 1
// A quote starts a quoted field only at the start of a field; inside an unquoted field it is an
// ordinary character. A quoted field without its closing quote runs to the end of the line, and
// text right after a closing quote starts a new field ("\"ab\"cd" -> ab, cd).
QStringList record_fields(const QString& line);

// A decimal integer (ASCII digits, an optional leading "+" or "-", nothing around it) gives its
// value; any other text, and a value outside the 32-bit range, gives 0.
int integer_reading(const QString& field);
// Any non-zero integer by integer_reading (so "-1"), or "true" in any letter case: true;
// anything else ("0", "false", "yes", "") false.
bool truth_reading(const QString& field);

// What keeps `fields` from being a record of the rules' form, as a phrase that follows "Record #i"
// ("has only 3 fields; a record needs 39"), or nothing for a good record. A good record has 39
// fields or more; slots 0 (the tray) to 13, turns that are multiples of 60, and flags that
// truth_reading takes, all as plain decimal integers (flags also "true" or "false").
std::optional<QString> record_problem(const QStringList& fields);

// What keeps a line of a solutions file from being a record: that it is longer than a line of a
// data file may be (line_is_too_long; it is then not split at all), else record_problem of its
// fields, which `fields` receives.
std::optional<QString> line_problem(const QString& line, QStringList* fields);

// Fields 1..39 read into a solution; missing fields read as 0 / false. A turn beyond one whole turn
// either way loses its extra whole turns (without_extra_turns), so every reader of records (the
// game's loader, repair, stats, check, canonical) sees one solution in 60 and 60 + 360 * k.
SolutionState solution_from_fields(const QStringList& fields);

// The date of a record: field 40 when present, else "date unknown".
QString record_date(const QStringList& fields);

// The "code part" of a stored line (everything before its first double quote, without the
// character just before it) and its date (from after that quote up to the line's last character).
// A line without a quote has an empty code part. The code part is a view into `line`, valid while
// `line` lives and is unchanged.
QStringView code_part(const QString& line);
QString line_date(const QString& line);

// A solution found with help is stored with this mark after its date, inside the date's quotes:
// every reader takes it as part of the date and shows it with it, and a record without it (every
// record written before hints existed) is the player's own find.
inline constexpr QLatin1String kWithHelpMark(" (with help)");

// Whether the player solved a board alone or took a hint on the way.
enum class Help { None, Taken };

// `date` with the mark when `with_help`, without it otherwise (either way, whether it had it).
QString date_marked(const QString& date, bool with_help);
// Whether a stored line is a find made with help: its date (line_date) carries the mark.
bool found_with_help(const QString& line);

} // namespace plumbrix
