// The subcommands that read and rewrite solutions files: check, canonical and repair.
#include "file_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "storage/collection.h"
#include "storage/data_folder.h"
#include "storage/file_lock.h"
#include "storage/repair.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix::cli {

namespace {

int run_check(const QStringList& args, CommandIo& io) {
    const auto lines = read_single_file_argument(args, QStringLiteral("check"), io);
    if (!lines)
        return kExitUsage;
    bool all_solved = true;
    bool any_record = false;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (lines->at(i).isEmpty())
            continue;
        any_record = true;
        const RecordVerdict verdict = record_verdict(lines->at(i));
        io.out << (i + 1) << ' ';
        switch (verdict.condition) {
        case RecordCondition::Solved:
            io.out << "solved";
            break;
        case RecordCondition::Invalid:
            io.out << "invalid: record " << verdict.problem;
            break;
        case RecordCondition::Collision:
            io.out << "collision " << QString::fromStdString(verdict.check.debug_text);
            break;
        case RecordCondition::Duplicate:
            io.out << "duplicate " << QString::fromStdString(verdict.check.debug_text);
            break;
        case RecordCondition::Empty: // skipped above
        case RecordCondition::Incomplete:
            io.out << "incomplete";
            break;
        }
        io.out << '\n';
        all_solved = all_solved && verdict.condition == RecordCondition::Solved;
    }
    // The verdict lines above are for scripts and stay as they are; this one is for a person.
    if (!any_record)
        //: %1 is the file.
        io.out
            << QCoreApplication::translate("SolutionsTool", "%1 holds no records.").arg(args.at(0))
            << '\n';
    return all_solved ? kExitOk : kExitFindings;
}

int run_canonical(const QStringList& args, CommandIo& io) {
    const auto lines = read_single_file_argument(args, QStringLiteral("canonical"), io);
    if (!lines)
        return kExitUsage;
    // A line that is no record has no code; its zeros would pass for a board's.
    bool all_records = true;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (lines->at(i).isEmpty())
            continue;
        QStringList fields;
        if (const std::optional<QString> problem = line_problem(lines->at(i), &fields)) {
            report_invalid_record(io, args.at(0), i, *problem);
            all_records = false;
            continue;
        }
        SolutionState solution = solution_from_fields(fields);
        normalize_orientation(solution);
        io.out << solution_code(solution) << '\n';
    }
    return all_records ? kExitOk : kExitFindings;
}

int run_repair(const QStringList& args, CommandIo& io) {
    QString input;
    QString output = QStringLiteral("fixed.txt");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out") && i + 1 < args.size()) {
            output = args.at(++i);
        } else if (input.isEmpty() && !args.at(i).startsWith(u'-')) {
            input = args.at(i);
        } else {
            input.clear();
            break;
        }
    }
    if (input.isEmpty()) {
        report_error(
            io, QCoreApplication::translate("SolutionsTool",
                                            "usage: plumbrix-solutions repair FILE [--out FILE]"));
        return kExitUsage;
    }
    // Writing over the input itself: from reading to writing no running game may save into it,
    // or its save would be lost; its old content is kept in backups/ beside it.
    const bool in_place = output != QLatin1String("-") && same_file(output, input);
    DataFileLock lock(input);
    QString error;
    if (in_place && !lock.lock(&error)) {
        //: %1 is the file, %2 the reason.
        report_error(
            io,
            QCoreApplication::translate("SolutionsTool", "cannot lock %1: %2").arg(input, error));
        return kExitUsage;
    }
    const auto lines = read_input_lines(input, io);
    if (!lines)
        return kExitUsage;
    const RepairResult result = repair_lines(*lines);
    // The repaired file is the result; what standard output carries are messages about it.
    io.out_is_the_result = output == QLatin1String("-");
    // With the records on standard output the messages go to the error stream.
    QTextStream& messages = output == QLatin1String("-") ? io.err : io.out;
    for (const RepairNote& note : result.notes)
        messages << note.text << '\n';
    // Damaged records are named and left out; the sound ones are written all the same.
    for (const QString& invalid : result.invalid)
        report_error(io, QStringLiteral("%1: %2").arg(input, invalid));
    if (in_place && !back_up_data_file(input, &error)) {
        //: %1 is the file, %2 the reason.
        report_error(io,
                     QCoreApplication::translate("SolutionsTool", "cannot keep a backup of %1: %2")
                         .arg(input, error));
        return kExitUsage;
    }
    if (!write_output(output, result.records, io))
        return kExitUsage;
    messages << repair_done_text(result) << '\n';
    return result.all_sound() ? kExitOk : kExitFindings;
}

} // namespace

std::vector<Command> file_commands() {
    return {
        {QStringLiteral("check"), QStringLiteral("FILE"),
         //: The words solved, incomplete, collision and duplicate are printed as they are.
         QCoreApplication::translate(
             "SolutionsTool",
             "load every record and print solved, incomplete, collision or duplicate"),
         run_check},
        {QStringLiteral("canonical"), QStringLiteral("FILE"),
         QCoreApplication::translate("SolutionsTool",
                                     "print the canonical solution code of every record"),
         run_canonical},
        {QStringLiteral("repair"), QStringLiteral("FILE [--out FILE]"),
         QCoreApplication::translate(
             "SolutionsTool",
             "write the first record of each solution, in canonical form with its date, to FILE "
             "(default fixed.txt); exit 1 when a damaged record was left out"),
         run_repair},
    };
}

} // namespace plumbrix::cli
