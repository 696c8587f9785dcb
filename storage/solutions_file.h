// Saving a solved board into a player's solutions file, refusing solutions already there.
#pragma once

#include <QString>
#include <QStringList>

#include "model/canonical.h"

namespace plumbrix {

struct SaveResult {
    enum class Outcome { Saved, Duplicate, Failed } outcome = Outcome::Failed;
    int duplicate_record = 0; // 1-based record number of the first matching line (Duplicate)
    QString message;          // the text to show the player, character for character
    QStringList lines;        // the file as written (Saved) or as read (Duplicate)
};

// Appends `solution` (already in canonical form) with `date` to the file at `path`, unless a line
// whose code part equals its solution_code is already there. The file is read afresh, under a lock
// file beside it held until the new file is in place, so two running copies never lose a record;
// the write is atomic. Messages: "Solution saved.", "This solution already exists in saved file
// as #<i> solution\r\nwhich was saved <date>", or on failure one that gives the system's reason.
SaveResult save_solution(const QString& path, const SolutionState& solution, const QString& date);

} // namespace plumbrix
