// Rewriting a solutions file as a list of distinct solutions in canonical form, each with its date.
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
    // The first record of each solution, in file order: its canonical code, then its date as the
    // record held it (field 40, the " (with help)" mark included) in double quotes, so that what
    // a record carries besides its pieces survives. A record without a date stays without one.
    QStringList records;
    QStringList codes;       // the canonical code of each of `records`
    QStringList duplicates;  // "#<i> solution already exists in saved file as #<j> solution."
    QList<RepairNote> notes; // every message in record order: a record's consistency messages
                             // from the canonical form, then its duplicate message
    QStringList invalid; // "Record #<i> <what is wrong>.", one per record not of the rules' form
    QString error;       // the invalid records (the first ten) as one text; empty when none

    bool all_sound() const { return invalid.isEmpty(); }
};

// Reads every non-empty line of `lines` (record numbers count empty lines too), normalizes it and
// keeps the first record of each solution. A later record of the same solution found without help
// takes the mark off the kept one, as saving it again would. Lines that are not records of the
// rules' form (line_problem: too long, too few fields, values out of range) are listed in
// `invalid` and left out: `records` holds every sound record all the same, so a repair writes what
// can be kept and names what could not.
RepairResult repair_lines(const QStringList& lines);

// "Saved solutions fixed.", followed by how many damaged records were left out when any were.
QString repair_done_text(const RepairResult& repair);

// The repair of a solutions file: `source` read (a line too long to be a record is one of its
// damaged records), its lines repaired, its sound records written to `fixed` (the damaged ones
// listed in `repair.invalid`).
struct FileRepair {
    bool read = false;   // `source` was read and `repair` holds what its lines gave
    RepairResult repair; // its notes and the damaged records left out
    // "Unable to read <source>:\r\n<why>" when it could not be read, "Unable to write
    // <fixed>:\r\n<why>" when the repaired codes could not be written; empty otherwise.
    QString problem;
};
FileRepair repair_file(const QString& source, const QString& fixed);

} // namespace plumbrix
