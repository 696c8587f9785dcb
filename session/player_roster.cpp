// The players and their files: every data path, the start-up file work, adding and deleting.
#include "player_roster.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>
#include <utility>

#include "model/challenge.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace plumbrix {

namespace {

RosterMessage information(const QString& text) {
    return {RosterMessage::Kind::Information, text, {}, {}, {}};
}

RosterMessage error_message(const QString& text) {
    return {RosterMessage::Kind::Error, text, {}, {}, {}};
}

// A file that could not be made, read or written: the task's English name, which stays as it is,
// and the whole message, with %1 the file and %2 the system's reason.
struct FileTask {
    const char* what;
    const char* sentence;
};
//: %1 is the data folder, %2 the system's reason.
constexpr FileTask kCreateDataFolder{
    "create the data folder",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to create the data folder:\r\n%1\r\n%2")};
//: %1 is the players file, %2 the system's reason.
constexpr FileTask kCreatePlayersFile{
    "create the players file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to create the players file:\r\n%1\r\n%2")};
//: %1 is the player's solutions file, %2 the system's reason.
constexpr FileTask kCreateSolutionsFile{
    "create the solutions file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to create the solutions file:\r\n%1\r\n%2")};
//: %1 is the players file, %2 the system's reason.
constexpr FileTask kReadPlayersFile{
    "read the players file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to read the players file:\r\n%1\r\n%2")};
//: %1 is the players file, %2 the system's reason.
constexpr FileTask kWritePlayersFile{
    "write the players file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to write the players file:\r\n%1\r\n%2")};
//: %1 is the player's solutions file, %2 the system's reason.
constexpr FileTask kDeleteSolutionsFile{
    "delete the solutions file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to delete the solutions file:\r\n%1\r\n%2")};
//: %1 is the player's file of solved challenges, %2 the system's reason.
constexpr FileTask kDeleteChallengesFile{
    "delete the file of solved challenges",
    QT_TRANSLATE_NOOP("PlayerRoster",
                      "Unable to delete the file of solved challenges:\r\n%1\r\n%2")};
//: %1 is the player's scores file, %2 the system's reason.
constexpr FileTask kDeleteScoresFile{
    "delete the scores file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to delete the scores file:\r\n%1\r\n%2")};
//: %1 is the file of the player's board in progress, %2 the system's reason.
constexpr FileTask kDeleteBoardFile{
    "delete the board file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to delete the board in progress:\r\n%1\r\n%2")};
