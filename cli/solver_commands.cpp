// The subcommands built on the solver: solve, stats, complete and hint.
#include "solver_commands.h"

#include "challenge_commands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <optional>
#include <set>

#include "model/explained_hint.h"
#include "model/progress.h"
#include "model/record_loader.h"
#include "model/solver.h"
#include "storage/hint_text.h"
#include "storage/progress_text.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix::cli {

namespace {

// The solved-time text the game stores with a solution: "YYYY-MM-DD   hh:mm", local time.
QString date_now() {
    return solve_date_text(QDateTime::currentDateTime());
}

// Places the record on a board of its own and runs the full check. A record with pieces still in
// the tray, two pieces in one slot or colliding spikes gives another outcome, so it counts as
// unsolved.
bool is_solved(const SolutionState& solution) {
    BoardState state;
    place_solution(state, solution);
    return check_placed_solution(state).outcome == CheckOutcome::Solved;
}

int run_solve(const QStringList& args, CommandIo& io) {
    QString output;
    // The option is accepted only as the first of exactly two arguments; a lone --out or anything
    // extra falls through to the usage error.
    if (args.size() == 2 && args.at(0) == QLatin1String("--out")) {
        output = args.at(1);
    } else if (!args.isEmpty()) {
        report_error(io, QCoreApplication::translate(
                             "SolutionsTool", "usage: plumbrix-solutions solve [--out FILE]"));
        return kExitUsage;
    }
    const std::vector<SolutionState> solutions = enumerate_solutions();
    const int classes = count_symmetry_classes(solutions);
    // Taken once, before the loop, so that all records of one run carry the same time even if the
    // minute changes meanwhile.
    const QString date = date_now();
    QStringList records;
    records.reserve(qsizetype(solutions.size()));
    for (const SolutionState& solution : solutions)
        records << solution_record(solution, date);

    // Without a file the records are the output and the counts go to the error stream.
    QTextStream* summary = &io.out;
    if (output.isEmpty()) {
        for (const QString& record : records)
            io.out << record << '\n';
        // A failed flush ends the command before the summary, so no counts are printed for records
        // that did not get out.
        if (!flush_output(io))
            return kExitUsage;
        summary = &io.err;
    } else {
        if (!write_output(output, records, io))
            return kExitUsage;
        io.out_is_the_result = false; // the file is; the counts are a message about it
    }
    //: The summary of solve: how many solutions there are (%1), and how many classes up to the
    //: board's symmetries (%2).
    *summary << QCoreApplication::translate("SolutionsTool",
                                            "solutions: %1\nup to the board's symmetries: %2")
                    .arg(qsizetype(solutions.size()))
                    .arg(classes)
             << '\n';
    return kExitOk;
}

int run_stats(const QStringList& args, CommandIo& io) {
    const auto lines = read_single_file_argument(args, QStringLiteral("stats"), io);
    if (!lines)
        return kExitUsage;
    // Holds the keys of both groups together, while the two vectors keep a key for every solved
    // record, repeats included. Three solved records of which two share a key give two distinct
    // solutions and one duplicate.
    std::set<SolutionKey> held;
    std::vector<SolutionKey> own;
    std::vector<SolutionKey> with_help;
    int duplicates = 0;
    int invalid = 0;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        // Blank lines count neither as records nor as invalid, but the index still advances over
        // them, so a reported position refers to the whole file.
        if (line.isEmpty())
            continue;
        QStringList fields;
        if (const std::optional<QString> problem = line_problem(line, &fields)) {
            report_invalid_record(io, args.at(0), i, *problem);
            ++invalid;
            continue;
        }
        const SolutionState solution = solution_from_fields(fields);
        // A line can be well formed and still not solve the board; it joins the invalid count and
        // never reaches the key sets.
        if (!is_solved(solution)) {
            ++invalid;
            continue;
        }
        const SolutionKey key = canonical_key(solution);
        (found_with_help(line) ? with_help : own).push_back(key);
        // The insertion fails when the key is already held, also when the earlier record belongs
        // to the other group.
        if (!held.insert(key).second)
            ++duplicates;
    }
    const Progress progress = collection_progress(own, with_help);
    // The text arrives through a variable, which the translation tools cannot extract, so each
    // caller marks its literal with QT_TRANSLATE_NOOP. The number is filled in after the lookup.
    const auto line = [](const char* text, qsizetype count) {
        return QCoreApplication::translate("SolutionsTool", text).arg(count) + u'\n';
    };
    io.out << line(QT_TRANSLATE_NOOP("SolutionsTool", "distinct solutions: %1"),
                   qsizetype(held.size()));
    if (progress.solutions_helped > 0) // files from before hints were marked have none
        io.out << line(QT_TRANSLATE_NOOP("SolutionsTool", "of them found only with help: %1"),
                       progress.solutions_helped);
    io.out << line(QT_TRANSLATE_NOOP("SolutionsTool", "duplicate records: %1"), duplicates)
           << line(QT_TRANSLATE_NOOP("SolutionsTool", "invalid records: %1"), invalid)
           << line(QT_TRANSLATE_NOOP("SolutionsTool", "solutions still lacking: %1"),
                   progress.solutions_total - progress.solutions_found - progress.solutions_helped)
           << progress_text(progress) << '\n';
    // Duplicates and invalid records do not change the exit code here, unlike the findings of
    // complete and hint.
    return kExitOk;
}

