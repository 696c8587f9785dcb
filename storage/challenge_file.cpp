// The challenges a player has solved: one file a player in the data folder's "challenges" folder.
#include "challenge_file.h"

#include <QFileInfo>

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

SolvedChallenges from_lines(const QStringList& lines) {
    SolvedChallenges result;
    result.ok = true;
    for (const QString& line : lines)
        if (const int n = challenge_number(line); n > 0)
            result.numbers.insert(n);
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

SolvedChallenges record_solved_challenge(const QString& path, int number) {
    QString error;
    if (!ensure_folder(QFileInfo(path).absolutePath(), &error))
        return failure(error);
    // From the re-read to the rename no other copy may write the file, or one of two numbers
    // recorded at the same moment would be lost.
    DataFileLock lock(path);
    if (!lock.lock(&error))
        return failure(error);
    // Lines are kept byte for byte, also where they are not UTF-8.
    QByteArrayList stored;
    if (QFileInfo::exists(path)) {
        ReadByteLinesResult read = read_byte_lines(path);
        if (!read.ok)
            return failure(read.error);
        stored = std::move(read.lines);
    }
    QStringList lines;
    for (const QByteArray& line : stored)
        lines.append(QString::fromUtf8(line));
    if (from_lines(lines).numbers.count(number))
        return from_lines(lines);
    stored.append(QByteArray::number(number));
    lines.append(QString::number(number));
    if (!write_bytes_atomically(path, join_byte_lines(stored), &error))
        return failure(error);
    return from_lines(lines);
}

} // namespace plumbrix
