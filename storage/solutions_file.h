// A player's solutions file: read for showing, and a solved board saved into it, refusing
// solutions already there.
#pragma once

#include <QString>
#include <QStringList>

#include "model/canonical.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix {

struct ShownSolutions {
    bool ok = false;   // false: the file could not be read at all (error says why)
    QStringList lines; // every record that could be read, in file order
    QString error;
    QString note; // for the player when lines were left out, naming each; empty otherwise
};

// The records of the solutions file at `path` for the collection, the progress figures and the
// slideshow (read_lines_for_showing): a line too long to be a record, or the part of a file past
// the size limit, is left out and named in `note`, and every other record is kept. Saving still
// refuses such a file.
ShownSolutions read_solutions_for_showing(const QString& path);

struct SaveResult {
    enum class Outcome { Saved, Duplicate, Failed } outcome = Outcome::Failed;
    int duplicate_record = 0; // 1-based record number of the first matching line (Duplicate)
    QString message;          // the text to show the player, character for character
    QStringList lines;        // the file as written (Saved) or as read (Duplicate)
    QString stored_date;      // the date as the new record holds it (Saved), mark included
    bool now_own = false;     // Duplicate: the record was a find with help and is now the player's
};

// Appends `solution` (already in canonical form) with `date` to the file at `path`, unless a line
// whose code part equals its solution_code is already there (a line too long to be a record
// matches nothing and is kept as it is, as is a UTF-8 byte order mark at the start of the file,
// which no line holds). The file is read afresh, under a lock file beside it held until the new
// file is in place, so two running copies never lose a record; the write is atomic. Messages:
// "Solution saved.", "This solution already exists in saved file as #<i> solution\r\nwhich was
// saved <date>", or on failure one that gives the system's reason. With Help::Taken the date is
// stored with kWithHelpMark. A solve without help of a solution stored as found with help takes the
// mark off that record (the rest of the file written back byte for byte) and says so after the
// duplicate message.
SaveResult save_solution(const QString& path, const SolutionState& solution, const QString& date,
                         Help help = Help::None);

} // namespace plumbrix
