// Rewriting a solutions file as a list of distinct canonical solution codes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace plumbrix {

struct RepairNote {
    enum class Kind { Consistency, Duplicate } kind;
    QString text;
};

struct RepairResult {
    bool ok = false;
    QStringList codes;       // canonical codes of the input records, first-seen order (when ok)
    QStringList duplicates;  // "#<i> solution already exists in saved file as #<j> solution."
    QList<RepairNote> notes; // every message in record order: a record's consistency messages
                             // from the canonical form, then its duplicate message
    QStringList invalid; // "Record #<i> <what is wrong>.", one per record not of the rules' form
    QString error;       // when !ok: the invalid records (the first ten), or why reading failed
};

// Reads every non-empty line of `lines` (record numbers count empty lines too), normalizes it and
// keeps the first record of each solution. Records that are not of the rules' form
// (record_problem) are all listed in `invalid` and make the repair fail: nothing is to be written
// then, but the messages of the good records are still given.
RepairResult repair_lines(const QStringList& lines);

// The repair of a solutions file: `source` read, its lines repaired, the codes written to `fixed`
// when the repair succeeded.
struct FileRepair {
    bool read = false;   // `source` was read and `repair` holds what its lines gave
    RepairResult repair; // its notes and, when it failed, why
    // "Unable to read <source>:\r\n<why>" when it could not be read, "Unable to write
    // <fixed>:\r\n<why>" when the repaired codes could not be written; empty otherwise.
    QString problem;
};
FileRepair repair_file(const QString& source, const QString& fixed);

} // namespace plumbrix
