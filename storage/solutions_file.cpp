// Saving a solved board into a player's solutions file, refusing solutions already there.
#include "solutions_file.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

// Another running copy holds the lock only for the few milliseconds of its own save.
constexpr int kLockWaitMs = 10000;

SaveResult failure(const QString& path, const QString& reason) {
    SaveResult result;
    result.outcome = SaveResult::Outcome::Failed;
    result.message =
        QStringLiteral("Unable to save the solution to ") + path + QStringLiteral(":\r\n") + reason;
    return result;
}

QString lock_failure_reason(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("The file is being saved by another running copy of the game.");
    case QLockFile::PermissionError:
        return QStringLiteral("Permission denied");
    default:
        return QStringLiteral("The lock file beside it could not be created.");
    }
}

} // namespace

SaveResult save_solution(const QString& path, const SolutionState& solution, const QString& date) {
    // Opening the new file first tells at once, with the system's reason, when the folder cannot
    // take it; nothing reaches `path` before commit().
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, out.errorString());

    // From the re-read to the commit no other copy of the game may write the file, or one of two
    // records saved at the same moment would be lost.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return failure(path, lock_failure_reason(lock.error()));

    SaveResult result;
    if (QFileInfo::exists(path)) {
        ReadLinesResult read = read_lines(path);
        if (!read.ok)
            return failure(path, read.error);
        result.lines = std::move(read.lines);
    }

    const QString code = solution_code(solution);
    for (qsizetype i = 0; i < result.lines.size(); ++i) {
        const QString& line = result.lines.at(i);
        if (code_part(line) != code)
            continue;
        result.outcome = SaveResult::Outcome::Duplicate;
        result.duplicate_record = static_cast<int>(i + 1);
        result.message = QStringLiteral("This solution already exists in saved file as #") +
                         QString::number(i + 1) + QStringLiteral(" solution") +
                         QStringLiteral("\r\nwhich was saved ") + line_date(line);
        out.cancelWriting();
        return result;
    }

    result.lines.append(solution_record(solution, date));
    const QByteArray bytes = encode_lines(result.lines);
    if (!write_whole(out, bytes) || !out.commit())
        return failure(path, out.errorString());
    result.outcome = SaveResult::Outcome::Saved;
    result.message = QStringLiteral("Solution saved.");
    return result;
}

} // namespace plumbrix
