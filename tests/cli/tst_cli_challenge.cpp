// Tests of plumbrix-solutions challenge: the fixed records it prints and its verdicts on records.
#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include "cli_run.h"
#include "storage/solution_record.h"
#include "storage/test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// The record of a challenge as the program prints it, without its line end.
QString challenge_line(int number) {
    // An empty string stands for a failed run, so callers see a missing record rather than an exit
    // code. The summary the tool writes to its error output is dropped here.
    const Run run = run_tool({"challenge", QString::number(number)});
    return run.exit_code == 0 ? run.out.trimmed() : QString();
}

// `line` with its last field (the challenge's name) replaced by `label`.
QString relabelled(const QString& line, const QString& label) {
    // Cuts at the first quote, which works because the fields before the name are bare numbers or
    // empty. The quotes are put back around `label`, so pass it without them.
    return line.left(line.indexOf(u'"')) + u'"' + label + u'"';
}

// The first record `complete` prints for the record `line`.
QString completed(const QString& line, const QString& folder) {
    // The file name is fixed, so a second call with the same folder writes to the same path. The
    // result is empty both when the file can't be written and when the tool exits with an error.
    const QString path = folder + "/partial.txt";
    if (!write_bytes(path, lines_bytes({line})))
        return {};
    const Run run = run_tool({"complete", path});
    return run.exit_code == 0 ? run.out.trimmed() : QString();
}

// Writes `line` as a one-record file and returns the whole run, since callers compare the exit
// code as well as the verdict.
Run check(const QString& line, const QString& folder) {
    const QString path = folder + "/check.txt";
    if (!write_bytes(path, lines_bytes({line})))
        return {};
    return run_tool({"challenge", "--check", path});
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, and its column names must match the QFETCH names there.
class TestCliChallenge : public QObject {
    Q_OBJECT

  private slots:
    void printsTheSameRecordOnEveryMachine_data();
    void printsTheSameRecordOnEveryMachine();
    void completedChallengeIsSolved();
    void readmeWorkflow_data();
    void readmeWorkflow();
    void checkFindsWhatIsWrong();
    void dailyPrintsTheDaysChallenge();
    void badArguments_data();
    void badArguments();
};

void TestCliChallenge::printsTheSameRecordOnEveryMachine_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("summary");
    // Players count on these: a change to how the series is made renumbers every challenge.
    QTest::newRow("first")
        << 1
        << ";4;10;3;12;;;13;;5;6;7;;;60;240;60;0;;;300;;0;60;240;;;0;0;0;0;;;0;;0;0;0;;"
           "\"challenge 1, level 1\""
        << "challenge 1: level 1 of 4, 1 of 2017 in its level, 8 pieces given\n";
    // The first 13 fields hold the slots of pieces 1 to 13, then come 13 turns, 13 flips and the
    // name. Here pieces 3, 6, 7 and 9 have empty slot fields, which leaves the 9 given pieces of
    // the summary.
    QTest::newRow("42")
        << 42
        << "1;4;;11;13;;;5;;2;3;6;8;0;0;;60;0;;;240;;120;0;60;60;0;0;;0;0;;;-1;;0;0;0;0;"
           "\"challenge 42, level 1\""
        << "challenge 42: level 1 of 4, 35 of 2017 in its level, 9 pieces given\n";
    // Only pieces 3 and 9 are given, in slots 10 and 8; their turns, 240 and 120, stand 13 fields
    // further on. As the last number, 7188 is also the last of its level, 838 of 838.
    QTest::newRow("last")
        << 7188 << ";;10;;;;;;8;;;;;;;240;;;;;;120;;;;;;;0;;;;;;0;;;;;\"challenge 7188, level 4\""
        << "challenge 7188: level 4 of 4, 838 of 838 in its level, 2 pieces given\n";
}

