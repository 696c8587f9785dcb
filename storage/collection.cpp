// A player's collection read for showing: what each line is, records in order, their classes.
#include "collection.h"

#include <QCoreApplication>
#include <set>

#include "model/plain_record.h"
#include "model/record_loader.h"
#include "model/solution_catalog.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix {

namespace {

// A line the quick reader took is of the rules' form when its values lie in range and no number
// is long enough to leave the 32-bit range (the quick reader reads those as 0, record_problem
// calls them no number).
bool plain_record_is_sound(const QString& line, const SolutionState& solution) {
    for (int p = 1; p <= kPieceCount; ++p)
        if (solution.slot[p] < 0 || solution.slot[p] > kSlotCount || solution.angle[p] % 60 != 0)
            return false;
    int digits = 0;
    for (const QChar c : line) {
        if (c == u'"')
            break;
        digits = c.isDigit() ? digits + 1 : 0;
        if (digits > 9)
            return false;
    }
    return true;
}

} // namespace

RecordVerdict record_verdict(const QString& line) {
    RecordVerdict verdict;
    if (line.isEmpty())
        return verdict;
    // A line too long to be a record is none, whatever it begins with.
    if (line_is_too_long(line)) {
        QStringList fields;
        verdict.condition = RecordCondition::Invalid;
        verdict.problem = line_problem(line, &fields).value_or(QString());
        return verdict;
    }
    const QStringView view(line);
    const auto plain = read_plain_record(std::u16string_view(view.utf16(), size_t(view.size())));
    if (plain && plain_record_is_sound(line, *plain)) {
        verdict.solution = *plain;
    } else {
        const QStringList fields = record_fields(line);
        verdict.solution = solution_from_fields(fields);
        if (const std::optional<QString> problem = record_problem(fields)) {
            verdict.condition = RecordCondition::Invalid;
            verdict.problem = *problem;
            return verdict;
        }
    }
    BoardState state;
    place_solution(state, verdict.solution);
    verdict.check = check_placed_solution(state);
    switch (verdict.check.outcome) {
    case CheckOutcome::Solved:
        verdict.condition = RecordCondition::Solved;
        break;
    case CheckOutcome::Duplicate:
        verdict.condition = RecordCondition::Duplicate;
        break;
    case CheckOutcome::Collision:
        verdict.condition = RecordCondition::Collision;
        break;
    case CheckOutcome::Skipped: // every piece off the board
    case CheckOutcome::Incomplete:
        verdict.condition = RecordCondition::Incomplete;
        break;
    }
    return verdict;
}

Collection read_collection(const QStringList& lines) {
    const SolutionCatalog& catalog = solution_catalog();
    const SymmetryClasses& symmetry = symmetry_classes();
    Collection c;
    c.records.resize(size_t(lines.size()));
    c.classes.resize(size_t(symmetry.class_count));
    for (int id : symmetry.class_of)
        ++c.classes[size_t(id)].variants;

    // Distinct keys in order of first appearance, as the command-line statistics gather them.
    std::vector<SolutionKey> own_keys;
    std::vector<SolutionKey> helped_keys;
    std::set<SolutionKey> seen_own;
    std::set<SolutionKey> seen_helped;
    for (size_t i = 0; i < c.records.size(); ++i) {
        CollectionRecord& record = c.records[i];
        record.number = int(i) + 1;
        record.line = lines[qsizetype(i)];
        RecordVerdict verdict = record_verdict(record.line);
        record.solution = verdict.solution;
        record.condition = verdict.condition;
        record.problem = std::move(verdict.problem);
        record.collision = verdict.check.contact;
        if (record.condition != RecordCondition::Solved)
            continue;
        record.with_help = found_with_help(record.line);
        const SolutionKey key = canonical_key(record.solution);
        if (record.with_help ? seen_helped.insert(key).second : seen_own.insert(key).second)
            (record.with_help ? helped_keys : own_keys).push_back(key);
        const auto found = catalog.index_of_key.find(key);
        if (found == catalog.index_of_key.end())
            continue;
        record.catalog_index = found->second;
        CollectionClass& cls = c.classes[size_t(symmetry.class_of[size_t(found->second)])];
        if (cls.first_record < 0)
            cls.first_record = int(i);
    }
    const HeldSolutions own = held_solutions(own_keys);
    const HeldSolutions helped = held_solutions(helped_keys);
    for (size_t i = 0; i < own.size(); ++i) {
        CollectionClass& cls = c.classes[size_t(symmetry.class_of[i])];
        if (own[i] || helped[i])
            ++cls.found;
        if (helped[i] && !own[i]) {
            ++cls.found_with_help;
            ++c.progress.solutions_helped;
        }
    }
    const int helped_count = c.progress.solutions_helped;
    c.progress = collection_progress(own);
    c.progress.solutions_helped = helped_count;
    return c;
}

QString record_date_text(const QString& line) {
    return record_date(record_fields(line));
}

QString condition_text(RecordCondition condition, const QString& problem) {
    switch (condition) {
    case RecordCondition::Solved:
        return {};
    case RecordCondition::Empty:
        //: What a line of the saved solutions is, when it holds no solved board.
        return QCoreApplication::translate("StorageMessages", "empty line");
    case RecordCondition::Invalid:
        //: %1 is what is wrong with the record, as in "has only 3 fields; a record needs 39".
        return QCoreApplication::translate("StorageMessages", "record %1").arg(problem);
    case RecordCondition::Duplicate:
        return QCoreApplication::translate("StorageMessages", "a slot used twice");
    case RecordCondition::Collision:
        return QCoreApplication::translate("StorageMessages", "spikes collide");
    case RecordCondition::Incomplete:
        return QCoreApplication::translate("StorageMessages", "pieces missing");
    }
    return {};
}

} // namespace plumbrix
