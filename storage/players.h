// The players file: line 1 the selected player's number (0 = default player), then one name a line.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace plumbrix {

// A players file may hold names that are not UTF-8 (written by another program, or in another
// encoding). Such a name is kept byte for byte, as path_from_native keeps a file name's bytes: each
// byte that is not part of UTF-8 text becomes the lone surrogate U+DC80..U+DCFF, so two names that
// differ in such bytes stay two names, and native_path gives back the very bytes.
// The name for showing: each byte kept so appears as "\xE9" (two upper-case hex digits), which
// no name a player types can contain (a name cannot contain "\"); other names are unchanged.
QString shown_player_name(const QString& name);

// The solutions file name of player `player` as the file numbers players (0 the default player,
// k the name on line k + 1): "<name>.txt" for a listed name, "Player.txt" for any other number.
QString solutions_file_name_for(const QStringList& players_list, int player);

// Where one player's files are: the one place that works out their paths.
struct PlayerFiles {
    QString solutions_file_name; // "Player.txt" for the default player, else "<name>.txt"
    QString solutions;           // the solutions file; empty when the name is refused
    QString challenges;          // the solved challenges; empty likewise
    QString scores;              // the best times and fewest moves; empty likewise
    QString board;               // the board in progress (board_file_path); empty likewise
    QString refusal; // why a listed name (a hand-edited players file) has no files; else empty
};
// The files of player `name` in `data_folder` (ending in "/"); an empty name or "Player" is the
// default player (a listed "Player" is refused). A name refuse_player_name refuses gets no path at
// all, so nothing is ever read or written outside the folder.
PlayerFiles player_files(const QString& data_folder, const QString& name);

// A file that could not be deleted, and why.
struct UndeletedFile {
    QString path;
    QString reason;
};

// Deletes a player's files: the solutions file "<data_folder><solutions_file_name>", the file of
// the challenges they solved (challenge_file_path), their scores (scores_file_path) and the board
// they left (board_file_path), each under
// its lock and kept in the backups folder beside it first, so a new player of the same name
// starts with nothing solved and the old files can be restored by hand. A missing file is no
// failure. Each file is tried, also after one failed; false when any failed, with the first
// reason in `error` and every file that stays, with its reason, in `undeleted`. Precondition:
// `data_folder` ends with "/" and `solutions_file_name` is the file name of a name
// refuse_player_name accepts.
bool delete_player_files(const QString& data_folder, const QString& solutions_file_name,
                         QString* error, std::vector<UndeletedFile>* undeleted = nullptr);

class PlayersList {
  public:
    explicit PlayersList(QString players_file_path);

    // Reads the file into lines(), each name as path_from_native reads it and written back
    // as it was. A first line that is not a number selects the default player;
    // an empty file, or a number beyond the last player, selects the default player, a name
    // listed twice is listed once, and the file is rewritten so. Returns false (with the reason)
    // when the file cannot be read or rewritten.
    //
    // Every change below is made under the file's lock to the file as it is on disk at that
    // moment, so two running copies never lose each other's changes; lines() follows the file.
    bool load(QString* error);

    const QStringList& lines() const { return lines_; } // players_list: line 1 first
    QStringList names() const;                          // lines 2 and on
    // The number on line 1: 0 for the default player, k for the name on line k + 1.
    int selected() const;

    // Stores player `number` (0 the default player, k >= 1 the name on line k + 1 of lines(),
    // found by name) as the selection and writes the file. A player gone from the file selects
    // the default player.
    bool select(int number, QString* error);

    bool contains(const QString& name) const; // exact, case-sensitive

    // Appends `name` (unless the file already lists it), selects it and writes the file.
    // Precondition: not empty, not refused. Returns false (with the reason) when the file cannot be
    // written.
    bool add(const QString& name, QString* error);

    // Removes every line equal to `name`, selects the default player and writes the file.
    // Returns false with an empty `error` when there is no such player.
    bool remove(const QString& name, QString* error);

  private:
    // Under the file's lock: reads the file as it is now, tidies it, applies `change` and writes
    // the result, which then becomes lines(). When `change` returns false nothing is written and
    // lines() is the file as read; false is returned with `error` untouched.
    bool update(const std::function<bool(QStringList&)>& change, QString* error);
    // Lists every name once, and makes line 1 name a listed player; true when that changed lines.
    static bool tidy(QStringList& lines);

    QString path_;
    QStringList lines_;
};

} // namespace plumbrix
