// Rewriting a solutions file as a list of distinct canonical solution codes.
#pragma once

#include <QString>
#include <QStringList>

namespace plumbrix {

struct RepairResult {
    bool ok = false;
    QStringList codes;      // canonical codes of the input records, first-seen order
    QStringList duplicates; // "#<i> solution already exists in saved file as #<j> solution."
    QString error;          // when !ok: a short record, or the file cannot be read
};

// Reads every non-empty line of `lines` (record numbers count empty lines too), normalizes it and
// keeps the first record of each solution. A non-empty line with fewer than 39 fields stops the
// repair with an error naming its record number and its field count.
RepairResult repair_lines(const QStringList& lines);

} // namespace plumbrix
