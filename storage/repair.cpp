// Rewriting a solutions file as a list of distinct canonical solution codes.
#include "repair.h"

#include <QHash>

#include "solution_record.h"

namespace plumbrix {

RepairResult repair_lines(const QStringList& lines) {
    RepairResult result;
    QHash<QString, qsizetype> seen; // code -> 1-based entry in result.codes
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QStringList fields = record_fields(line);
        if (fields.size() < kCodeFieldCount) {
            result.codes.clear();
            result.duplicates.clear();
            result.error = QStringLiteral("Record #%1 has only %2 fields; a record needs %3.")
                               .arg(i + 1)
                               .arg(fields.size())
                               .arg(kCodeFieldCount);
            return result;
        }
        SolutionState solution = solution_from_fields(fields);
        normalize_orientation(solution);
        const QString code = solution_code(solution);
        if (const auto found = seen.constFind(code); found != seen.constEnd()) {
            result.duplicates.append(
                QStringLiteral("#%1 solution already exists in saved file as #%2 solution.")
                    .arg(i + 1)
                    .arg(*found));
            continue;
        }
        result.codes.append(code);
        seen.insert(code, result.codes.size());
    }
    result.ok = true;
    return result;
}

} // namespace plumbrix