int run_complete(const QStringList& args, CommandIo& io) {
    const auto line = read_first_record_argument(args, QStringLiteral("complete"), io);
    if (!line)
        return kExitUsage;
    const QStringList fields = record_fields(*line);
    const std::optional<SolutionState> full = complete_solution(solution_from_fields(fields));
    if (!full) {
        io.out << QCoreApplication::translate("SolutionsTool",
                                              "No solution completes the first record.")
               << '\n';
        return kExitFindings;
    }
    SolutionState record = *full;
    // Brings the completed board to its canonical form before it is written: pieces 12 and 13 are
    // interchangeable, so a completion with 12 in slot 9 and 13 in slot 4 is printed with 12 in 4
    // and 13 in 9.
    normalize_orientation(record);
    // A challenge's record keeps the field that names it, so that challenge --check finds the
    // challenge the completed board solves; any other record gets the time it was completed.
    const QString name = record_date(fields);
    // Zero means that the field names no challenge.
    const bool challenge = challenge_named_by(name) != 0;
    io.out << solution_record(record, challenge ? name : date_now()) << '\n';
    return kExitOk;
}

// Fills the board piece by piece instead of calling place_solution, where the later of two pieces
// naming one slot would simply own it. Here such a record ends the command before a hint is
// sought.
int run_hint(const QStringList& args, CommandIo& io) {
    const auto line = read_first_record_argument(args, QStringLiteral("hint"), io);
    if (!line)
        return kExitUsage;
    const SolutionState laid = solution_from_fields(record_fields(*line));
    BoardState state;
    // Must come before the loop, which writes only pieces that have a slot and reads a zero in
    // slot_content as an empty slot.
    reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = laid.slot[p];
        // Slot 0 and numbers off the board leave the piece as the reset put it; its recorded angle
        // and flip are not taken over either.
        if (!is_slot(s))
            continue;
        // With pieces 3 and 7 both in slot 5, the conflict shows at p = 7, where the slot already
        // holds 3, so the lower piece is named first.
        if (state.slot_content[s] != 0) {
            io.out << QCoreApplication::translate("SolutionsTool",
                                                  "Pieces %1 and %2 both lie in slot %3.")
                          .arg(state.slot_content[s])
                          .arg(p)
                          .arg(s)
                   << '\n';
            return kExitFindings;
        }
        // The slot's piece and the piece's slot mirror each other and have to be set together.
        state.slot_content[s] = p;
        state.piece_slot_address[p] = s;
        state.piece_angle[p] = laid.angle[p];
        state.piece_is_flipped[p] = laid.flipped[p];
    }
    const ExplainedHint hint = explain_hint(state, {});
    // A blocked or solved board has no move to give, so its output consists of the sentences
    // alone.
    if (hint.kind != ExplainedHint::Kind::Blocked && hint.kind != ExplainedHint::Kind::Solved) {
        // The move in the record's own terms, not translated, so that scripts can read it.
        io.out << QStringLiteral("piece %1 slot %2 turn %3")
                      .arg(hint.move.piece)
                      .arg(hint.move.slot)
                      .arg(hint.move.angle);
        // The word is added only for a mirrored piece, so a script must accept the line with and
        // without it, as in "piece 4 slot 9 turn 120".
        if (hint.move.flipped)
            io.out << QStringLiteral(" mirrored");
        io.out << '\n';
    }
    for (const QString& sentence : hint_sentences(hint, state))
        io.out << sentence << '\n';
    // An already solved board is a success; only a blocked one counts as a finding.
    return hint.kind == ExplainedHint::Kind::Blocked ? kExitFindings : kExitOk;
}

} // namespace

// The descriptions are translated during the call, so a translator has to be installed before it
// to take effect.
std::vector<Command> solver_commands() {
    return {
        {QStringLiteral("solve"), QStringLiteral("[--out FILE]"),
         QCoreApplication::translate("SolutionsTool",
                                     "write every solution as a record (to standard output "
                                     "without --out) and print how many there are"),
         run_solve},
        {QStringLiteral("stats"), QStringLiteral("FILE"),
         QCoreApplication::translate("SolutionsTool",
                                     "count distinct, duplicate and invalid records, solutions "
                                     "still lacking, and the solutions and classes up to "
                                     "symmetry found"),
         run_stats},
        {QStringLiteral("complete"), QStringLiteral("FILE"),
         QCoreApplication::translate("SolutionsTool",
                                     "print a solution that extends the first record (pieces "
                                     "in slot 0 still to place); exit 1 when none does"),
         run_complete},
        {QStringLiteral("hint"), QStringLiteral("FILE"),
         QCoreApplication::translate("SolutionsTool",
                                     "explain the next move for the first record (pieces in "
                                     "slot 0 still to place); exit 1 when it cannot be completed"),
         run_hint},
    };
}

} // namespace plumbrix::cli
