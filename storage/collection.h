// A player's collection read for showing: every line as a record in file order, what each lays
// on the board and whether it is a solution, and the collection grouped by symmetry classes.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "model/board_check.h"
#include "model/canonical.h"
#include "model/progress.h"

namespace plumbrix {

// What a record is: not of the rules' form (record_problem), else what the board check the loader
// runs on it finds.
enum class RecordCondition {
    Solved,     // 13 pieces and no collision
    Empty,      // an empty line
    Invalid,    // too few fields, a field that is no number, or a value out of range
    Duplicate,  // two pieces name one slot
    Collision,  // two spikes on one corner point
    Incomplete, // pieces missing from the board
};

// The one judgement of a line of a solutions file that `plumbrix-solutions check` prints and the
// collection shows.
struct RecordVerdict {
    RecordCondition condition = RecordCondition::Empty;
    QString problem;        // Invalid: record_problem's phrase ("has only 20 fields; ...")
    SolutionState solution; // what the record lays (missing fields read as 0), for drawing it
    CheckResult check;      // the loader's board check (all but Empty and Invalid)
};

RecordVerdict record_verdict(const QString& line);

struct CollectionRecord {
    int number = 0; // 1-based, in file order
    QString line;   // the record as stored
    SolutionState solution;
    RecordCondition condition = RecordCondition::Empty;
    QString problem;          // why it is no record of the rules' form (Invalid only)
    SpikeContact collision{}; // the first colliding contact (Collision only)
    int catalog_index = -1;   // index into solution_catalog() (Solved only, else -1)
    bool with_help = false;   // a find made with help (found_with_help)
};

// One class of solutions up to the board's symmetries.
struct CollectionClass {
    int variants = 0;        // solutions in the class: 1, 2 or 4
    int found = 0;           // of those, how many the collection holds
    int found_with_help = 0; // of those found, how many only as finds made with help
    int first_record = -1;   // index into records of the first record of the class, -1 if none
};

struct Collection {
    std::vector<CollectionRecord> records;
    std::vector<CollectionClass> classes; // in class order (model/solution_catalog.h)
    Progress progress;                    // as `plumbrix-solutions stats` counts it
};

// Reads every line (an empty line is a record too: the slideshow and the duplicate messages
// count it). Builds the solution catalog on first use.
Collection read_collection(const QStringList& lines);

// The date of a record as the loader takes it (field 40, or "date unknown").
QString record_date_text(const QString& line);

// A short English name of a record's condition for the player ("spikes collide", "empty line",
// "record has only 20 fields; a record needs 39" with the record's `problem`, ...); empty for
// Solved.
QString condition_text(RecordCondition condition, const QString& problem = {});

} // namespace plumbrix
