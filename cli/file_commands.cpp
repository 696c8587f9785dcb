// The subcommands that read and rewrite solutions files: check, canonical and repair.
#include "file_commands.h"

#include "model/record_loader.h"
#include "storage/repair.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix::cli {

namespace {

// The verdict of one record, as the loader's last board check leaves it.
QString verdict(const QString& line, bool* solved) {
    BoardState state;
    place_solution(state, solution_from_fields(record_fields(line)));
    const CheckResult result = check_placed_solution(state);
    *solved = result.outcome == CheckOutcome::Solved;
    switch (result.outcome) {
    case CheckOutcome::Solved:
        return QStringLiteral("solved");
    case CheckOutcome::Collision:
        return QStringLiteral("collision ") + QString::fromStdString(result.debug_text);
    case CheckOutcome::Duplicate:
        return QStringLiteral("duplicate ") + QString::fromStdString(result.debug_text);
    case CheckOutcome::Incomplete:
    case CheckOutcome::Skipped: // every piece in the tray
        break;
    }
    return QStringLiteral("incomplete");
}

int run_check(const QStringList& args, CommandIo& io) {
    const auto lines = read_single_file_argument(args, QStringLiteral("check"), io);
    if (!lines)
        return kExitUsage;
    bool all_solved = true;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if (lines->at(i).isEmpty())
            continue;
        bool solved = false;
        io.out << (i + 1) << ' ' << verdict(lines->at(i), &solved) << '\n';
        all_solved = all_solved && solved;
    }
    return all_solved ? kExitOk : kExitFindings;
}

int run_canonical(const QStringList& args, CommandIo& io) {
    const auto lines = read_single_file_argument(args, QStringLiteral("canonical"), io);
    if (!lines)
        return kExitUsage;
    for (const QString& line : *lines) {
        if (line.isEmpty())
            continue;
        SolutionState solution = solution_from_fields(record_fields(line));
        normalize_orientation(solution);
        io.out << solution_code(solution) << '\n';
    }
    return kExitOk;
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
        report_error(io, QStringLiteral("usage: plumbrix-solutions repair FILE [--out FILE]"));
        return kExitUsage;
    }
    const auto lines = read_input_lines(input, io);
    if (!lines)
        return kExitUsage;
    const RepairResult result = repair_lines(*lines);
    if (!result.ok) {
        report_error(io, QStringLiteral("%1: %2").arg(input, result.error));
        return kExitFindings;
    }
    for (const QString& message : result.duplicates)
        io.out << message << '\n';
    QString error;
    if (!write_lines(output, result.codes, &error)) {
        report_error(io, QStringLiteral("cannot write %1: %2").arg(output, error));
        return kExitUsage;
    }
    io.out << "Saved solutions fixed.\n";
    return kExitOk;
}

} // namespace

std::vector<Command> file_commands() {
    return {
        {QStringLiteral("check"), QStringLiteral("FILE"),
         QStringLiteral("load every record and print solved, incomplete, collision or duplicate"),
         run_check},
        {QStringLiteral("canonical"), QStringLiteral("FILE"),
         QStringLiteral("print the canonical solution code of every record"), run_canonical},
        {QStringLiteral("repair"), QStringLiteral("FILE [--out FILE]"),
         QStringLiteral("write the distinct canonical codes to FILE (default fixed.txt)"),
         run_repair},
    };
}

} // namespace plumbrix::cli
