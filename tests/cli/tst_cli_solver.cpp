// Tests of the solver commands of plumbrix-solutions (solve, stats, complete, hint), run as a
// process.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "model/plain_record.h"
#include "model/record_loader.h"
#include "storage/test_support.h"
#include "storage/text_file.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// An empty string in `lines` becomes a blank line, which the tests use to see how the commands
// treat one.
bool write_records(const QString& path, const QStringList& lines) {
    return write_bytes(path, lines_bytes(lines));
}

// Puts the solution on a fresh board and asks the model's own check, so a test doesn't have to
// take the tool's word that a board is solved.
bool is_solved(const SolutionState& solution) {
    BoardState state;
    place_solution(state, solution);
    return check_placed_solution(state).outcome == CheckOutcome::Solved;
}

// Checks the shape only: date, three spaces, time, as in "2026-01-01   10:00". It would also
// accept a month 99.
const QRegularExpression kDate(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d   \\d\\d:\\d\\d$"));

} // namespace

// The tests compare the tool's output with the model and storage code linked into this program, so
// known boards are built here and written to files for the tool to read.
class TestCliSolver : public QObject {
    Q_OBJECT

  private slots:
    void solveWritesEverySolution();
    void solveToStandardOutput();
    void statsCountsARecordFile();
    void plainReaderAgreesWithSplitter_data();
    void plainReaderAgreesWithSplitter();
    void complete_data();
    void complete();
    void hint_data();
    void hint();
    void badArguments_data();
    void badArguments();
};

// Solves to a file, then feeds that file to stats, so the two commands check each other's counts.
void TestCliSolver::solveWritesEverySolution() {
    QTemporaryDir dir;
    const QString path = dir.filePath("all.txt");
    const Run run = run_tool({"solve", "--out", path});
    QCOMPARE(run.exit_code, 0);
    // With --out the counts go to standard output, as the records have their own file. The two
    // numbers fit together: 1797 times 4 is 7188.
    QCOMPARE(run.out, QStringLiteral("solutions: 7188\nup to the board's symmetries: 1797\n"));

    const QByteArray bytes = read_bytes(path);
    // The last record needs its line end too, in the two-character form.
    QVERIFY(bytes.endsWith("\r\n"));
    const ReadLinesResult read = read_lines(path);
    QVERIFY(read.ok);
    QCOMPARE(read.lines.size(), 7188);
    for (const QString& line : read.lines) {
        const QStringList fields = record_fields(line);
        QCOMPARE(fields.size(), kRecordFieldCount);
        // Field 39, counted from 0, is the last one and holds the date. The earlier fields carry
        // the board.
        QVERIFY2(kDate.match(fields.at(39)).hasMatch(), qPrintable(line));
    }
    // The search below compares whole lines, date included. The time of the run isn't known here,
    // so the known solution is given the date of the first record, which it is expected to share.
    const QString date = record_date(record_fields(read.lines.at(0)));
    QVERIFY(read.lines.contains(solution_record(solved(), date)));

    // The file is a collection the player could have: every record distinct and valid.
    const Run stats = run_tool({"stats", path});
    QCOMPARE(stats.exit_code, 0);
    QCOMPARE(stats.out, QStringLiteral("distinct solutions: 7188\nduplicate records: 0\n"
                                       "invalid records: 0\nsolutions still lacking: 0\n"
                                       "7188 of 7188 solutions found \u00b7 1797 of 1797 up to "
                                       "symmetry\n"));
}

// Without --out the records take standard output and the counts move to the error output, so a
// redirected file holds records alone.
void TestCliSolver::solveToStandardOutput() {
    const Run run = run_tool({"solve"});
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out.count('\n'), 7188);
    QCOMPARE(run.err, QStringLiteral("solutions: 7188\nup to the board's symmetries: 1797\n"));
}