void TestCliChallenge::printsTheSameRecordOnEveryMachine() {
    QFETCH(int, number);
    QFETCH(QString, record);
    QFETCH(QString, summary);
    const Run run = run_tool({"challenge", QString::number(number)});
    QCOMPARE(run.exit_code, 0);
    // The record goes to standard output and the summary to the error output, so redirecting the
    // former yields a file with nothing but the record.
    QCOMPARE(run.out, record + '\n');
    QCOMPARE(run.err, summary);
    // Counts the fields of the expected text, so a slip in the table above shows up here too.
    QCOMPARE(record_fields(record).size(), kRecordFieldCount);
}

void TestCliChallenge::completedChallengeIsSolved() {
    QTemporaryDir dir;
    const QString challenge = challenge_line(42);
    const QString solution = completed(challenge, dir.path());
    QVERIFY(!solution.isEmpty());
    // This label has the level in it, as the tool prints it; checkFindsWhatIsWrong() uses the
    // short form, "challenge 7188". The check has to understand both.
    const Run run = check(relabelled(solution, "challenge 42, level 1"), dir.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("The record solves challenge 42.\n"));
}

void TestCliChallenge::readmeWorkflow_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("level 1") << 7;
    QTest::newRow("level 4, the fewest pieces given") << 7188;
}

// The workflow the README shows, with the files as the shell's redirections make them: the
// completed record keeps the challenge's name, so the check finds the challenge it solves.
void TestCliChallenge::readmeWorkflow() {
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString c_txt = dir.filePath("c.txt");
    const QString f_txt = dir.filePath("f.txt");
    // The tool runs inside the temporary folder, so the bare names c.txt and f.txt in the later
    // steps refer to the files made here. Each step reads what the one before it wrote, so the
    // order matters.
    QCOMPARE(run_tool({"challenge", QString::number(number)}, dir.path(), c_txt).exit_code, 0);
    QCOMPARE(run_tool({"complete", "c.txt"}, dir.path(), f_txt).exit_code, 0);
    const Run run = run_tool({"challenge", "--check", "f.txt"}, dir.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("The record solves challenge %1.\n").arg(number));
    QCOMPARE(run.err, QString());
}

void TestCliChallenge::checkFindsWhatIsWrong() {
    QTemporaryDir dir;
    // With just two pieces given, this challenge leaves plenty of free pieces to trade below.
    const QString challenge = challenge_line(7188);
    const QString solution = relabelled(completed(challenge, dir.path()), "challenge 7188");

    // Two pieces to find trade slots: the givens stay, but the board is no solution.
    QStringList fields = record_fields(solution);
    const QStringList given = record_fields(challenge);
    QStringList free;
    // Pieces 12 and 13 are left out because trading two pieces of one kind could give a valid
    // solution again. For challenge 7188 the list starts with 1, 2, 4, since piece 3 is given.
    for (int p = 1; p <= 11; ++p) // pieces of different kinds (12 and 13 are one kind)
        if (given.at(p - 1).isEmpty())
            free << QString::number(p);
    QVERIFY(free.size() >= 2);
    // Field p - 1 holds the slot of piece p, so pieces 1 and 2 trade fields 0 and 1. Their turns
    // and flips stay as they were, which is why the pieces no longer fit.
    fields.swapItemsAt(free.at(0).toInt() - 1, free.at(1).toInt() - 1);
    // The name field is left off and written anew, because splitting the record takes away its
    // quotes.
    const QString swapped = fields.mid(0, kCodeFieldCount).join(';') + ";\"challenge 7188\"";

    struct Case {
        const char* name;
        QString record;
        QString verdict;
    };
    // The three cases fail for different reasons: pieces missing, givens not respected, and a full
    // board with a collision. The last two verdicts are only beginnings, so the test doesn't
    // depend on which slots or corner are named.
    const Case cases[] = {
        {"the challenge itself", relabelled(challenge, "challenge 7188"),
         "The record does not solve challenge 7188: pieces 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13 "
         "lie in no slot.\n"},
        {"the solution of another challenge", relabelled(solution, "challenge 42"),
         "The record does not solve challenge 42: the given pieces of slots "},
        {"two pieces traded", swapped, "The record does not solve challenge 7188: collision at "},
    };
    for (const Case& k : cases) {
        const Run run = check(k.record, dir.path());
        // Exit code 1 means the record was read but doesn't solve the challenge; badArguments()
        // expects 2 for input the tool can't use.
        QVERIFY2(run.exit_code == 1, k.name);
        QVERIFY2(run.out.startsWith(k.verdict), qPrintable(run.out));
    }
}

