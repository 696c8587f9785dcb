// The players file: line 1 the selected player's number (0 = default player), then one name a line.
#include "players.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <unistd.h>

#include "board_file.h"
#include "challenge_file.h"
#include "data_folder.h"
#include "file_lock.h"
#include "native_path.h"
#include "scores_file.h"
#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

// A byte kept by path_from_native: a low surrogate with no high surrogate before it.
bool is_kept_byte(const QString& name, qsizetype i) {
    const char16_t c = name.at(i).unicode();
    return c >= 0xdc80 && c <= 0xdcff && (i == 0 || !name.at(i - 1).isHighSurrogate());
}

} // namespace

QString shown_player_name(const QString& name) {
    QString shown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (is_kept_byte(name, i))
            shown += QStringLiteral("\\x") +
                     QString::number(name.at(i).unicode() - 0xdc00, 16).toUpper();
        else
            shown += name.at(i);
    }
    return shown;
}

QString solutions_file_name_for(const QStringList& players_list, int player) {
    if (player >= 1 && player < players_list.size())
        return players_list.at(player) + QStringLiteral(".txt");
    return kDefaultSolutionsFileName;
}

PlayerFiles player_files(const QString& data_folder, const QString& name) {
    PlayerFiles files;
    if (name.isEmpty()) {
        files.solutions_file_name = kDefaultSolutionsFileName;
    } else {
        files.solutions_file_name = name + QStringLiteral(".txt");
        if (const auto refusal = refuse_player_name(name)) {
            //: %1 is the player's name, %2 why the name cannot be a file name.
            files.refusal = QCoreApplication::translate(
                                "StorageMessages",
                                "The player %1 has no solutions file, because of the name:\r\n%2")
                                .arg(shown_player_name(name), *refusal);
            return files;
        }
    }
    files.solutions = data_folder + files.solutions_file_name;
    files.challenges = challenge_file_path(data_folder, files.solutions_file_name);
    files.scores = scores_file_path(data_folder, files.solutions_file_name);
    files.board = board_file_path(data_folder, files.solutions_file_name);
    return files;
}

namespace {

// Deletes one of a player's files, kept in its backups folder first. False with the reason.
bool delete_kept(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    // A running copy saving into the file meanwhile has either saved before the backup, or
    // finds the file gone and starts it anew.
    DataFileLock lock(path);
    if (!lock.lock(error) || !back_up_data_file(path, error))
        return false;
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        *error = system_error_message(errno);
        return false;
    }
    return true;
}

} // namespace

bool delete_player_files(const QString& data_folder, const QString& solutions_file_name,
                         QString* error, std::vector<UndeletedFile>* undeleted) {
    bool all = true;
    // One file that stays does not keep the others: each is tried, and each that stays is named.
    for (const QString& path :
         {data_folder + solutions_file_name, challenge_file_path(data_folder, solutions_file_name),
          scores_file_path(data_folder, solutions_file_name),
          board_file_path(data_folder, solutions_file_name)}) {
        QString reason;
        if (delete_kept(path, &reason))
            continue;
        if (all && error)
            *error = reason;
        if (undeleted)
            undeleted->push_back({path, reason});
        all = false;
    }
    return all;
}

PlayersList::PlayersList(QString players_file_path) : path_(std::move(players_file_path)) {}

bool PlayersList::tidy(QStringList& lines) {
    if (lines.isEmpty()) {
        lines.append(QStringLiteral("0"));
        return true;
    }
    bool changed = false;
    // A name listed twice (a hand-edited file) is listed once; the selection follows its name.
    int number = integer_reading(lines.at(0));
    const QString selected = number >= 1 && number < lines.size() ? lines.at(number) : QString();
    QSet<QString> seen;
    for (qsizetype i = 1; i < lines.size();) {
        if (seen.contains(lines.at(i))) {
            lines.removeAt(i);
            changed = true;
        } else {
            seen.insert(lines.at(i));
            ++i;
        }
    }
    if (changed && !selected.isNull())
        number = static_cast<int>(lines.indexOf(selected, 1));
    // Text that is no number reads as 0, the default player, and stays as it is; a number that
    // names no player (negative, or past the last name) is replaced by the default player.
    if (number < 0 || number > lines.size() - 1)
        number = 0;
    if (number != integer_reading(lines.at(0))) {
        lines[0] = QString::number(number);
        changed = true;
    }
    return changed;
}