// Of the six lines, the first is the one distinct solution and the third its duplicate, since
// pieces 12 and 13 are interchangeable. The fourth, fifth and sixth are invalid, and the blank
// second line counts as nothing. That leaves 7188 - 1 = 7187 solutions lacking.
void TestCliSolver::statsCountsARecordFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    SolutionState collision = solved();
    // Piece 8 is mirrored in the known solution; turning it back gives a readable record whose
    // board is wrong.
    collision.flipped[8] = false;
    SolutionState unreadable_angle = solved_with_12_13_exchanged();
    unreadable_angle.angle[5] += 30; // no turn of the rules
    QVERIFY(write_records(path, {solution_record(solved(), kSolvedDate), "",
                                 solution_record(solved_with_12_13_exchanged(), kSolvedDate),
                                 solution_record(collision, kSolvedDate), "5;7",
                                 solution_record(unreadable_angle, "date unknown")}));
    const Run run = run_tool({"stats", path});
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("distinct solutions: 1\nduplicate records: 1\n"
                                     "invalid records: 3\nsolutions still lacking: 7187\n"
                                     "1 of 7188 solutions found \u00b7 1 of 1797 up to "
                                     "symmetry\n"));
    // The records not of the rules' form are named with their line numbers.
    QCOMPARE(run.err.count('\n'), 2);
    QVERIFY2(run.err.contains(": Record #5 has only 2 fields"), qPrintable(run.err));
    QVERIFY2(run.err.contains(": Record #6 turns piece 5 by "), qPrintable(run.err));
}

// A collection's progress is read with a quick reader of the plain form, falling back to the
// splitter for any other line: where the quick reader answers, it must read what the splitter
// reads.
void TestCliSolver::plainReaderAgreesWithSplitter_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("plain"); // the quick reader takes the line
    // The code is the 39 board fields without the date. The rows below replace one or two of them
    // with section(), which counts fields from 0.
    const QString code = solution_code(solved());
    QTest::newRow("record") << solution_record(solved(), kSolvedDate) << true;
    QTest::newRow("code alone") << code << true;
    QTest::newRow("trailing separator") << code + ";" << true;
    // An explicit plus and a leading zero are still plain numbers, and so is a negative slot:
    // reading a line says nothing about whether its board makes sense.
    QTest::newRow("signs and zeros") << "+07;-3;" + code.section(';', 2) << true;
    // The first number is far beyond 32 bits, the second one below the smallest 32-bit value. The
    // quick reader takes such a line and has to arrive at the same result as the splitter.
    QTest::newRow("out of range") << "99999999999;-2147483649;" + code.section(';', 2) << true;
    // Replaces fields 13 and 14, the turns of pieces 1 and 2, with values close to the 32-bit
    // limits. 2147483520 is 5965232 times 360, a whole number of turns, while -2147483400 plus
    // that same amount leaves 120.
    QTest::newRow("many whole turns")
        << code.section(';', 0, 12) + ";2147483520;-2147483400;" + code.section(';', 15) << true;
    // Replaces field 38, the flip of piece 13, with a number that is neither 0 nor the -1 of a
    // mirrored piece.
    QTest::newRow("flip as 5") << code.section(';', 0, 37) + ";5" << true;
    // From here on the quick reader must decline, so that the splitter decides. This row puts a
    // blank after the fifth number.
    QTest::newRow("blank") << code.section(';', 0, 4) + " ;" + code.section(';', 5) << false;
    QTest::newRow("quoted field") << "\"10\";" + code.section(';', 1) << false;
    QTest::newRow("empty field") << ";" + code.section(';', 1) << false;
    // One field short of the code.
    QTest::newRow("38 fields") << code.section(';', 0, 37) << false;
    QTest::newRow("sign alone") << "-;" + code.section(';', 1) << false;
    QTest::newRow("text after a number") << "10x;" + code.section(';', 1) << false;
}

