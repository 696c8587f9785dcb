// The subcommand that prints challenges and checks records that complete them.
#include "challenge_commands.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include "model/challenge.h"
#include "model/daily_challenge.h"
#include "model/record_loader.h"
#include "storage/solution_record.h"

namespace plumbrix::cli {

namespace {

// The text a challenge's record carries in place of a date; --check reads the number back. It is
// part of the record, so it stays in English.
QString challenge_label(const Challenge& c) {
    return QStringLiteral("challenge %1, level %2").arg(c.number).arg(c.level);
}

// The record of a challenge: the given pieces' fields as a solution record has them, and empty
// fields for the pieces to find, which the field-splitting rule reads as slot 0 (to be placed).
QString challenge_record(const Challenge& c) {
    const QStringList full = record_fields(solution_code(c.givens));
    QStringList fields;
    for (int i = 0; i < kCodeFieldCount; ++i) {
        const int p = i % kPieceCount + 1;
        fields << (c.is_given(p) ? full.at(i) : QString());
    }
    return fields.join(u';') + QStringLiteral(";\"") + challenge_label(c) + u'"';
}

// The number N in "N", when it names a challenge of the series; 0 otherwise.
int challenge_number(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 && n <= challenge_series().size() ? n : 0;
}

QString number_list(const std::vector<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

// Why `record` does not solve challenge `c`, or an empty text when it does.
QString shortfall(const SolutionState& record, const Challenge& c) {
    if (!agrees_with_givens(record, c.givens)) {
        std::vector<int> moved;
        for (int p = 1; p <= kPieceCount; ++p) {
            SolutionState one;
            one.slot[p] = c.givens.slot[p];
            one.angle[p] = c.givens.angle[p];
            one.flipped[p] = c.givens.flipped[p];
            if (c.is_given(p) && !agrees_with_givens(record, one))
                moved.push_back(c.givens.slot[p]);
        }
        std::sort(moved.begin(), moved.end());
        //: %1 lists the slots ("2, 7"); the count chooses the form.
        return QCoreApplication::translate("SolutionsTool",
                                           "the given pieces of slot(s) %1 are not as given",
                                           nullptr, int(moved.size()))
            .arg(number_list(moved));
    }
    std::vector<int> unplaced;
    for (int p = 1; p <= kPieceCount; ++p)
        if (!is_slot(record.slot[p]))
            unplaced.push_back(p);
    if (!unplaced.empty())
        //: %1 lists the pieces ("3, 12"); the count chooses the form.
        return QCoreApplication::translate("SolutionsTool", "piece(s) %1 lie in no slot", nullptr,
                                           int(unplaced.size()))
            .arg(number_list(unplaced));
    BoardState state;
    place_solution(state, record);
    const CheckResult result = check_placed_solution(state);
    if (result.outcome != CheckOutcome::Solved)
        return QString::fromStdString(result.debug_text);
    return {};
}

int run_check(const QStringList& args, CommandIo& io) {
    const auto record = read_first_record_argument(args, QStringLiteral("challenge --check"), io);
    if (!record)
        return kExitUsage;
    const QStringList fields = record_fields(*record);
    const int number = challenge_named_by(record_date(fields));
    if (fields.size() < kRecordFieldCount || number == 0) {
        //: %1 is the file, %2 the number of the last challenge. "challenge N" is written in
        //: the record in English whatever the language.
        report_error(io, QCoreApplication::translate(
                             "SolutionsTool",
                             "the first record of %1 names no challenge: its last field should "
                             "read \"challenge N\" with N from 1 to %2")
                             .arg(args.at(0))
                             .arg(challenge_series().size()));
        return kExitUsage;
    }
    const Challenge c = challenge_series().challenge(number);
    const QString why = shortfall(solution_from_fields(fields), c);
    if (!why.isEmpty()) {
        //: %1 is the challenge's number, %2 why the record does not solve it.
        io.out << QCoreApplication::translate("SolutionsTool",
                                              "The record does not solve challenge %1: %2.")
                      .arg(QString::number(number), why)
               << '\n';
        return kExitFindings;
    }
    io.out << QCoreApplication::translate("SolutionsTool", "The record solves challenge %1.")
                  .arg(number)
           << '\n';
    return kExitOk;
}

// The challenge of the day --daily names: DATE as YYYY-MM-DD, or today's local date; 0 for a
// date that is no such date, or for more arguments.
int daily_number(const QStringList& args) {
    if (args.size() > 1)
        return 0;
    const QDate today = QDate::currentDate();
    const std::optional<CalendarDate> date =
        args.isEmpty() ? CalendarDate{today.year(), today.month(), today.day()}
                       : parse_date(args.at(0).toStdString());
    return date ? daily_challenge(*date) : 0;
}

int run_challenge(const QStringList& args, CommandIo& io) {
    if (args.size() >= 1 && args.at(0) == QLatin1String("--check"))
        return run_check(args.mid(1), io);
    const bool daily = args.size() >= 1 && args.at(0) == QLatin1String("--daily");
    const int number = daily              ? daily_number(args.mid(1))
                       : args.size() == 1 ? challenge_number(args.at(0))
                                          : 0;
    if (number == 0) {
        //: %1 is the number of the last challenge.
        report_error(io, QCoreApplication::translate(
                             "SolutionsTool", "usage: plumbrix-solutions challenge N (N from 1 "
                                              "to %1) | challenge --daily [YYYY-MM-DD] "
                                              "| challenge --check FILE")
                             .arg(challenge_series().size()));
        return kExitUsage;
    }
    const Challenge c = challenge_series().challenge(number);
    io.out << challenge_record(c) << '\n';
    if (!flush_output(io))
        return kExitUsage;
    //: %1 is the challenge's number, %2 its level of %3 levels, %4 its place among the %5
    //: challenges of that level; the count is how many pieces lie on the board from the start.
    io.err << QCoreApplication::translate("SolutionsTool",
                                          "challenge %1: level %2 of %3, %4 of %5 in its level, "
                                          "%n pieces given",
                                          nullptr, c.given_count)
                  .arg(c.number)
                  .arg(c.level)
                  .arg(kChallengeLevelCount)
                  .arg(c.number_in_level)
                  .arg(challenge_series().level_size(c.level))
           << '\n';
    return kExitOk;
}

} // namespace

int challenge_named_by(const QString& last_field) {
    static const QRegularExpression kLabel(QStringLiteral("^challenge (\\d+)(?:,|$)"));
    const QRegularExpressionMatch match = kLabel.match(last_field);
    return match.hasMatch() ? challenge_number(match.captured(1)) : 0;
}

std::vector<Command> challenge_commands() {
    return {
        {QStringLiteral("challenge"), QStringLiteral("N | --daily [DATE] | --check FILE"),
         QCoreApplication::translate(
             "SolutionsTool",
             "print challenge N as a record (empty fields for the pieces to find) "
             "and its level; --daily prints the day's challenge of DATE (YYYY-MM-DD, "
             "default today's local date) the same way; --check tells whether the "
             "first record of FILE solves the challenge its last field names; exit 1 "
             "when it does not"),
         run_challenge},
    };
}

} // namespace plumbrix::cli
