// The players file: line 1 the selected player's number (0 = default player), then one name a line.
#include "players.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <unistd.h>

#include "challenge_file.h"
#include "data_folder.h"
#include "file_lock.h"
#include "scores_file.h"
#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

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
                                .arg(name, *refusal);
            return files;
        }
    }
    files.solutions = data_folder + files.solutions_file_name;
    files.challenges = challenge_file_path(data_folder, files.solutions_file_name);
    files.scores = scores_file_path(data_folder, files.solutions_file_name);
    return files;
}

bool delete_player_files(const QString& data_folder, const QString& solutions_file_name,
                         QString* error) {
    for (const QString& path :
         {data_folder + solutions_file_name, challenge_file_path(data_folder, solutions_file_name),
          scores_file_path(data_folder, solutions_file_name)}) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        // A running copy saving into the file meanwhile has either saved before the backup, or
        // finds the file gone and starts it anew.
        DataFileLock lock(path);
        if (!lock.lock(error) || !back_up_data_file(path, error))
            return false;
        if (::unlink(QFile::encodeName(path).constData()) != 0) {
            if (error)
                *error = system_error_message(errno);
            return false;
        }
    }
    return true;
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

bool PlayersList::load(QString* error) {
    ReadLinesResult read = read_lines(path_);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    lines_ = std::move(read.lines);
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
    if (QFileInfo::exists(path_)) {
        ReadLinesResult read = read_lines(path_);
        if (!read.ok) {
            if (error)
                *error = read.error;
            return false;
        }
        lines = std::move(read.lines);
    }
    tidy(lines);
    if (!change(lines)) {
        lines_ = std::move(lines);
        return false;
    }
    if (!write_lines(path_, lines, error))
        return false;
    lines_ = std::move(lines);
    return true;
}

} // namespace plumbrix
