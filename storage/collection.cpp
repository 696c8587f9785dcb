// A player's collection read for showing: records in file order, their condition, their classes.
#include "collection.h"

#include <set>

#include "model/plain_record.h"
#include "model/record_loader.h"
#include "model/solution_catalog.h"
#include "storage/solution_record.h"

namespace plumbrix {

SolutionState record_solution(const QString& line) {
    const QStringView view(line);
    if (const auto plain =
            read_plain_record(std::u16string_view(view.utf16(), size_t(view.size()))))
        return *plain;
    return solution_from_fields(record_fields(line));
}

namespace {

void check_record(CollectionRecord& record) {
    if (record.line.isEmpty()) {
        record.condition = RecordCondition::Empty;
        return;
    }
    record.solution = record_solution(record.line);
    BoardState state;
    place_solution(state, record.solution);
    const CheckResult result = check_placed_solution(state);
    switch (result.outcome) {
    case CheckOutcome::Solved:
        record.condition = RecordCondition::Solved;
        break;
    case CheckOutcome::Duplicate:
        record.condition = RecordCondition::Duplicate;
        break;
    case CheckOutcome::Collision:
        record.condition = RecordCondition::Collision;
        record.collision = result.contact;
        break;
    case CheckOutcome::Skipped: // every piece off the board
    case CheckOutcome::Incomplete:
        record.condition = RecordCondition::Incomplete;
        break;
    }
}

} // namespace

Collection read_collection(const QStringList& lines) {
    const SolutionCatalog& catalog = solution_catalog();
    const SymmetryClasses& symmetry = symmetry_classes();
    Collection c;
    c.records.resize(size_t(lines.size()));
    c.classes.resize(size_t(symmetry.class_count));
    for (int id : symmetry.class_of)
        ++c.classes[size_t(id)].variants;

    // Distinct keys in order of first appearance, as the command-line statistics gather them.
    std::vector<SolutionKey> keys;
    std::set<SolutionKey> seen;
    for (size_t i = 0; i < c.records.size(); ++i) {
        CollectionRecord& record = c.records[i];
        record.number = int(i) + 1;
        record.line = lines[qsizetype(i)];
        check_record(record);
        if (record.condition != RecordCondition::Solved)
            continue;
        const SolutionKey key = canonical_key(record.solution);
        if (seen.insert(key).second)
            keys.push_back(key);
        const auto found = catalog.index_of_key.find(key);
        if (found == catalog.index_of_key.end())
            continue;
        record.catalog_index = found->second;
        CollectionClass& cls = c.classes[size_t(symmetry.class_of[size_t(found->second)])];
        if (cls.first_record < 0)
            cls.first_record = int(i);
    }
    const HeldSolutions held = held_solutions(keys);
    for (size_t i = 0; i < held.size(); ++i)
        if (held[i])
            ++c.classes[size_t(symmetry.class_of[i])].found;
    c.progress = collection_progress(held);
    return c;
}

QString record_date_text(const QString& line) {
    return record_date(record_fields(line));
}

QString condition_text(RecordCondition condition) {
    switch (condition) {
    case RecordCondition::Solved:
        return {};
    case RecordCondition::Empty:
        return QStringLiteral("empty line");
    case RecordCondition::Duplicate:
        return QStringLiteral("a slot used twice");
    case RecordCondition::Collision:
        return QStringLiteral("spikes collide");
    case RecordCondition::Incomplete:
        return QStringLiteral("pieces missing");
    }
    return {};
}

} // namespace plumbrix