//: %1 is the player's solutions file, %2 the reason.
constexpr FileTask kReadSolutionsFile{
    "read the solutions file",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to read the solutions file:\r\n%1\r\n%2")};
//: %1 is the settings file, %2 the reason.
constexpr FileTask kReadSettings{
    "read the settings",
    QT_TRANSLATE_NOOP("PlayerRoster", "Unable to read the settings:\r\n%1\r\n%2")};

RosterMessage file_problem(const FileTask& task, const QString& path, const QString& reason) {
    return {RosterMessage::Kind::Error,
            QCoreApplication::translate("PlayerRoster", task.sentence).arg(path, reason),
            QString::fromLatin1(task.what), path, reason};
}

RosterMessage not_found(const QString& path) {
    //: %1 is the missing file.
    return error_message(
        QCoreApplication::translate("PlayerRoster", "Error: file not found:\r\n%1").arg(path));
}

RosterMessage type_the_name() {
    return information(
        QCoreApplication::translate("PlayerRoster", "Please type the player\u2019s name."));
}

void append(RosterMessages& to, RosterMessages more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// Refreshes data files from newer copies in the working folder and keeps the copies it could not
// use, so that they are told once, together.
class PlayerRoster::CopyRefresh {
  public:
    CopyRefresh(QString data_folder, QString working_folder)
        : data_folder_(std::move(data_folder)), working_folder_(std::move(working_folder)) {}

    void refresh(const QString& file_name, DataFileKind kind) {
        // The repair writes its output into the working folder: never a player's newer copy, in
        // any letter case (the working folder may be on a file system that ignores it).
        if (file_name.compare(kRepairOutputFileName, Qt::CaseInsensitive) == 0)
            return;
        const QString source = working_folder_ + file_name;
        QString error;
        switch (copy_file_if_newer(source, data_folder_ + file_name, kind, &error)) {
        case RefreshOutcome::FutureStamp:
            future_stamped_.append(source);
            break;
        case RefreshOutcome::Failed:
            failed_.append(QFileInfo(source).absoluteFilePath() + QStringLiteral(": ") + error);
            break;
        default:
            break;
        }
    }

    void report(RosterMessages& messages) const {
        if (!future_stamped_.isEmpty())
            messages.push_back(information(
                //: %1 lists the files, one a line.
                QCoreApplication::translate("PlayerRoster",
                                            "These copies in the working folder are dated in the "
                                            "future, so they were not used:\r\n%1")
                    .arg(future_stamped_.join(QStringLiteral("\r\n")))));
        if (!failed_.isEmpty())
            messages.push_back(error_message(
                //: %1 lists the files, one a line, each with the reason it could not be used.
                QCoreApplication::translate(
                    "PlayerRoster", "These newer copies in the working folder could not "
                                    "be used, so the data folder keeps its own files:\r\n%1")
                    .arg(failed_.join(QStringLiteral("\r\n")))));
    }

  private:
    QString data_folder_;
    QString working_folder_;
    QStringList future_stamped_; // not trusted: they would win at every start
    QStringList failed_;         // newer, but could not be written, each with why
};

PlayerRoster::PlayerRoster(QString data_folder, QString working_folder)
    : data_folder_(std::move(data_folder)), working_folder_(std::move(working_folder)),
      players_(data_folder_ + kPlayersFileName), files_(player_files(data_folder_, QString())) {}

QString PlayerRoster::settings_path() const {
    return data_folder_ + kSettingsFileName;
}

QString PlayerRoster::fixed_file_path() const {
    return working_folder_ + kRepairOutputFileName;
}

std::optional<QString> PlayerRoster::refusal() const {
    if (files_.refusal.isEmpty())
        return std::nullopt;
    return files_.refusal;
}

RosterMessages PlayerRoster::start() {
    // Both files are made by the game (the players file at every start, the settings when the
    // window closes), so a folder without either has never seen the game.
    first_start_ = !QFileInfo::exists(players_file_path()) && !QFileInfo::exists(settings_path());
    RosterMessages messages;
    QString error;
    if (!ensure_folder(data_folder_, &error))
        messages.push_back(file_problem(kCreateDataFolder, data_folder_, error));
    remove_stale_temporary_files(data_folder_); // left by saves that were killed midway

    // A new players file (the default player and no names) and a new solutions file (no
    // records): lost in a crash, either reads the same as a missing or empty one, so they are not
    // forced onto the disk, which would hold up the first start.
    CopyRefresh refresh(data_folder_, working_folder_);
    refresh.refresh(kPlayersFileName, DataFileKind::Players);
    if (!create_file_unless_present(players_file_path(), encode_lines({QStringLiteral("0")}),
                                    &error))
        messages.push_back(file_problem(kCreatePlayersFile, players_file_path(), error));

    // Settings in place of a FIFO or a device are neither read nor written (that could hold the
    // game); the player is told once.
    if (const QString kind = special_file_kind(settings_path()); !kind.isEmpty())
        messages.push_back(file_problem(
            kReadSettings, settings_path(),
            QCoreApplication::translate("StorageMessages", "It is %1, not a regular file.")
                .arg(kind)));

    const PlayerFiles default_player = player_files(data_folder_, QString());
    refresh.refresh(default_player.solutions_file_name, DataFileKind::Solutions);
    if (!create_file_unless_present(default_player.solutions, {}, &error))
        messages.push_back(file_problem(kCreateSolutionsFile, default_player.solutions, error));

    append(messages, reload(refresh));
    return messages;
}

RosterMessages PlayerRoster::reload() {
    CopyRefresh refresh(data_folder_, working_folder_);
    return reload(refresh);
}

RosterMessages PlayerRoster::reload(CopyRefresh& refresh) {
    RosterMessages messages;
    QString error;
    if (!players_.load(&error)) {
        if (!QFile::exists(players_file_path()))
            messages.push_back(not_found(players_file_path()));
        else
            messages.push_back(file_problem(kReadPlayersFile, players_file_path(), error));
    }
    for (const QString& name : players_.names()) {
        const PlayerFiles files = player_files(data_folder_, name);
        if (files.refusal.isEmpty()) // never refresh a file outside the data folder
            refresh.refresh(files.solutions_file_name, DataFileKind::Solutions);
    }
    follow_selection(players_.selected());
    refresh.report(messages);
    if (const auto missing = missing_solutions_file())
        messages.push_back(*missing);
    return messages;
}

RosterMessages PlayerRoster::refresh_solutions_file() {
    RosterMessages messages;
    if (files_.solutions.isEmpty() || !QFile::exists(files_.solutions))
        return messages;
    // Only a newer, sound copy replaces the file, under the file's lock, and the old content is
    // kept in backups/.
    CopyRefresh refresh(data_folder_, working_folder_);
    refresh.refresh(files_.solutions_file_name, DataFileKind::Solutions);
    refresh.report(messages);
    return messages;
}

QStringList PlayerRoster::players() const {
    QStringList shown{kDefaultPlayerName};
    for (const QString& name : players_.names())
        shown.append(shown_player_name(name));
    return shown;
}

QString PlayerRoster::selected_name() const {
    return players().at(selected_);
}

ShownSolutions PlayerRoster::shown_solutions() const {
    return files_.solutions.isEmpty() ? ShownSolutions{}
                                      : read_solutions_for_showing(files_.solutions);
}

bool PlayerRoster::holds_no_solutions() const {
    if (files_.solutions.isEmpty() || !QFileInfo::exists(files_.solutions))
        return false;
    const ShownSolutions file = shown_solutions();
    return file.ok && file.lines.isEmpty() && file.note.isEmpty();
}

SolvedChallenges PlayerRoster::solved_challenges() const {
    if (!files_.challenges.isEmpty())
        return read_solved_challenges(files_.challenges);
    SolvedChallenges none;
    none.ok = true;
    return none;
}

ScoreBook PlayerRoster::scores() const {
    if (!files_.scores.isEmpty())
        return read_scores(files_.scores);
    ScoreBook none;
    none.error = files_.refusal;
    return none;
}

std::optional<RosterMessage> PlayerRoster::missing_solutions_file() const {
    if (files_.solutions.isEmpty())
        return error_message(files_.refusal);
    if (!QFile::exists(files_.solutions))
        return not_found(files_.solutions);
    // A FIFO or a device is never read (that could hold the game): saying so once here spares
    // the player a collection that reads as empty without a word.
    if (const QString kind = special_file_kind(files_.solutions); !kind.isEmpty())
        return file_problem(
            kReadSolutionsFile, files_.solutions,
            QCoreApplication::translate("StorageMessages", "It is %1, not a regular file.")
                .arg(kind));
    return std::nullopt;
}

void PlayerRoster::follow_selection(int player) {
    // A players file that could not be tidied may name a player it does not list.
    const QStringList& lines = players_.lines();
    if (player < 0 || player >= lines.size())
        player = 0;
    selected_ = player;
    files_ = player_files(data_folder_, player == 0 ? QString() : lines.at(player));
}

RosterResult PlayerRoster::select(int player) {
    RosterResult result;
    result.done = true;
    QString error;
    if (players_.select(player, &error)) {
        follow_selection(players_.selected()); // the default player when the name went meanwhile
    } else {
        result.messages.push_back(file_problem(kWritePlayersFile, players_file_path(), error));
        follow_selection(player);
    }
    if (const auto missing = missing_solutions_file())
        result.messages.push_back(*missing);
    return result;
}

RosterResult PlayerRoster::add(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {false, {type_the_name()}};
    if (players_.contains(name))
        return {false,
                //: %1 is the name typed, listed already.
                {information(QCoreApplication::translate(
                                 "PlayerRoster", "Player with %1 name already exists.\r\nPlease "
                                                 "choose another name or delete old %1 player.")
                                 .arg(name))}};
    if (const auto refusal = refuse_player_name(name))
        return {false, {information(*refusal)}};
    // The players file first: when it cannot be written, nothing changes, so no solve goes to a
    // player who is not listed.
    QString error;
    if (!players_.add(name, &error))
        return {false, {file_problem(kWritePlayersFile, players_file_path(), error)}};
    follow_selection(players_.selected());
    RosterResult result;
    result.done = true;
    if (!files_.solutions.isEmpty() && !QFile::exists(files_.solutions) &&
        !write_lines(files_.solutions, {}, &error))
        result.messages.push_back(file_problem(kCreateSolutionsFile, files_.solutions, error));
    return result;
}

QString PlayerRoster::name_to_delete(const QString& typed) const {
    // A name is found as it is listed; spaces typed around it are dropped only when no listed
    // name is the text as typed, so a name listed with spaces around it can be deleted too. A
    // name with bytes that are not UTF-8 is typed as it is shown ("Jos\xE9").
    for (const QString& text : {typed, typed.trimmed()}) {
        if (players_.contains(text))
            return text;
        for (const QString& name : players_.names())
            if (shown_player_name(name) == text)
                return name;
    }
    return typed.trimmed();
}

std::optional<PlayerDeletion> PlayerRoster::deletion(const QString& typed) const {
    const QString name = name_to_delete(typed);
    if (name.isEmpty() || !players_.contains(name))
        return std::nullopt;
    PlayerDeletion deletion;
    deletion.name = shown_player_name(name);
    const PlayerFiles files = player_files(data_folder_, name);
    if (!files.refusal.isEmpty())
        return deletion; // a name listed by hand that has no files: its line alone goes
    const auto there = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    if (there(files.solutions)) {
        const ShownSolutions read = read_solutions_for_showing(files.solutions);
        deletion.solutions_read = read.ok;
        for (const QString& line : read.lines)
            deletion.saved_solutions += line.isEmpty() ? 0 : 1;
        deletion.backup_folders.append(backups_folder(files.solutions));
    }
    if (there(files.challenges)) {
        // The file may hold numbers of no challenge (edited by hand, or from a longer series):
        // only the challenges the game has are counted, as its overview counts them.
        const std::set<int> numbers = read_solved_challenges(files.challenges).numbers;
        deletion.solved_challenges = static_cast<int>(std::count_if(
            numbers.begin(), numbers.end(), [](int n) { return n >= 1 && n <= kChallengeCount; }));
        deletion.backup_folders.append(backups_folder(files.challenges));
    }
    if (there(files.scores))
        deletion.backup_folders.append(backups_folder(files.scores));
    return deletion;
}

QString PlayerDeletion::question() const {
    const auto text = [](const char* source, int n = -1) {
        return QCoreApplication::translate("PlayerRoster", source, nullptr, n);
    };
    // One of a thing has its own text: English says "1 saved solution", not "1 saved solutions".
    QStringList going;
    if (!solutions_read)
        //: What goes with a deleted player when their solutions file could not be read.
        going.append(text(QT_TRANSLATE_NOOP("PlayerRoster", "saved solutions")));
    else if (saved_solutions == 1)
        going.append(text(QT_TRANSLATE_NOOP("PlayerRoster", "1 saved solution")));
    else if (saved_solutions > 1)
        going.append(
            text(QT_TRANSLATE_N_NOOP("PlayerRoster", "%n saved solutions"), saved_solutions));
    if (solved_challenges == 1)
        going.append(text(QT_TRANSLATE_NOOP("PlayerRoster", "1 solved challenge")));
    else if (solved_challenges > 1)
        going.append(
            text(QT_TRANSLATE_N_NOOP("PlayerRoster", "%n solved challenges"), solved_challenges));
    //: %1 is the player's name.
    QString question = text(QT_TRANSLATE_NOOP("PlayerRoster", "Delete player %1?")).arg(name);
    if (going.isEmpty())
        //: %1 is the player's name.
        return question + QStringLiteral("\r\n") +
               text(QT_TRANSLATE_NOOP("PlayerRoster",
                                      "%1 has no saved solutions and no solved challenges."))
                   .arg(name);
    //: The two things that go with a deleted player, as in "3 saved solutions and 1 solved
    //: challenge".
    const QString things =
        going.size() == 2
            ? text(QT_TRANSLATE_NOOP("PlayerRoster", "%1 and %2")).arg(going.at(0), going.at(1))
            : going.at(0);
    //: %1 is the player's name, %2 what goes, as in "3 saved solutions and 1 solved challenge";
    //: the folder follows on the next line.
    question += QStringLiteral("\r\n") +
                (backup_folders.size() == 1
                     ? text(QT_TRANSLATE_NOOP("PlayerRoster",
                                              "%1\u2019s %2 will be moved to the backups folder:"))
                     //: %1 is the player's name, %2 what goes, as in "3 saved solutions and 1
                     //: solved challenge"; the folders follow, one a line.
                     : text(QT_TRANSLATE_NOOP(
                           "PlayerRoster", "%1\u2019s %2 will be moved to the backups folders:")))
                    .arg(name, things);
    for (const QString& folder : backup_folders)
        question += QStringLiteral("\r\n") + folder;
    return question;
}

RosterResult PlayerRoster::remove(const QString& typed) {
    const QString name = name_to_delete(typed);
    // A name that cannot be a file name in the data folder is refused, unless a hand-edited
    // players file lists it: then its line goes, and no file is touched. No name at all is a
    // name no player has.
    if (!players_.contains(name)) {
        if (const auto refusal = refuse_player_name(name); refusal && !name.isEmpty())
            return {false, {information(*refusal)}};
        return {false,
                //: %1 is the name typed, which no player has.
                {information(QCoreApplication::translate(
                                 "PlayerRoster",
                                 "Unable to delete player with name %1.\r\n%1 was not "
                                 "found.\r\nHint: please write the name case-sensitive.")
                                 .arg(name))}};
    }
    QString error;
    if (!players_.remove(name, &error))
        return {false, {file_problem(kWritePlayersFile, players_file_path(), error)}};
    RosterResult result;
    result.done = true;
    std::vector<UndeletedFile> undeleted;
    const PlayerFiles gone = player_files(data_folder_, name);
    if (gone.refusal.isEmpty())
        delete_player_files(data_folder_, gone.solutions_file_name, &error, &undeleted);
    // Each file that stays is named with what it is; the player is said to be deleted only when
    // nothing of theirs stays.
    for (const UndeletedFile& file : undeleted) {
        const FileTask& task = file.path == gone.challenges ? kDeleteChallengesFile
                               : file.path == gone.scores   ? kDeleteScoresFile
                               : file.path == gone.board    ? kDeleteBoardFile
                                                            : kDeleteSolutionsFile;
        result.messages.push_back(file_problem(task, file.path, file.reason));
    }
    append(result.messages, reload());
    if (undeleted.empty())
        result.messages.push_back(
            information(QCoreApplication::translate("PlayerRoster", "Player %1 deleted.")
                            .arg(shown_player_name(name))));
    return result;
}

} // namespace plumbrix