void TestCliSolver::plainReaderAgreesWithSplitter() {
    QFETCH(QString, line);
    QFETCH(bool, plain);
    // The view points into `line` without copying it, so `line` has to stay alive and unchanged
    // while it is read.
    const auto quick =
        read_plain_record(std::u16string_view(QStringView(line).utf16(), size_t(line.size())));
    // Declining is part of the contract: an answer for a line marked as not plain fails just as a
    // missing answer does.
    QCOMPARE(quick.has_value(), plain);
    if (quick) {
        // Both readers get the same text, and their solutions must be equal even when the values
        // are out of range.
        QVERIFY(*quick == solution_from_fields(record_fields(line)));
        const QByteArray bytes = line.toUtf8();
        // The reader also takes bytes, and that form must give the same answer as the UTF-16 one.
        QVERIFY(read_plain_record(std::string_view(bytes.constData(), size_t(bytes.size()))) ==
                quick);
    }
}

void TestCliSolver::complete_data() {
    QTest::addColumn<QList<int>>("kept"); // pieces left on the board of the known solution
    QTest::addColumn<bool>("collide");    // piece 1 moved next to piece 2's slot
    QTest::addColumn<int>("exitCode");
    QTest::newRow("two pieces given") << QList<int>{1, 2} << false << 0;
    QTest::newRow("empty board") << QList<int>{} << false << 0;
    QTest::newRow("full board") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << false
                                << 0;
    QTest::newRow("collision") << QList<int>{1, 2} << true << 1;
}

// Takes pieces off the known solution, lets the tool fill the board again, and checks that the
// result is solved with the kept pieces where they were.
void TestCliSolver::complete() {
    QFETCH(QList<int>, kept);
    QFETCH(bool, collide);
    QFETCH(int, exitCode);
    SolutionState partial = solved();
    for (int p = 1; p <= kPieceCount; ++p) {
        if (!kept.contains(p)) {
            // Slot 0 means the piece is not on the board. Its turn is cleared as well, but its
            // flip is left as it was.
            partial.slot[p] = 0;
            partial.angle[p] = 0;
        }
    }
    if (collide)
        partial.slot[1] = 12; // next to piece 2 in slot 13, whose corner 5 carries a spike
    QTemporaryDir dir;
    const QString path = dir.filePath("partial.txt");
    // The tool must pass over the blank line and use the first record after it. The solved record
    // at the end is a trap: in the collision row, reading it would give exit code 0 instead of 1.
    QVERIFY(write_records(path, {"", solution_record(partial, "date unknown"),
                                 solution_record(solved(), kSolvedDate)}));
    const Run run = run_tool({"complete", path});
    QCOMPARE(run.exit_code, exitCode);
    if (exitCode != 0) {
        QCOMPARE(run.out, QStringLiteral("No solution completes the first record.\n"));
        return;
    }
    const QStringList fields = record_fields(run.out.trimmed());
    QCOMPARE(fields.size(), kRecordFieldCount);
    // The partial record said "date unknown", so the completed one must have been given a date of
    // its own.
    QVERIFY(kDate.match(fields.at(39)).hasMatch());
    const SolutionState full = solution_from_fields(fields);
    QVERIFY(is_solved(full));
    // Nothing is compared here for the empty board; that row rests on the is_solved() check above.
    for (int p : kept) {
        QCOMPARE(full.slot[p], partial.slot[p]);
        QCOMPARE(full.angle[p], partial.angle[p]);
    }
}