namespace {

// The players file's lines, names kept byte for byte (path_from_native); `byte_order_mark` tells
// whether the file began with one.
bool read_players_file(const QString& path, QStringList* lines, QString* error,
                       bool* byte_order_mark = nullptr) {
    ReadByteLinesResult read = read_byte_lines(path);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    lines->clear();
    if (byte_order_mark)
        *byte_order_mark = read.byte_order_mark;
    for (const QByteArray& line : read.lines)
        lines->append(path_from_native(line));
    return true;
}

// A byte order mark the file had is kept: without it, a first line that begins with the bytes of a
// UTF-16 mark would make the rewritten file unreadable.
bool write_players_file(const QString& path, const QStringList& lines, bool byte_order_mark,
                        QString* error) {
    QByteArrayList bytes;
    for (const QString& line : lines)
        bytes.append(native_path(line));
    return write_bytes_atomically(path, join_byte_lines(bytes, byte_order_mark), error);
}

} // namespace

bool PlayersList::load(QString* error) {
    if (!read_players_file(path_, &lines_, error))
        return false;
    QStringList tidied = lines_;
    if (!tidy(tidied))
        return true;
    return update([](QStringList&) { return true; }, error);
}

QStringList PlayersList::names() const {
    return lines_.mid(1);
}

int PlayersList::selected() const {
    return lines_.isEmpty() ? 0 : integer_reading(lines_.at(0));
}

bool PlayersList::select(int number, QString* error) {
    const QString name = number >= 1 && number < lines_.size() ? lines_.at(number) : QString();
    return update(
        [&](QStringList& lines) {
            const qsizetype at = name.isNull() ? -1 : lines.indexOf(name, 1);
            lines[0] = QString::number(at < 1 ? 0 : at);
            return true;
        },
        error);
}

bool PlayersList::contains(const QString& name) const {
    return lines_.indexOf(name, 1) >= 1;
}

bool PlayersList::add(const QString& name, QString* error) {
    return update(
        [&](QStringList& lines) {
            // Another running copy may have added the same name meanwhile: it is selected then.
            qsizetype at = lines.indexOf(name, 1);
            if (at < 1) {
                lines.append(name);
                at = lines.size() - 1;
            }
            lines[0] = QString::number(at);
            return true;
        },
        error);
}

bool PlayersList::remove(const QString& name, QString* error) {
    if (error)
        error->clear();
    return update(
        [&](QStringList& lines) {
            const qsizetype before = lines.size();
            for (qsizetype at; (at = lines.indexOf(name, 1)) >= 1;)
                lines.removeAt(at);
            if (lines.size() == before)
                return false;
            lines[0] = QStringLiteral("0");
            return true;
        },
        error);
}

bool PlayersList::update(const std::function<bool(QStringList&)>& change, QString* error) {
    // Under the lock the file is read as it is now, so a player another running copy added or
    // deleted meanwhile is kept or stays deleted.
    DataFileLock lock(path_);
    if (!lock.lock(error))
        return false;
    QStringList lines;
    bool byte_order_mark = false;
    if (QFileInfo::exists(path_) && !read_players_file(path_, &lines, error, &byte_order_mark))
        return false;
    tidy(lines);
    if (!change(lines)) {
        lines_ = std::move(lines);
        return false;
    }
    if (!write_players_file(path_, lines, byte_order_mark, error))
        return false;
    lines_ = std::move(lines);
    return true;
}

} // namespace plumbrix
