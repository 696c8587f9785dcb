// A player's solutions file: read for showing, and a solved board saved into it.
#include "solutions_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "file_lock.h"
#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

SaveResult failure(const QString& path, const QString& reason) {
    SaveResult result;
    result.outcome = SaveResult::Outcome::Failed;
    //: %1 is the solutions file, %2 the reason it could not be written.
    result.message =
        QCoreApplication::translate("StorageMessages", "Unable to save the solution to %1:\r\n%2")
            .arg(path, reason);
    return result;
}

// The stored text a line holds for its solution: everything before its first double quote
// without the character just before it; a line without a quote (a repaired file's dateless
// record) is its code as a whole. The date is what follows the quote, up to the last character.
QByteArrayView stored_code(const QByteArray& line) {
    const qsizetype q = line.indexOf('"');
    if (q < 0)
        return QByteArrayView(line);
    return q <= 1 ? QByteArrayView() : QByteArrayView(line.constData(), q - 1);
}

QString stored_date(const QByteArray& line) {
    const qsizetype q = line.indexOf('"');
    if (q < 0)
        //: Stands for the date of a saved solution whose record has none.
        return QCoreApplication::translate("StorageMessages", "date unknown");
    const qsizetype from = q + 1;
    const qsizetype to = line.size() - 1;
    return to > from ? QString::fromUtf8(line.mid(from, to - from)) : QString();
}

} // namespace

ShownSolutions read_solutions_for_showing(const QString& path) {
    ShownLinesResult read = read_lines_for_showing(path);
    ShownSolutions shown;
    shown.ok = read.ok;
    shown.error = std::move(read.error);
    shown.lines = std::move(read.lines);
    if (read.left_out.isEmpty())
        return shown;
    // A file of thousands of long lines would not fit a message box: the first few tell enough.
    constexpr qsizetype kNamed = 5;
    QStringList named = read.left_out.mid(0, kNamed);
    if (const int more = static_cast<int>(read.left_out.size() - kNamed); more > 0)
        named.append(
            QCoreApplication::translate("StorageMessages", "... and %n more.", nullptr, more));
    //: %1 is the solutions file, %2 the lines left out and why, one a line.
    shown.note = QCoreApplication::translate("StorageMessages",
                                             "Some lines of the saved solutions file %1 were left "
                                             "out; every other record is shown:\r\n%2")
                     .arg(path, named.join(QStringLiteral("\r\n")));
    return shown;
}

SaveResult save_solution(const QString& path, const SolutionState& solution, const QString& date,
                         Help help) {
    // Opening the new file first tells at once, with the system's reason, when the folder cannot
    // take it; nothing reaches `path` before commit().
    AtomicFile out(path);
    if (!out.open())
        return failure(path, out.error());

    // From the re-read to the commit no other copy of the game may write the file, or one of two
    // records saved at the same moment would be lost.
    DataFileLock lock(path);
    QString error;
    if (!lock.lock(&error))
        return failure(path, error);

    // The records are kept byte for byte: a line the player did not touch is written back as it
    // was, even where it is not UTF-8 or too long to be a record, and so is a byte order mark.
    ReadByteLinesResult read = read_byte_lines_if_present(path, LongLines::Keep);
    if (!read.ok)
        return failure(path, read.error);
    QByteArrayList stored = std::move(read.lines);

    SaveResult result;
    const QByteArray code = solution_code(solution).toLatin1();
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // A line too long to be a record is none, whatever it begins with.
        if (stored.at(i).isEmpty() || stored_code(stored.at(i)) != code ||
            line_is_too_long(stored.at(i)))
            continue;
        const QString earlier = stored_date(stored.at(i));
        result.outcome = SaveResult::Outcome::Duplicate;
        result.duplicate_record = static_cast<int>(i + 1);
        //: %1 is the number of the record in the file, %2 the date it was saved.
        result.message = QCoreApplication::translate("StorageMessages",
                                                     "This solution already exists in saved file "
                                                     "as #%1 solution\r\nwhich was saved %2")
                             .arg(i + 1)
                             .arg(earlier);
        if (help == Help::None && earlier.endsWith(kWithHelpMark)) {
            // The mark is the end of the date, just before the closing character.
            QByteArray& line = stored[i];
            line.remove(line.size() - 1 - kWithHelpMark.size(), kWithHelpMark.size());
            if (!out.write(join_byte_lines(stored, read.byte_order_mark)) || !out.commit())
                return failure(path, out.error());
            result.now_own = true;
            result.message +=
                QStringLiteral("\r\n") +
                QCoreApplication::translate(
                    "StorageMessages",
                    "You found it without help this time: it now counts as your own find.");
        } else {
            out.cancel();
        }
        for (const QByteArray& line : stored)
            result.lines.append(QString::fromUtf8(line));
        return result;
    }

    result.stored_date = date_marked(date, help == Help::Taken);
    stored.append(solution_record(solution, result.stored_date).toUtf8());
    const QByteArray bytes = join_byte_lines(stored, read.byte_order_mark);
    if (!out.write(bytes) || !out.commit())
        return failure(path, out.error());
    for (const QByteArray& line : stored)
        result.lines.append(QString::fromUtf8(line));
    result.outcome = SaveResult::Outcome::Saved;
    result.message = QCoreApplication::translate("StorageMessages", "Solution saved.");
    return result;
}

} // namespace plumbrix
