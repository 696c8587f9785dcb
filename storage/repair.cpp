// Rewriting a solutions file as a list of distinct solutions in canonical form, each with its date.
#include "repair.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>
#include <vector>

#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

constexpr qsizetype kInvalidShown = 10; // more would not fit a message box

// The date field as a record holds it: in double quotes, a quote inside it doubled, so that the
// splitting rule reads back the very text.
QString quoted(const QString& date) {
    QString text = date;
    text.replace(u'"', QLatin1String("\"\""));
    return u'"' + text + u'"';
}

} // namespace

RepairResult repair_lines(const QStringList& lines) {
    RepairResult result;
    QHash<QString, qsizetype> seen;            // code -> 1-based entry in result.codes
    std::vector<std::optional<QString>> dates; // the date of each kept record, if it has one
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        QStringList fields;
        if (const std::optional<QString> problem = line_problem(line, &fields)) {
            //: %1 is the number of the record in the file, %2 what is wrong with it, as in
            //: "has only 3 fields; a record needs 39".
            result.invalid.append(QCoreApplication::translate("StorageMessages", "Record #%1 %2.")
                                      .arg(i + 1)
                                      .arg(*problem));
            continue;
        }
        SolutionState solution = solution_from_fields(fields);
        const NormalizeReport report = normalize_orientation(solution);
        for (const std::string& message : report.messages)
            result.notes.append({RepairNote::Kind::Consistency, QString::fromStdString(message)});
        const QString code = solution_code(solution);
        if (const auto found = seen.constFind(code); found != seen.constEnd()) {
            //: %1 is the number of a record in the file, %2 the earlier record it repeats.
            const QString text =
                QCoreApplication::translate(
                    "StorageMessages", "#%1 solution already exists in saved file as #%2 solution.")
                    .arg(i + 1)
                    .arg(*found);
            result.duplicates.append(text);
            result.notes.append({RepairNote::Kind::Duplicate, text});
            // Found again without help (a record without a date is an own find too): the kept
            // record counts as the player's own find, as a save without help would make it.
            std::optional<QString>& kept = dates[std::size_t(*found - 1)];
            if (kept && !record_date(fields).endsWith(kWithHelpMark))
                kept = date_marked(*kept, false);
            continue;
        }
        result.codes.append(code);
        seen.insert(code, result.codes.size());
        dates.push_back(fields.size() >= kRecordFieldCount
                            ? std::optional<QString>(fields.at(kRecordFieldCount - 1))
                            : std::nullopt);
    }
    for (qsizetype k = 0; k < result.codes.size(); ++k) {
        const std::optional<QString>& date = dates[std::size_t(k)];
        result.records.append(date ? result.codes.at(k) + u';' + quoted(*date)
                                   : result.codes.at(k));
    }
    if (!result.invalid.isEmpty()) {
        QStringList shown = result.invalid.mid(0, kInvalidShown);
        if (const int more = static_cast<int>(result.invalid.size() - kInvalidShown); more > 0)
            shown.append(QCoreApplication::translate(
                "StorageMessages", "... and %n more invalid records.", nullptr, more));
        result.error = shown.join(QStringLiteral("\r\n"));
    }
    return result;
}

QString repair_done_text(const RepairResult& repair) {
    const int left_out = static_cast<int>(repair.invalid.size());
    if (left_out == 0)
        return QCoreApplication::translate("StorageMessages", "Saved solutions fixed.");
    if (left_out == 1)
        return QCoreApplication::translate("StorageMessages",
                                           "Saved solutions fixed. 1 damaged record was left out.");
    //: More than one record left out; one has its own text.
    return QCoreApplication::translate("StorageMessages",
                                       "Saved solutions fixed. %n damaged records were left out.",
                                       nullptr, left_out);
}

FileRepair repair_file(const QString& source, const QString& fixed) {
    FileRepair result;
    const ReadLinesResult file = read_lines(source, LongLines::Keep);
    if (!file.ok) {
        //: %1 is the file, %2 the reason it could not be read.
        result.problem = QCoreApplication::translate("StorageMessages", "Unable to read %1:\r\n%2")
                             .arg(source, file.error);
        return result;
    }
    result.read = true;
    result.repair = repair_lines(file.lines);
    QString error;
    if (!write_lines(fixed, result.repair.records, &error))
        //: %1 is the file, %2 the reason it could not be written.
        result.problem = QCoreApplication::translate("StorageMessages", "Unable to write %1:\r\n%2")
                             .arg(fixed, error);
    return result;
}

} // namespace plumbrix
