// The per-user data folder, the start-up refresh of data files and safe player file names.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace plumbrix {

inline const QString kPlayersFileName = QStringLiteral("puzzle_game_players.txt");
inline const QString kDefaultPlayerName = QStringLiteral("Player");
inline const QString kDefaultSolutionsFileName = QStringLiteral("Player.txt");
// What the repair of a solutions file writes, in the working folder.
inline const QString kRepairOutputFileName = QStringLiteral("fixed.txt");

// The XDG data home (normally ~/.local/share) followed by "Dravento/Plumbrix_Puzzle_No_5280/",
// with exactly one trailing "/". Does not create it.
QString data_folder();

// Creates `folder` with its parents. On failure returns false with the system's reason.
bool ensure_folder(const QString& folder, QString* error);

// The refresh rule: the source is newer when its calendar day is later, or the days are equal
// and its time of day is later by at least a millisecond. Compares date and time in UTC, so the
// night the clocks go back does not make an older copy newer.
bool source_is_newer(const QDateTime& source, const QDateTime& destination);

enum class DataFileKind { Players, Solutions };

enum class RefreshOutcome {
    Unchanged,    // destination present and not older, or no source
    Copied,       // the source replaced (or created) the destination; its old content is backed up
    FutureStamp,  // the source is stamped in the future and is not trusted
    NotOfItsKind, // the source is no regular file, or does not read as a file of its kind
    Failed,       // the destination could not be locked, backed up or written
};

// The folder beside a data file that keeps its replaced contents: "<folder of path>/backups/".
QString backups_folder(const QString& path);

// Keeps the present content of the data file `path` (when there is one) as
// "backups/<file name>.<UTC yyyyMMdd'T'HHmmss.zzz>Z.bak" beside it, and removes that file's
// backups beyond the newest 20 by time of writing (the backup just written always stays; one
// stamped later than now counts as older than the rest). A file name over 223 bytes is shortened
// (at a character boundary) and marked with "~" and 8 hex digits of the whole name's hash, so
// every file has backup names of its own and only its own backups are ever removed. False with
// the reason when the backup cannot be written.
bool back_up_data_file(const QString& path, QString* error);

// Copies `source` over `destination` when the destination is missing or the source is newer.
// The files' stamps are compared at a resolution of two seconds (even seconds, as the file
// systems the data files come from keep them), so files written within the same two seconds are
// equally old. Only a regular file (no link, device or folder) that reads as a file of `kind` is
// copied: for solutions every non-empty line a record of the rules' form (record_problem) whose
// date, when it has one, is closed, and at least one record when the destination holds any; for
// players a decimal number on line 1, then non-empty names without control characters. A source
// stamped more than 2 s after now is skipped. The destination's lock is held while its old content
// is backed up and the copy written; the copy carries the time of copying. Nothing changes unless
// the outcome is Copied. On Failed, `error` (when given) says why.
RefreshOutcome copy_file_if_newer(const QString& source, const QString& destination,
                                  DataFileKind kind, QString* error = nullptr);

// Removes the files of the program's own that an interrupted write left in `folder`, its backups,
// challenges, scores and boards folders and the backups of those three, untouched for a minute or
// more: temporary files (kTemporaryFilePrefix and six letters or digits) and a data file's lock's
// ".rmlock" files. Files of any other name are left alone. Precondition: `folder` ends with "/".
void remove_stale_temporary_files(const QString& folder);

// Why `name` cannot be a player: a message of our own, or nothing when the name is acceptable.
// Refuses names that would put or find the file anywhere but directly in the data folder, or that
// cannot be a file name there ("/", "\", the names "." and "..", a drive part, control
// characters, bytes that are not UTF-8 (kept by path_from_native: file names are UTF-8 text
// to the game), so long that the file name with 7 bytes more would not fit in 255 bytes, which
// keeps its lock file fitting) and names whose file is one of the program's own: "Player",
// "puzzle_game_players" and "fixed" (the repair's output, which the start-up refresh would
// otherwise take for the player's file). Other dots are fine: ".Ann" and "A..B" have files in the
// data folder.
// The empty name is not refused here (adding ignores it, deleting reports it as not found).
std::optional<QString> refuse_player_name(const QString& name);

} // namespace plumbrix
