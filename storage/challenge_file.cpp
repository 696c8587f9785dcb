// The challenges a player has solved: one file a player in the data folder's "challenges" folder.
#include "challenge_file.h"

#include <QFileInfo>
#include <utility>

#include "data_folder.h"
#include "file_lock.h"
#include "text_file.h"

namespace plumbrix {

namespace {

// A decimal number of 1 or more without sign, spaces or leading zeros; 0 for anything else.
int challenge_number(const QString& line) {
    if (line.isEmpty() || line.size() > 9 || line.at(0) == u'0')
        return 0;
    for (QChar c : line)
        if (c < u'0' || c > u'9')
            return 0;
    return line.toInt();
}

// A line's challenge and whether it was solved with help; 0 for a line that names none.
std::pair<int, Help> solved_line(const QString& line) {
    if (line.endsWith(kWithHelpMark))
        return {challenge_number(line.chopped(kWithHelpMark.size())), Help::Taken};
    return {challenge_number(line), Help::None};
}

const QString kDailyWord = QStringLiteral("daily");

// The day of a "daily YYYY-MM-DD N" line; nothing for any other line.
std::optional<CalendarDate> daily_line_date(const QString& line) {
    const QStringList words = line.split(u' ');
    if (words.size() != 3 || words.at(0) != kDailyWord || challenge_number(words.at(2)) == 0)
        return std::nullopt;
    return parse_date(words.at(1).toStdString());
}

QString daily_line(const CalendarDate& date, int number) {
    return kDailyWord + u' ' + QString::fromStdString(date_text(date)) + u' ' +
           QString::number(number);
}

SolvedChallenges from_lines(const QStringList& lines) {
    SolvedChallenges result;
    result.ok = true;
    std::set<int> own;
    for (const QString& line : lines) {
        if (const auto day = daily_line_date(line)) {
            result.daily_dates.insert(*day);
            continue;
        }
        const auto [n, help] = solved_line(line);
        if (n == 0)
            continue;
        result.numbers.insert(n);
        (help == Help::Taken ? result.helped : own).insert(n);
    }
    for (const int n : own)
        result.helped.erase(n);
    return result;
}

SolvedChallenges failure(const QString& error) {
    SolvedChallenges result;
    result.error = error;
    return result;
}

} // namespace

QString challenge_file_path(const QString& data_folder, const QString& solutions_file_name) {
    return data_folder + QStringLiteral("challenges/") + solutions_file_name;
}

SolvedChallenges read_solved_challenges(const QString& path) {
    if (!QFileInfo::exists(path))
        return from_lines({});
    ReadLinesResult read = read_lines(path);
    if (!read.ok)
        return failure(read.error);
    return from_lines(read.lines);
}

SolvedChallenges record_solved_challenge(const QString& path, int number, Help help,
                                         std::optional<CalendarDate> daily_date) {
    QString error;
    if (!ensure_folder(QFileInfo(path).absolutePath(), &error))
        return failure(error);
    // From the re-read to the rename no other copy may write the file, or one of two numbers
    // recorded at the same moment would be lost.
    DataFileLock lock(path);
    if (!lock.lock(&error))
        return failure(error);
    // Lines are kept byte for byte, also where they are not UTF-8.
    ReadByteLinesResult read = read_byte_lines_if_present(path);
    if (!read.ok)
        return failure(read.error);
    QByteArrayList stored = std::move(read.lines);
    QStringList lines;
    for (const QByteArray& line : stored)
        lines.append(QString::fromUtf8(line));
    const SolvedChallenges before = from_lines(lines);
    const bool upgrade = help == Help::None && before.helped.count(number);
    // A hint on the day's challenge keeps the day out of the streak.
    const bool new_day = help == Help::None && daily_date && !before.daily_dates.count(*daily_date);
    if (before.numbers.count(number) && !upgrade && !new_day)
        return before;
    if (upgrade) { // the plain number takes the place of the marked lines
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (solved_line(lines.at(i)) == std::pair{number, Help::Taken}) {
                lines.removeAt(i);
                stored.removeAt(i);
            }
        }
    }
    QStringList added;
    if (!before.numbers.count(number) || upgrade)
        added.append(help == Help::Taken ? QString::number(number) + kWithHelpMark
                                         : QString::number(number));
    if (new_day)
        added.append(daily_line(*daily_date, number));
    for (const QString& line : added) {
        stored.append(line.toUtf8());
        lines.append(line);
    }
    if (!write_bytes_atomically(path, join_byte_lines(stored, read.byte_order_mark), &error))
        return failure(error);
    return from_lines(lines);
}

} // namespace plumbrix
