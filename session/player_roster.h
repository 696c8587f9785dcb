// The players and their files: every data path, the start-up file work, adding and deleting.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "storage/challenge_file.h"
#include "storage/data_folder.h"
#include "storage/players.h"
#include "storage/scores_file.h"
#include "storage/solutions_file.h"

namespace plumbrix {

// One thing the player is told, in the order it happened, its `text` in the player's language. A
// file that could not be read or written carries besides `what` was tried (in English), its
// `path` and the system's `reason`.
struct RosterMessage {
    enum class Kind { Information, Error };
    Kind kind = Kind::Error;
    QString text;
    QString what; // "write the players file", never translated; empty unless a file failed
    QString path;
    QString reason;

    bool is_file_problem() const { return !what.isEmpty(); }
};
using RosterMessages = std::vector<RosterMessage>;

// What an add, a delete or a choice of player did.
struct RosterResult {
    bool done = false; // the players are as asked: the game goes back to playing
    RosterMessages messages;
};

// What deleting a player takes away, told before it is done.
struct PlayerDeletion {
    QString name;               // as shown
    int saved_solutions = 0;    // the non-empty lines of the solutions file
    bool solutions_read = true; // false: the file is there but could not be read
    int solved_challenges = 0;  // the challenges of the series recorded for the player
    QStringList backup_folders; // where the files that are there will be kept
    // "Delete player Ann?" with what goes and where it is kept.
    QString question() const;
};

// The players speak of players, never of the selector: the players are numbered as the players
// file's first line numbers them, 0 for the default player "Player", k for the k-th name listed.
// Every path of the game's data files is worked out here.
class PlayerRoster {
  public:
    // `data_folder` ends with "/". `working_folder` is where newer copies of the data files are
    // looked for at start-up and the repaired file is written: empty for the process's working
    // directory, else ending with "/". Nothing is read or written before start().
    explicit PlayerRoster(QString data_folder = plumbrix::data_folder(),
                          QString working_folder = QString());

    // --- paths
    const QString& data_folder() const { return data_folder_; }
    QString players_file_path() const { return data_folder_ + kPlayersFileName; }
    QString settings_path() const;
    QString fixed_file_path() const; // the repair's output, in the working folder
    // The selected player's files; empty paths and a refusal for a listed name that cannot be a
    // file name (a hand-edited players file).
    const PlayerFiles& files() const { return files_; }
    std::optional<QString> refusal() const; // why the selected player has no files

    // --- start-up: the data folder made, files left by killed saves removed, the players file and
    // the default player's solutions file refreshed from newer copies in the working folder and
    // made when missing, then the players file read as reload() reads it. Settings that are a
    // FIFO or a device are told (they are neither read nor written). The repair's output is never
    // taken for a newer copy.
    RosterMessages start();
    // Reads the players file again, refreshes every listed player's solutions file from a newer
    // copy in the working folder and selects the player the file names.
    RosterMessages reload();
    // The selected player's solutions file refreshed from a newer copy in the working folder, as
    // at start-up; nothing when the player has no file or the file is missing.
    RosterMessages refresh_solutions_file();

    // --- the selected player's records, read anew at each call: another running copy of the game
    // may have changed them since. A player without files has none to read.
    // The solutions file as the collection, the progress and the statistics show it.
    ShownSolutions shown_solutions() const;
    // True when the solutions file is there, readable and holds no record at all: nothing to
    // replay yet. A missing or unreadable file is not empty: the slideshow says what is wrong.
    bool holds_no_solutions() const;
    SolvedChallenges solved_challenges() const; // a missing file, or none: none solved
    // The best times; for a player without files, an error naming why they have none.
    ScoreBook scores() const;

    // --- the players
    // The default player "Player" first, then the names listed, as shown (shown_player_name).
    QStringList players() const;
    int selected() const { return selected_; } // an index into players()
    QString selected_name() const;             // as shown; "Player" for the default player
    // The selected player's solutions file is missing, is no regular file (a FIFO, which is never
    // read), or the player has none: what to say.
    std::optional<RosterMessage> missing_solutions_file() const;

    // Selects player `player` (an index into players()) and stores the choice in the players
    // file. When the file cannot be written the player is selected all the same, for this run.
    RosterResult select(int player);
    // Adds the player named `typed` (spaces around it dropped) and selects them; their
    // solutions file is made unless it exists. A name listed already, or one that cannot be a
    // file name, is refused with a message and nothing changes.
    RosterResult add(const QString& typed);
    // Deletes the player named `typed` (exact, case-sensitive; spaces around it dropped when no
    // listed name is `typed` itself; a name with bytes that are not UTF-8 typed as shown) with
    // their files, kept in the backups, and selects the default player. A name listed by hand
    // that cannot be a file name loses its line, and no file is touched. Each file that could not
    // be deleted is told, and "Player … deleted." only when none stays.
    RosterResult remove(const QString& typed);
    // What remove(typed) would delete; nothing when it would refuse the name (it says why).
    std::optional<PlayerDeletion> deletion(const QString& typed) const;

    // True when the data folder held neither a players file nor the settings when start() ran:
    // the game has never run for this user before.
    bool first_start() const { return first_start_; }

  private:
    class CopyRefresh;
    RosterMessages reload(CopyRefresh& refresh);
    void follow_selection(int player); // selected_ and files_
    // The name `typed` asks to delete: as typed when a listed name is that, else trimmed.
    QString name_to_delete(const QString& typed) const;

    QString data_folder_;
    QString working_folder_;
    PlayersList players_;
    int selected_ = 0;
    PlayerFiles files_;
    bool first_start_ = false;
};

} // namespace plumbrix
