// The per-user data folder, the start-up refresh of data files and safe player file names.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace plumbrix {

inline const QString kPlayersFileName = QStringLiteral("puzzle_game_players.txt");
inline const QString kDefaultPlayerName = QStringLiteral("Player");
inline const QString kDefaultSolutionsFileName = QStringLiteral("Player.txt");

// The XDG data home (normally ~/.local/share) followed by "Dravento/Plumbrix_Puzzle_No_5280/",
// with exactly one trailing "/". Does not create it.
QString data_folder();

// Creates `folder` with its parents. On failure returns false with the system's reason.
bool ensure_folder(const QString& folder, QString* error);

// The refresh rule: the source is newer when its calendar day is later, or the days are equal
// and its time of day is later by at least a millisecond. Compares local date and time.
bool source_is_newer(const QDateTime& source, const QDateTime& destination);

// Copies `source` over `destination` when the destination is missing or the source is newer.
// The files' stamps are compared at a resolution of two seconds (even seconds, as the file
// systems the data files come from keep them), so files written within the same two seconds are
// equally old. The copy is written anew and carries the time of copying. A missing source or a
// failed copy changes nothing and is not reported.
void copy_file_if_newer(const QString& source, const QString& destination);

// Why `name` cannot be a player: a message of our own, or nothing when the name is acceptable.
// Refuses names that would put or find the file anywhere but directly in the data folder ("/",
// "\", "..", a leading ".", a drive part, control characters, too long for a file name) and names
// whose file is one of the program's own: "Player" and "puzzle_game_players".
// The empty name is not refused here (adding ignores it, deleting reports it as not found).
std::optional<QString> refuse_player_name(const QString& name);

} // namespace plumbrix
