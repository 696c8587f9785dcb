// The players file: line 1 the selected player's number (0 = default player), then one name a line.
#include "players.h"

#include "data_folder.h"
#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

QString solutions_file_name_for(const QStringList& players_list, int entry) {
    if (entry >= 3 && entry - 2 < players_list.size())
        return players_list.at(entry - 2) + QStringLiteral(".txt");
    return kDefaultSolutionsFileName;
}

PlayersList::PlayersList(QString players_file_path) : path_(std::move(players_file_path)) {}

bool PlayersList::load(QString* error) {
    ReadLinesResult read = read_lines(path_);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    lines_ = std::move(read.lines);
    if (lines_.isEmpty()) {
        lines_.append(QStringLiteral("0"));
        return write(error);
    }
    // Text that is no number reads as 0, the default player, and stays as it is; a number that
    // names no player (negative, or past the last name) is replaced by the default player.
    const int number = integer_reading(lines_.at(0));
    if (number < 0 || number > lines_.size() - 1) {
        lines_[0] = QStringLiteral("0");
        return write(error);
    }
    return true;
}

QStringList PlayersList::names() const {
    return lines_.mid(1);
}

int PlayersList::selected_entry() const {
    return lines_.isEmpty() ? kDefaultPlayerEntry : integer_reading(lines_.at(0)) + 2;
}

bool PlayersList::select(int entry, QString* error) {
    const QStringList before = lines_;
    if (lines_.isEmpty())
        lines_.append(QString());
    lines_[0] = QString::number(entry - 2);
    if (write(error))
        return true;
    lines_ = before;
    return false;
}

bool PlayersList::contains(const QString& name) const {
    return lines_.indexOf(name, 1) >= 1;
}

bool PlayersList::add(const QString& name, QString* error) {
    const QStringList before = lines_;
    if (lines_.isEmpty())
        lines_.append(QString());
    lines_.append(name);
    lines_[0] = QString::number(lines_.size() - 1);
    if (write(error))
        return true;
    lines_ = before;
    return false;
}

bool PlayersList::remove(const QString& name, QString* error) {
    const qsizetype at = lines_.indexOf(name, 1);
    if (at < 1) {
        if (error)
            error->clear();
        return false;
    }
    const QStringList before = lines_;
    lines_.removeAt(at);
    lines_[0] = QStringLiteral("0");
    if (write(error))
        return true;
    lines_ = before;
    return false;
}

bool PlayersList::write(QString* error) {
    return write_lines(path_, lines_, error);
}

} // namespace plumbrix