// --daily prints the day's challenge as "challenge N" prints it, on both of its outputs; without
// a date, today's local date.
void TestCliChallenge::dailyPrintsTheDaysChallenge() {
    // The fixed pairs pin the order of the daily series, and the last one covers a leap day.
    const struct {
        const char* date;
        int number;
    } days[] = {{"2026-12-16", 2475}, {"2026-12-20", 6077}, {"2024-02-29", 3506}};
    for (const auto& day : days) {
        const Run daily = run_tool({"challenge", "--daily", day.date});
        const Run plain = run_tool({"challenge", QString::number(day.number)});
        QCOMPARE(daily.exit_code, 0);
        QCOMPARE(daily.out, plain.out);
        QCOMPARE(daily.err, plain.err);
    }
    // Midnight may pass while the tool runs. Taking the date before and after lets the output
    // match either day, so the test doesn't fail by chance.
    const QString before = QDate::currentDate().toString(Qt::ISODate);
    const Run today = run_tool({"challenge", "--daily"});
    const QString after = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(today.exit_code, 0);
    QVERIFY(today.out == run_tool({"challenge", "--daily", before}).out ||
            today.out == run_tool({"challenge", "--daily", after}).out);
}

void TestCliChallenge::badArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // Rows whose arguments don't contain FILE never use this column, so they share an empty value.
    const QByteArray none;
    QTest::newRow("no number") << QStringList{"challenge"} << none << "usage:";
    QTest::newRow("number 0") << QStringList{"challenge", "0"} << none << "usage:";
    // One more than the last challenge, 7188.
    QTest::newRow("beyond the last") << QStringList{"challenge", "7189"} << none << "usage:";
    QTest::newRow("not a number") << QStringList{"challenge", "x"} << none << "usage:";
    // In turn: a day that doesn't exist, a day of one digit, another order of the parts, text
    // after the date, and the year 0, which QDate doesn't have.
    for (const char* date : {"2026-02-30", "2026-12-1", "16.12.2026", "2026-12-16x", "0000-01-01"})
        QTest::newRow(date) << QStringList{"challenge", "--daily", date} << none << "usage:";
    QTest::newRow("--daily and two dates")
        << QStringList{"challenge", "--daily", "2026-12-16", "2026-12-17"} << none << "usage:";
    QTest::newRow("--check without a file")
        << QStringList{"challenge", "--check"} << none << "usage:";
    QTest::newRow("--check of a missing file")
        << QStringList{"challenge", "--check", "/nonexistent/c.txt"} << none << "cannot read";
    // The record has the full 40 fields, 39 zeros and a date, so what the tool objects to is the
    // last field, which holds a date where a challenge's name is needed.
    QTest::newRow("record naming no challenge")
        << QStringList{"challenge", "--check", "FILE"}
        << (QByteArray("0;").repeated(39) + "\"2026-01-01   10:00\"\r\n") << "the first record of";
    QTest::newRow("empty file") << QStringList{"challenge", "--check", "FILE"} << QByteArray("")
                                << "FILE holds no record";
}

void TestCliChallenge::badArguments() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // FILE is a real file name inside the temporary folder, which is also the folder the tool runs
    // in, so the argument needs no replacing.
    if (args.contains("FILE"))
        QVERIFY(write_bytes(dir.filePath("FILE"), file));
    const Run run = run_tool(args, dir.path());
    QCOMPARE(run.exit_code, 2);
    QVERIFY2(run.err.startsWith("plumbrix-solutions: " + error), qPrintable(run.err));
    // Errors must leave standard output empty, or a redirected file would hold something that is
    // not a record.
    QVERIFY(run.out.isEmpty());
}

// The guiless main starts no GUI application, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCliChallenge)
#include "tst_cli_challenge.moc"