void TestCliSolver::hint_data() {
    QTest::addColumn<QString>("record"); // "challenge N", or pieces of the known solution
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the whole output, or its start when it ends in "..."
    // Challenge 42 leaves slots 7, 9, 10 and 12 empty and pieces 3, 6, 7 and 9 over, so the move
    // named here is one of those pieces going into one of those slots.
    QTest::newRow("one piece fits") << "challenge 42" << 0
                                    << "piece 9 slot 7 turn 120\n"
                                       "Slot 7: corners 2, 5 and 6 are taken, corner 1 can get its "
                                       "spike only from here; of the pieces left only piece 9, "
                                       "turned 120\u00b0, fits.\n";
    // Here piece 2 is ruled out first, by following the moves it would force until a slot has no
    // piece left. Only then is piece 8 the single choice.
    QTest::newRow("mirrored, after a chain")
        << "challenge 3355" << 0
        << "piece 8 slot 3 turn 180 mirrored\n"
           "If piece 2 turned 60\u00b0 went in slot 3, slot 1 would have to take piece 1, slot 5 "
           "would have to take piece 8, and then slot 6 would have no piece that fits.\n"
           "Slot 3: of the pieces left only piece 8, turned 180\u00b0 and mirrored, fits.\n";
    // When no rule gives a reason, the hint falls back on the completion itself and says so.
    QTest::newRow("beyond the rules") << "challenge 7104" << 0
                                      << "piece 5 slot 2 turn 180\n"
                                         "The one completion puts piece 5 in slot 2.\n";
    // The dots mark a beginning only, so the test doesn't fix which piece is to be taken off.
    QTest::newRow("collision") << "collision" << 1
                               << "Two spikes meet at corner 3 of slot 12.\nTake off piece ...";
    QTest::newRow("full board") << "full" << 0 << "The board is complete.\n";
}

// The move on the first line as a script reads it, then one sentence a line; a board that
// cannot be completed says why and exits 1.
void TestCliSolver::hint() {
    QFETCH(QString, record);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QString line;
    if (record.startsWith("challenge ")) {
        // "challenge " is 10 characters long, so mid(10) leaves the number: "challenge 42" gives
        // "42".
        line = run_tool({"challenge", record.mid(10)}).out.trimmed();
    } else {
        // The known solution is a full board, so the "full" row needs no further change.
        SolutionState board = solved();
        if (record == "collision") {
            // Only pieces 1 and 2 stay on the board, so the collision reported can only be between
            // them.
            for (int p = 3; p <= kPieceCount; ++p)
                board.slot[p] = 0;
            board.slot[1] = 12; // next to piece 2 in slot 13, whose corner 5 carries a spike
        }
        line = solution_record(board, "date unknown");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("board.txt");
    // The second record is complete. If hint read it instead of the first, it would answer that
    // the board is complete.
    QVERIFY(write_records(path, {line, solution_record(solved(), kSolvedDate)}));
    const Run run = run_tool({"hint", path});
    QCOMPARE(run.exit_code, exitCode);
    // chopped(3) takes the three dots off before the beginnings are compared.
    if (out.endsWith("..."))
        QVERIFY2(run.out.startsWith(out.chopped(3)), qPrintable(run.out));
    else
        QCOMPARE(run.out, out);
}

void TestCliSolver::badArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    // A file name without --out is refused rather than taken as the output file.
    QTest::newRow("solve with a stray word") << QStringList{"solve", "all.txt"} << "usage:";
    QTest::newRow("solve --out without a file") << QStringList{"solve", "--out"} << "usage:";
    QTest::newRow("stats without a file") << QStringList{"stats"} << "usage:";
    QTest::newRow("stats of a missing file")
        << QStringList{"stats", "/nonexistent/Player.txt"} << "cannot read";
    QTest::newRow("complete of a missing file")
        << QStringList{"complete", "/nonexistent/Player.txt"} << "cannot read";
    QTest::newRow("hint without a file") << QStringList{"hint"} << "usage:";
    QTest::newRow("hint of a missing file")
        << QStringList{"hint", "/nonexistent/Player.txt"} << "cannot read";
}

void TestCliSolver::badArguments() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const Run run = run_tool(args);
    // Exit code 2 is for wrong arguments and unreadable files, which keeps them apart from the 1
    // that complete and hint return for a board that can't be completed.
    QCOMPARE(run.exit_code, 2);
    QVERIFY2(run.err.startsWith("plumbrix-solutions: " + error), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliSolver)
#include "tst_cli_solver.moc"
