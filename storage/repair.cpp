// Rewriting a solutions file as a list of distinct canonical solution codes.
#include "repair.h"

#include <QHash>

#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

constexpr qsizetype kInvalidShown = 10; // more would not fit a message box

} // namespace

RepairResult repair_lines(const QStringList& lines) {
    RepairResult result;
    QHash<QString, qsizetype> seen; // code -> 1-based entry in result.codes
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QStringList fields = record_fields(line);
        if (const std::optional<QString> problem = record_problem(fields)) {
            result.invalid.append(QStringLiteral("Record #%1 %2.").arg(i + 1).arg(*problem));
            continue;
        }
        SolutionState solution = solution_from_fields(fields);
        const NormalizeReport report = normalize_orientation(solution);
        for (const std::string& message : report.messages)
            result.notes.append({RepairNote::Kind::Consistency, QString::fromStdString(message)});
        const QString code = solution_code(solution);
        if (const auto found = seen.constFind(code); found != seen.constEnd()) {
            const QString text =
                QStringLiteral("#%1 solution already exists in saved file as #%2 solution.")
                    .arg(i + 1)
                    .arg(*found);
            result.duplicates.append(text);
            result.notes.append({RepairNote::Kind::Duplicate, text});
            continue;
        }
        result.codes.append(code);
        seen.insert(code, result.codes.size());
    }
    if (!result.invalid.isEmpty()) {
        QStringList shown = result.invalid.mid(0, kInvalidShown);
        if (result.invalid.size() > kInvalidShown)
            shown.append(QStringLiteral("... and %1 more invalid records.")
                             .arg(result.invalid.size() - kInvalidShown));
        result.error = shown.join(QStringLiteral("\r\n"));
    }
    return result;
}

QString repair_done_text(const RepairResult& repair) {
    const QString fixed = QStringLiteral("Saved solutions fixed.");
    const qsizetype left_out = repair.invalid.size();
    if (left_out == 0)
        return fixed;
    if (left_out == 1)
        return fixed + QStringLiteral(" 1 damaged record was left out.");
    return fixed + QStringLiteral(" %1 damaged records were left out.").arg(left_out);
}

FileRepair repair_file(const QString& source, const QString& fixed) {
    FileRepair result;
    const ReadLinesResult file = read_lines(source);
    if (!file.ok) {
        result.problem =
            QStringLiteral("Unable to read ") + source + QStringLiteral(":\r\n") + file.error;
        return result;
    }
    result.read = true;
    result.repair = repair_lines(file.lines);
    QString error;
    if (!write_lines(fixed, result.repair.codes, &error))
        result.problem =
            QStringLiteral("Unable to write ") + fixed + QStringLiteral(":\r\n") + error;
    return result;
}

} // namespace plumbrix
