// Tests of plumbrix-solutions, run as a separate process: output, files written and exit codes.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_run.h"
#include "storage/test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// Gives the state one fixed date, so two calls with the same state give the same text and whole
// files can be compared byte by byte with what the program writes.
QString record(const SolutionState& s) {
    return solution_record(s, kSolvedDate);
}

} // namespace

// Each slot starts the program anew and judges it by its exit code, its two output streams and the
// files it leaves. Slots that need files make their own temporary folder, which goes away at the
// end of the slot, so no test depends on what another wrote. A slot named with _data fills the
// rows that Qt Test feeds, one at a time, to the slot of the same name without it, which reads
// them with QFETCH. The exit codes expected follow one pattern: 0 for work done, 1 when records
// were found damaged or wrong, 2 when the command could not give its result.
class TestCli : public QObject {
    Q_OBJECT

  private slots:
    void check_reports_every_record();
    void check_passes_a_file_of_solutions();
    void canonical_prints_normalized_codes();
    void repair_writes_fixed_txt();
    void whole_turns_make_no_other_solution();
    void repair_refuses_bad_input_data();
    void repair_refuses_bad_input();
    void repair_leaves_out_damaged_records_data();
    void repair_leaves_out_damaged_records();
    void invalid_records_are_named_data();
    void invalid_records_are_named();
    void refuses_inputs_beyond_the_limits_data();
    void refuses_inputs_beyond_the_limits();
    void a_long_line_is_a_damaged_record_data();
    void a_long_line_is_a_damaged_record();
    void byte_order_mark_is_no_part_of_the_first_record();
    void file_names_are_the_bytes_given_data();
    void file_names_are_the_bytes_given();
    void closed_standard_output_data();
    void closed_standard_output();
    void out_refuses_what_is_no_regular_file_data();
    void out_refuses_what_is_no_regular_file();
    void out_dash_is_standard_output();
    void usage_and_unknown_commands_data();
    void usage_and_unknown_commands();
    void help_explains_records_and_exit_codes();
    void version_and_unknown_options();
    void speaks_the_players_language_data();
    void speaks_the_players_language();
    void numbers_are_plain_in_every_locale_data();
    void numbers_are_plain_in_every_locale();
    void a_failed_output_is_no_success_data();
    void a_failed_output_is_no_success();
    void manual_pages_keep_up();
};

// One file holds a sound record, an empty line, a line of two fields, a collision and a slot used
// twice. The empty line gets no report but still counts, so five lines give four reports, numbered
// 1, 3, 4 and 5.
void TestCli::check_reports_every_record() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    SolutionState collision = solved();
    collision.angle[1] = 0;
    collision.angle[2] = 0; // piece 2 turned away from its place
    SolutionState twice = solved();
    // Two pieces now share a slot, which check reports as "duplicate", a different finding from
    // the collision in the record before.
    twice.slot[2] = twice.slot[1];
    QVERIFY(write_bytes(
        path, lines_bytes({record(solved()), "", "5;7", record(collision), record(twice)})));
    const Run run = run_tool({"check", path});
    QCOMPARE(run.exit_code, 1);
    const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(0), QStringLiteral("1 solved"));
    QCOMPARE(out.at(1), QStringLiteral("3 invalid: record has only 2 fields; a record needs 39"));
    QVERIFY2(out.at(2).startsWith("4 collision collision at slot "), qPrintable(out.at(2)));
    QVERIFY2(out.at(3).startsWith("5 duplicate Error: "), qPrintable(out.at(3)));
    // The findings are the result of check, so even those about damaged records go to standard
    // output and the error stream stays empty.
    QVERIFY(run.err.isEmpty());
}

// Exit code 0 needs every record solved; the empty line between the two does no harm and shows
// only in the second one being number 3.
void TestCli::check_passes_a_file_of_solutions() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(
        path, lines_bytes({record(solved()), "", record(solved_with_12_13_exchanged())})));
    const Run run = run_tool({"check", path});
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("1 solved\n3 solved\n"));

    // A file that cannot be read is a failure of the command, code 2, apart from code 1 for a file
    // that was read and holds bad records. The message must name the path.
    const Run missing = run_tool({"check", dir.filePath("none.txt")});
    QCOMPARE(missing.exit_code, 2);
    QVERIFY(missing.out.isEmpty());
    QVERIFY2(missing.err.contains(dir.filePath("none.txt")), qPrintable(missing.err));
}

// The record has pieces 12 and 13 exchanged, yet the code expected is that of the plain solution:
// the two arrangements count as one and canonical prints the common form.
void TestCli::canonical_prints_normalized_codes() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, lines_bytes({record(solved_with_12_13_exchanged()), "", "5;7"})));
    const Run run = run_tool({"canonical", path});
    // A line that is no record has no code: it is named, never filled up with zeros.
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, kSolvedCode + "\n");
    QCOMPARE(run.err,
             "plumbrix-solutions: " + path + ": Record #3 has only 2 fields; a record needs 39.\n");
}

void TestCli::repair_writes_fixed_txt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    // A bare code without a date is a record too, and it must come through the repair unchanged,
    // with no date added.
    const QString other = solution_code(solved_with_slots_swapped(1, 2));
    QVERIFY(write_bytes(
        path, lines_bytes({record(solved()), other, "", record(solved_with_12_13_exchanged())})));

    // Without --out the result goes to fixed.txt in the current folder.
    const Run run = run_tool({"repair", path}, dir.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QStringLiteral("#4 solution already exists in saved file as #1 solution.\n"
                                     "Saved solutions fixed.\n"));
    // The whole file is compared as bytes, so the order of the records, their dates and the CR LF
    // at the end of each line are all part of the check.
    QCOMPARE(read_bytes(dir.filePath("fixed.txt")), lines_bytes({record(solved()), other}));

    const QString out = dir.filePath("elsewhere.txt");
    // The second run names its target, and the result must be the same as the one that went to
    // fixed.txt.
    QCOMPARE(run_tool({"repair", path, "--out", out}).exit_code, 0);
    QCOMPARE(read_bytes(out), lines_bytes({record(solved()), other}));

    // An input of no bytes is valid and gives an empty result. The target still holds two records
    // from the run before, so finding it empty shows that the old content was replaced.
    QVERIFY(write_bytes(path, ""));
    QCOMPARE(run_tool({"repair", path, "--out", out}).exit_code, 0);
    QCOMPARE(read_bytes(out), QByteArray());
}

// Piece 8 (it has no symmetry) turned by many whole turns more, either way, lies as it did: every
// command sees one solution in these three records.
void TestCli::whole_turns_make_no_other_solution() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QStringList fields = record_fields(record(solved()));
    // Guards the premise of the test: the index is zero-based and the turns follow the slots, so
    // kPieceCount + 7 is the turn of piece 8. The numbers below are whole turns away from 60 and
    // would mean nothing if the fixture had another angle.
    QCOMPARE(fields.at(kPieceCount + 7), QStringLiteral("60"));
    QStringList lines{fields.join(u';')};
    // 5965232 turns are 2147483520 degrees: 60 + 2147483520 = 2147483580 and 60 - 2147483520 =
    // -2147483460. Both still fit a 32-bit int but lie close to its ends, so adding another turn
    // or two while normalizing would overflow.
    for (const char* turn : {"2147483580", "-2147483460"}) { // 60 and 5965232 turns
        fields[kPieceCount + 7] = turn;
        lines << fields.join(u';');
    }
    QVERIFY(write_bytes(path, lines_bytes(lines)));

    // With "-" the records go to standard output and the messages about duplicates to standard
    // error, so each can be checked by itself.
    const Run repair = run_tool({"repair", path, "--out", "-"});
    QCOMPARE(repair.exit_code, 0);
    // The date's time, after a space outside quotes, is a field of its own.
    QCOMPARE(repair.out, QString::fromUtf8(lines_bytes({kSolvedCode + ";\"2026-12-15\""})));
    QVERIFY2(repair.err.contains("#2 solution already exists in saved file as #1 solution.\n"
                                 "#3 solution already exists in saved file as #1 solution.\n"),
             qPrintable(repair.err));
    // The three records count as one distinct solution and two duplicates, and the large angles do
    // not make them invalid.
    const Run stats = run_tool({"stats", path});
    QVERIFY2(stats.out.startsWith("distinct solutions: 1\nduplicate records: 2\n"
                                  "invalid records: 0\n"),
             qPrintable(stats.out));
    // The same code three times shows that canonical brings the angles back into one turn, and
    // that it prints a line for each record without dropping duplicates.
    QCOMPARE(run_tool({"canonical", path}).out, QString(kSolvedCode + '\n').repeated(3));
    QCOMPARE(run_tool({"check", path}).out, QStringLiteral("1 solved\n2 solved\n3 solved\n"));
}

// An empty input column makes the test leave Player.txt out, so the row "missing input" runs the
// command on a path where nothing exists.
void TestCli::repair_refuses_bad_input_data() {
    QTest::addColumn<QByteArray>("input"); // empty: no input file at all
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing input") << QByteArray() << 2 << "Player.txt";
}

void TestCli::repair_refuses_bad_input() {
    QFETCH(QByteArray, input);
    QFETCH(int, exit_code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    if (!input.isEmpty())
        QVERIFY(write_bytes(path, input));
    // An earlier result lies where repair writes by default. A refused run must leave it byte for
    // byte, which shows that the target is not touched before the input has been read.
    QVERIFY(write_bytes(dir.filePath("fixed.txt"), "earlier result\r\n"));
    const Run run = run_tool({"repair", path}, dir.path());
    QCOMPARE(run.exit_code, exit_code);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!run.out.contains("Saved solutions fixed."));
    QCOMPARE(read_bytes(dir.filePath("fixed.txt")), QByteArray("earlier result\r\n"));
}

// The first three rows have the same input and expect the same records and messages; they differ
// in where the result goes. %1 stands for the path of Player.txt, which is known only once the
// test has made its folder.
void TestCli::repair_leaves_out_damaged_records_data() {
    QTest::addColumn<QString>("out");          // the --out argument; empty for none (fixed.txt)
    QTest::addColumn<QStringList>("input");    // the lines of Player.txt
    QTest::addColumn<QStringList>("codes");    // what the repaired file holds
    QTest::addColumn<QStringList>("messages"); // told after the records, on the messages' stream
    const QString other = solution_code(solved_with_slots_swapped(1, 2));
    const QStringList input{record(solved()), "1;2;3", other,
                            record(solved_with_12_13_exchanged())};
    // The number after # is the line in the input, here 2, since "1;2;3" is the second line.
    const QString short_record =
        "plumbrix-solutions: %1: Record #2 has only 3 fields; a record needs 39.";
    const QStringList one_left_out{"#4 solution already exists in saved file as #1 solution.",
                                   short_record,
                                   "Saved solutions fixed. 1 damaged record was left out."};
    const QStringList kept{record(solved()), other};
    QTest::newRow("to fixed.txt") << "" << input << kept << one_left_out;
    QTest::newRow("to standard output") << "-" << input << kept << one_left_out;
    QTest::newRow("over its input") << "%1" << input << kept << one_left_out;
    // With no sound record left the result is still written, as an empty file. The lines "1;2;3"
    // and "x" also cover the wording for several fields and for one, and the last message the
    // plural of the summary.
    QTest::newRow("every record damaged")
        << "" << QStringList{"1;2;3", "", "x"} << QStringList{}
        << QStringList{"plumbrix-solutions: %1: Record #1 has only 3 fields; a record needs 39.",
                       "plumbrix-solutions: %1: Record #3 has only 1 field; a record needs 39.",
                       "Saved solutions fixed. 2 damaged records were left out."};
}

// A damaged record is named and left out; every sound record is still written, and the exit
// status tells that something was left out.
void TestCli::repair_leaves_out_damaged_records() {
    QFETCH(QString, out);
    QFETCH(QStringList, input);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, lines_bytes(input)));
    // For the row "over its input" %1 becomes the input's own path, so the program replaces the
    // file it reads. "-" has no placeholder and passes as it is.
    QStringList args{"repair", path};
    if (!out.isEmpty())
        args << "--out" << out.arg(path);
    const Run run = run_tool(args, dir.path());
    QCOMPARE(run.exit_code, 1);
    // Errors go to standard error; the other messages follow the codes' file, or go to standard
    // error with the codes on standard output.
    QStringList told;
    // The stream a message goes to depends on the target, so both are joined and split into lines.
    // Dropping CR makes the record lines equal to the expected codes, which are then taken out,
    // and what remains are the messages.
    for (const QString& line :
         QString(run.out + run.err).remove('\r').split('\n', Qt::SkipEmptyParts))
        if (!codes.contains(line))
            told << line;
    QStringList expected;
    for (const QString& m : messages)
        expected << (m.contains("%1") ? m.arg(path) : m);
    // Joining the streams loses the order in which the messages were written, so both lists are
    // sorted and compared as sets of lines that still count repeats.
    std::sort(told.begin(), told.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(told, expected);
    // On standard output there is no file to look at; the records must be there alone, with the
    // messages kept out of them.
    if (out == "-") {
        QCOMPARE(run.out, QString::fromUtf8(lines_bytes(codes)));
        return;
    }
    QCOMPARE(read_bytes(out.isEmpty() ? dir.filePath("fixed.txt") : path), lines_bytes(codes));
    if (!out.isEmpty()) {
        // Replacing the input would lose the damaged record for good, so the old file must be
        // kept: exactly one backup, with the input's bytes as they were, the damaged line
        // included.
        const QStringList backups = QDir(dir.filePath("backups")).entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(read_bytes(dir.filePath("backups/" + backups.at(0))), lines_bytes(input));
    }
}

void TestCli::invalid_records_are_named_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("out"); // what standard output holds
    QTest::addColumn<QString>("err"); // what standard error holds
    QTest::newRow("check") << "check" << 1
                           << "1 solved\n2 invalid: record places piece 2 in slot 14; slots are "
                              "0 to 13\n4 invalid: record turns piece 1 by 90 degrees; turns are "
                              "multiples of 60\n"
                           << "";
    QTest::newRow("repair") << "repair" << 1
                            << "Saved solutions fixed. 2 damaged records were left out.\n"
                            << "Record #2 places piece 2 in slot 14; slots are 0 to 13.\n"
                               "plumbrix-solutions: %1: Record #4 turns piece 1 by 90 degrees";
    QTest::newRow("canonical") << "canonical" << 1 << kSolvedCode + "\n"
                               << "Record #2 places piece 2 in slot 14; slots are 0 to 13.\n"
                                  "plumbrix-solutions: %1: Record #4 turns piece 1 by 90 degrees";
    QTest::newRow("stats") << "stats" << 0 << "invalid records: 2\n"
                           << "Record #2 places piece 2 in slot 14; slots are 0 to 13.\n"
                              "plumbrix-solutions: %1: Record #4 turns piece 1 by 90 degrees";
    QTest::newRow("complete") << "complete" << 0 << ""
                              << "";
}

// Records that are no solutions of the rules' form are named with their line numbers, never
// turned into made-up codes; complete refuses such a first record.
void TestCli::invalid_records_are_named() {
    QFETCH(QString, command);
    QFETCH(int, exit_code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    // Both start from a sound code with one field changed, so that field is the one thing wrong.
    // Index 1 is field 2, the slot of piece 2; index 13 is field 14, the first of the turns and so
    // that of piece 1.
    QStringList slot_14 = record_fields(kSolvedCode);
    slot_14[1] = "14";
    QStringList turn_90 = record_fields(kSolvedCode);
    turn_90[13] = "90";
    QVERIFY(write_bytes(path,
                        lines_bytes({record(solved()), slot_14.join(';'), "", turn_90.join(';')})));
    const Run run = run_tool({command, path}, dir.path());
    if (command == "complete") {
        QCOMPARE(run_tool({command, path}).exit_code, 0);
        // The empty line at the top shows that the first record is the first line that is not
        // empty, still named by its line number 2.
        QVERIFY(write_bytes(path, lines_bytes({"", slot_14.join(';'), record(solved())})));
        const Run refused = run_tool({command, path});
        QCOMPARE(refused.exit_code, 2);
        QVERIFY2(refused.err.contains("Record #2 places piece 2 in slot 14"),
                 qPrintable(refused.err));
        return;
    }
    QCOMPARE(run.exit_code, exit_code);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(run.err.contains(err.arg(path)), qPrintable(run.err));
    // Of the commands that get this far, repair is the one that writes a file; the others must
    // leave the folder without fixed.txt.
    if (command == "repair") // the sound record is written without the damaged ones
        QCOMPARE(read_bytes(dir.filePath("fixed.txt")), lines_bytes({record(solved())}));
    else
        QVERIFY(!QFile::exists(dir.filePath("fixed.txt")));
}

// The limit is tried one byte above 16 MiB, 16777217 bytes, once as empty lines and once as a
// single line, so neither the number of lines nor their length gets round it. The device has no
// end and reports no useful size, so the bytes have to be counted while they are read.
void TestCli::refuses_inputs_beyond_the_limits_data() {
    QTest::addColumn<QString>("path"); // empty: the file below
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("endless device") << "/dev/zero" << QByteArray() << "larger than 16 MiB";
    QTest::newRow("over 16 MiB") << "" << QByteArray(16 * 1024 * 1024 + 1, '\n')
                                 << "larger than 16 MiB";
    QTest::newRow("one line of 16 MiB + 1")
        << "" << QByteArray(16 * 1024 * 1024 + 1, '0') << "larger than 16 MiB";
    // The length 6 is given because the text holds zero bytes, at which a plain C string would
    // end. The literal is in two parts because "\xfe1" would be read as one hexadecimal escape.
    QTest::newRow("UTF-16") << ""
                            << QByteArray("\xff\xfe"
                                          "1\0;\0",
                                          6)
                            << "UTF-16";
    // The same two characters with the high byte first: FE FF, 00 31, 00 3B. Here the split keeps
    // "\0" and "1" from being read as the octal escape "\01".
    QTest::newRow("UTF-16 big-endian") << ""
                                       << QByteArray("\xfe\xff\0"
                                                     "1\0;",
                                                     6)
                                       << "UTF-16";
}

void TestCli::refuses_inputs_beyond_the_limits() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath("Player.txt");
        QVERIFY(write_bytes(path, bytes));
    }
    // The limits belong to reading the file, so each of the five commands that take one must
    // refuse it alike: code 2, the reason on standard error and not a line of partial result.
    for (const char* command : {"check", "canonical", "repair", "stats", "complete"}) {
        const Run run = run_tool({command, path}, dir.path());
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.contains(reason),
                 qPrintable(QString::fromLatin1(command) + ": " + run.err));
        QVERIFY(run.out.isEmpty());
    }
    // A line of exactly 4 KiB is still read.
    QVERIFY(write_bytes(path = dir.filePath("long.txt"), QByteArray(4096, '0')));
    // 4096 zeros without a semicolon make one field, so the line is reported for its number of
    // fields and not for its length. One byte more would bring the other message.
    const Run run = run_tool({"check", path});
    QCOMPARE(run.exit_code, 1);
    QVERIFY2(run.out.startsWith("1 invalid: record has only 1 field;"), qPrintable(run.out));
    // A file without records is not an error to be silent about: check says so on standard output,
    // with the path.
    QVERIFY(write_bytes(path, ""));
    QCOMPARE(run_tool({"check", path}).out, path + " holds no records.\n");
}

void TestCli::a_long_line_is_a_damaged_record_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("out"); // what standard output holds
    QTest::addColumn<QString>("err"); // what standard error holds, %1 the file
    const QString named =
        "plumbrix-solutions: %1: Record #1 is longer than 4 KiB; no record is that long.\n";
    QTest::newRow("check") << "check" << 1
                           << "1 invalid: record is longer than 4 KiB; no record is that long\n"
                              "3 solved\n4 solved\n"
                           << "";
    QTest::newRow("canonical") << "canonical" << 1 << kSolvedCode + "\n" + kSolvedCode + "\n"
                               << named;
    QTest::newRow("repair") << "repair" << 1
                            << "#4 solution already exists in saved file as #1 solution.\n"
                               "Saved solutions fixed. 1 damaged record was left out.\n"
                            << named;
    QTest::newRow("stats") << "stats" << 0 << "invalid records: 1\n" << named;
    QTest::newRow("complete") << "complete" << 2 << "" << named;
}

// A line over 4 KiB (here the first, a record with a date far too long) is named like any damaged
// record and the command goes on with the others; the file is not refused as a whole.
void TestCli::a_long_line_is_a_damaged_record() {
    QFETCH(QString, command);
    QFETCH(int, exit_code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(
        write_bytes(path, lines_bytes({solution_record(solved(), QString(4096, u'x')), "",
                                       record(solved()), record(solved_with_12_13_exchanged())})));
    const Run run = run_tool({command, path}, dir.path());
    QCOMPARE(run.exit_code, exit_code);
    // Stats prints more than the line on invalid records, so it is searched for that line; the
    // other commands must print exactly what the row says.
    QVERIFY2(command == "stats" ? run.out.contains(out) : run.out == out, qPrintable(run.out));
    // The error stream is compared as a whole, so a second message about the same line would fail
    // the test.
    QCOMPARE(run.err, err.arg(path));
    if (command == "repair")
        QCOMPARE(read_bytes(dir.filePath("fixed.txt")), lines_bytes({record(solved())}));
}

// A file some editor began with a UTF-8 byte order mark reads as without it; the repaired file,
// a file of the game's own form, has none.
void TestCli::byte_order_mark_is_no_part_of_the_first_record() {
    // The mark is the three bytes EF BB BF in front of the first field. Taken as part of it, they
    // would make the first record's slot no number and so damage a sound record.
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(
        path,
        "\xEF\xBB\xBF" + lines_bytes({record(solved()), record(solved_with_12_13_exchanged())})));
    const Run check = run_tool({"check", path});
    QCOMPARE(check.out, QStringLiteral("1 solved\n2 solved\n"));
    QCOMPARE(check.exit_code, 0);
    QCOMPARE(run_tool({"canonical", path}).out, QString(kSolvedCode + '\n').repeated(2));
    const Run repair = run_tool({"repair", path, "--out", "-"});
    QCOMPARE(repair.exit_code, 0);
    // The output is compared with the plain record, so a mark copied through from the input would
    // show here.
    QCOMPARE(repair.out, QString::fromUtf8(lines_bytes({record(solved())})));
    QVERIFY2(repair.err.contains("#2 solution already exists in saved file as #1 solution."),
             qPrintable(repair.err));
}

namespace {

// Runs plumbrix-solutions through sh, for what QProcess cannot give it (a file name that is not
// UTF-8, a closed descriptor): in `script` "$0" is the program and "$@" the `args`.
Run run_in_shell(const QString& script, const QStringList& args, const QString& folder,
                 const QString& locale = QStringLiteral("C.UTF-8")) {
    // Works as run_tool does, with the same limit of 60 seconds, but puts a shell between the test
    // and the program. The exit code in the result is the one the shell passes on.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A language or locale set for whoever runs the tests would change the messages that the tests
    // compare, so those variables go first. LC_ALL then decides, as it outranks the other locale
    // variables.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // After -c and the script, sh takes the next argument as $0 and the rest as $@. Paths passed
    // this way are not parsed as shell text, so spaces or quotes in them need no escaping.
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", script, QStringLiteral(PLUMBRIX_SOLUTIONS_EXE)} + args);
    // Returned as it is, with exit code -1, when the program crashes or does not finish in time,
    // so a comparison with a real exit code fails.
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit_code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The names in `folder` as the system has them, sorted.
QByteArrayList names_in(const QString& folder) {
    // Reads the folder with the system's own calls, because QDir would turn the names into QString
    // and a byte that is not UTF-8 would not come through as it is. A folder that cannot be opened
    // gives an empty list.
    QByteArrayList names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    // The system returns entries in no set order; sorted by bytes they can be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Reads a file whose name is given as raw bytes, without a QString between. One that cannot be
// opened reads as empty, so the tests compare the result with content that is not empty.
QByteArray read_native(const QByteArray& path) {
    QByteArray bytes;
    if (const int fd = ::open(path.constData(), O_RDONLY); fd >= 0) {
        char buffer[4096];
        // A read may return less than the buffer holds, so the loop goes on until one returns 0 at
        // the end of the file, or -1 on an error.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        ::close(fd);
    }
    return bytes;
}

} // namespace

// The C and POSIX locales do not promise UTF-8, so a program that decodes its arguments by the
// locale and encodes them again could end up with another name.
void TestCli::file_names_are_the_bytes_given_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("UTF-8 locale") << "C.UTF-8";
    QTest::newRow("C locale") << "C";
    QTest::newRow("POSIX locale") << "POSIX";
}

// Names that are not UTF-8 (a Latin-1 é) read and write the very files they name, never one whose
// name has a replacement character for the byte.
void TestCli::file_names_are_the_bytes_given() {
    QFETCH(QString, locale);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // The second record repeats the first solution, so the repaired file differs from the input
    // and a target that was merely copied would be noticed.
    const QByteArray input = lines_bytes({record(solved()), record(solved_with_12_13_exchanged())});
    {
        // The file is made by system calls, so its name holds the single byte E9. O_EXCL makes the
        // call fail if the name is already taken.
        const int fd = ::open(folder + "in\xe9.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, input.constData(), size_t(input.size())), ssize_t(input.size()));
        ::close(fd);
    }
    // The shell's printf makes the byte: octal 351 is hexadecimal E9. The double quotes around the
    // substitution keep the name one argument.
    const QString in = "\"$(printf 'in\\351.txt')\"";
    const QString out = "\"$(printf 'out\\351.txt')\"";

    const Run check = run_in_shell("\"$0\" check " + in, {}, dir.path(), locale);
    QCOMPARE(check.out, QStringLiteral("1 solved\n2 solved\n"));
    QCOMPARE(check.exit_code, 0);

    const Run repair =
        run_in_shell("\"$0\" repair " + in + " --out " + out, {}, dir.path(), locale);
    QVERIFY2(repair.exit_code == 0, qPrintable(repair.err));
    QCOMPARE(read_native(folder + "out\xe9.txt"), lines_bytes({record(solved())}));
    // The full list of names is compared, so a second file under an altered name, made beside the
    // right one, would fail the test too.
    QCOMPARE(names_in(dir.path()), (QByteArrayList{"in\xe9.txt", "out\xe9.txt"}));

    // Over its input: the input itself is rewritten, its old content kept among the backups.
    const Run in_place =
        run_in_shell("\"$0\" repair " + in + " --out " + in, {}, dir.path(), locale);
    QVERIFY2(in_place.exit_code == 0, qPrintable(in_place.err));
    QCOMPARE(read_native(folder + "in\xe9.txt"), lines_bytes({record(solved())}));
    QCOMPARE(names_in(dir.path()), (QByteArrayList{"backups", "in\xe9.txt", "out\xe9.txt"}));
    // The backup folder is listed for its one name, which is then read as raw bytes, since a
    // backup may carry the input's name with the byte in it.
    const QByteArrayList backups = names_in(dir.filePath("backups"));
    QCOMPARE(backups.size(), 1);
    QCOMPARE(read_native(folder + "backups/" + backups.at(0)), input);
}

// The rows fall into two groups by where a command's result goes. If it is printed, a closed
// standard output means failure with 2; if it is a file, the command still succeeds with 0 and the
// file must be complete.
void TestCli::closed_standard_output_data() {
    QTest::addColumn<QStringList>("args"); // %1 stands for a file of records
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("written"); // the file the command writes; empty for none
    // Their result is what they print: without standard output they fail.
    QTest::newRow("check") << QStringList{"check", "%1"} << 2 << "";
    QTest::newRow("canonical") << QStringList{"canonical", "%1"} << 2 << "";
    QTest::newRow("repair --out -") << QStringList{"repair", "%1", "--out", "-"} << 2 << "";
    QTest::newRow("--help") << QStringList{"--help"} << 2 << "";
    // Their result is a file, written whole; only the messages about it are lost.
    QTest::newRow("repair to fixed.txt") << QStringList{"repair", "%1"} << 0 << "fixed.txt";
    QTest::newRow("repair over its input")
        << QStringList{"repair", "%1", "--out", "%1"} << 0 << "Player.txt";
}

// Started with standard output closed (>&-), the program says so on standard error, and nothing
// meant for standard output lands in a file it opens in its place.
void TestCli::closed_standard_output() {
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(
        write_bytes(path, lines_bytes({record(solved()), record(solved_with_12_13_exchanged())})));
    args.replaceInStrings("%1", path);
    // The redirection >&- closes descriptor 1 and exec puts the program in the shell's place with
    // it closed. The system gives a newly opened file the lowest free descriptor, so the file
    // being written could become number 1 and take in whatever is printed.
    const Run run = run_in_shell("exec \"$0\" \"$@\" >&-", args, dir.path());
    QCOMPARE(run.exit_code, exit_code);
    // Told exactly once, however many lines the command would have printed.
    QCOMPARE(run.err.count("plumbrix-solutions: standard output is closed\n"), 1);
    QVERIFY(!run.err.contains("Saved solutions fixed."));
    // The file must hold the one record kept and nothing else, so a message that had landed in it
    // would show as extra bytes. Where the result was to be printed, no fixed.txt may appear
    // instead.
    if (!written.isEmpty())
        QCOMPARE(read_bytes(dir.filePath(written)), lines_bytes({record(solved())}));
    else
        QVERIFY(!QFile::exists(dir.filePath("fixed.txt")));
}

// The row's text does two jobs: it picks what the test puts at the target path and it is the word
// that the refusal must contain.
void TestCli::out_refuses_what_is_no_regular_file_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("symbolic link") << "symbolic link";
}

// Replacing such a path would destroy what it stands for: a pipe, a device, a log behind a link.
void TestCli::out_refuses_what_is_no_regular_file() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString input = dir.filePath("Player.txt");
    QVERIFY(write_bytes(input, lines_bytes({record(solved())})));
    QString out = dir.filePath("out");
    if (kind == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0600), 0);
    if (kind == "folder")
        QVERIFY(QDir().mkdir(out));
    if (kind == "device")
        out = "/dev/null";
    // The link leads to a regular file with content of its own, so writing through it would damage
    // the log and replacing it would lose the link.
    if (kind == "symbolic link") {
        QVERIFY(write_bytes(dir.filePath("log"), "earlier lines\n"));
        QVERIFY(QFile::link(dir.filePath("log"), out));
    }
    const QFileInfo before(out);
    // Repair and solve both write a file for --out, so both have to refuse the path, with the same
    // code 2 and the kind of thing found there.
    for (const QStringList& args :
         {QStringList{"repair", input, "--out", out}, QStringList{"solve", "--out", out}}) {
        const Run run = run_tool(args);
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.contains("it is a " + kind) || run.err.contains("it is " + kind),
                 qPrintable(run.err));
        QVERIFY(!run.out.contains("Saved solutions fixed."));
    }
    const QFileInfo after(out);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    if (kind == "symbolic link")
        QCOMPARE(read_bytes(dir.filePath("log")), QByteArray("earlier lines\n"));
}

// The dash is a name for the stream and not for a file: the record goes to standard output, the
// messages to standard error, and the working folder gets no file called "-".
void TestCli::out_dash_is_standard_output() {
    QTemporaryDir dir;
    const QString input = dir.filePath("Player.txt");
    QVERIFY(
        write_bytes(input, lines_bytes({record(solved()), record(solved_with_12_13_exchanged())})));
    const Run run = run_tool({"repair", input, "--out", "-"}, dir.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QString::fromUtf8(lines_bytes({record(solved())})));
    QVERIFY2(run.err.contains("Saved solutions fixed."), qPrintable(run.err));
    QVERIFY(!QFile::exists(dir.filePath("-")));
}

// Help that was asked for is a result, on standard output with code 0. A wrong call gets code 2
// with its message on standard error, which keeps standard output empty for a program reading from
// it.
void TestCli::usage_and_unknown_commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("usage_on_stdout");
    QTest::newRow("no arguments") << QStringList{} << 2 << false;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << true;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << true;
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << false;
    QTest::newRow("check without file") << QStringList{"check"} << 2 << false;
    // The files "a" and "b" do not exist, but the number of arguments is wrong already.
    QTest::newRow("check with two files") << QStringList{"check", "a", "b"} << 2 << false;
    QTest::newRow("repair --out without file") << QStringList{"repair", "a", "--out"} << 2 << false;
}

void TestCli::usage_and_unknown_commands() {
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(bool, usage_on_stdout);
    const Run run = run_tool(args);
    QCOMPARE(run.exit_code, exit_code);
    if (usage_on_stdout) {
        QVERIFY(run.out.contains("Usage: plumbrix-solutions"));
        QVERIFY(run.out.contains("repair FILE [--out FILE]"));
    } else {
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }
}

// Checks the help text for the parts a reader needs to write a record by hand, then takes its
// example record and feeds it back to the program.
void TestCli::help_explains_records_and_exit_codes() {
    const Run run = run_tool({"--help"});
    QCOMPARE(run.exit_code, 0);
    for (const char* part : {"fields 1-13", "fields 14-26", "fields 27-39", "field 40", "CR LF",
                             "Exit status:", "  0  success", "  1  ", "  2  bad arguments"})
        QVERIFY2(run.out.contains(QLatin1String(part)), part);

    // The example record in the help is a real solution, as the program itself reads it.
    const QStringList lines = run.out.split('\n');
    // Looks for the whole line, with its two spaces, and takes the next one as the record. The
    // check after it stops the test if the heading is missing or is the last line, before the list
    // is read past its end.
    const qsizetype at = lines.indexOf(QStringLiteral("  Example:"));
    QVERIFY(at >= 0 && at + 1 < lines.size());
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    // Trimmed, because the help indents the example and those spaces are no part of the record.
    QVERIFY(write_bytes(path, lines_bytes({lines.at(at + 1).trimmed()})));
    const Run check = run_tool({"check", path});
    QCOMPARE(check.out, QStringLiteral("1 solved\n"));
    QCOMPARE(check.exit_code, 0);
}

void TestCli::version_and_unknown_options() {
    for (const char* option : {"--version", "-v"}) {
        const Run run = run_tool({option});
        QCOMPARE(run.exit_code, 0);
        // The version comes from the build as a string literal and is joined to the name, so the
        // test follows a new version without an edit.
        QCOMPARE(run.out, QStringLiteral("plumbrix-solutions " PLUMBRIX_VERSION "\n"));
    }
    // Options before the command are the program's; after it they are the command's.
    const Run unknown = run_tool({"--frobnicate", "check"});
    QCOMPARE(unknown.exit_code, 2);
    QVERIFY2(unknown.err.contains("--help"), qPrintable(unknown.err));
    // The same option after a command is refused, because check has no --version of its own.
    QCOMPARE(run_tool({"check", "--version"}).exit_code, 2);
}

// The err column is the beginning expected on standard error and out the end expected on standard
// output. An empty out asks for standard output to be empty, not for anything at all.
void TestCli::speaks_the_players_language_data() {
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    QTest::newRow("German error")
        << "de" << QStringList{"frobnicate"}
        << "plumbrix-solutions: unbekannter Befehl \u201efrobnicate\u201c; "
           "siehe plumbrix-solutions --help\n"
        << "";
    QTest::newRow("the first language translated") << "xx:fr" << QStringList{"solve", "x"}
                                                   << "plumbrix-solutions: utilisation\u00a0: "
                                                      "plumbrix-solutions solve [--out FILE]\n"
                                                   << "";
    // The record stays as files hold it; the summary beside it is translated, counts and all.
    QTest::newRow("Spanish summary, record as it is")
        << "es" << QStringList{"challenge", "1"} << "reto 1: nivel 1 de 4, 1 de "
        << "\"challenge 1, level 1\"\n";
    // English needs no translation file, but counts as a language found: the program must not pass
    // over it and answer in German.
    QTest::newRow("English first") << "en:de" << QStringList{"frobnicate"}
                                   << "plumbrix-solutions: unknown command \"frobnicate\""
                                   << "";
}

// The messages follow LANGUAGE as the game's do; what is written for other programs does not.
void TestCli::speaks_the_players_language() {
    QFETCH(QString, languages);
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    QFETCH(QString, out);
    const Run run = run_tool(args, QString(), QString(), languages);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.endsWith(out), qPrintable(run.out));
}

// These locales are for Arabic, Persian and Marathi, languages usually written with digits other
// than 0 to 9.
void TestCli::numbers_are_plain_in_every_locale_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"ar_EG.UTF-8", "fa_IR.UTF-8", "mr_IN.UTF-8"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Under a locale with digits of its own (and no translation: English) the counts and record
// numbers are written in 0 to 9, never grouped.
void TestCli::numbers_are_plain_in_every_locale() {
    QFETCH(QString, locale);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(
        path, lines_bytes({record(solved()), "1;2;3", record(solved_with_12_13_exchanged())})));
    // The empty arguments leave standard output captured and LANGUAGE unset, so the locale alone
    // differs from the other runs.
    const Run repair = run_tool({"repair", path, "--out", "-"}, dir.path(), {}, {}, locale);
    // Compared as a whole, which also fixes the order: duplicates first, then the damaged records,
    // the summary last.
    QCOMPARE(repair.err, "#3 solution already exists in saved file as #1 solution.\n"
                         "plumbrix-solutions: " +
                             path +
                             ": Record #2 has only 3 fields; a record needs 39.\n"
                             "Saved solutions fixed. 1 damaged record was left out.\n");
    // 7188 is above 999, so a thousands separator would show here as well as digits of another
    // script. The second total is the first by four: 4 x 1797 = 7188.
    const Run stats = run_tool({"stats", path}, dir.path(), {}, {}, locale);
    QVERIFY2(stats.out.startsWith("distinct solutions: 1\n") &&
                 stats.out.contains(" of 7188 solutions found \u00b7 1 of 1797 up to symmetry"),
             qPrintable(stats.out));
    // 1500 has four digits for the same reason: written as a grouped number it would not match.
    const Run challenge = run_tool({"challenge", "1500"}, dir.path(), {}, {}, locale);
    QVERIFY2(challenge.err.startsWith("challenge 1500: level "), qPrintable(challenge.err));
}

// As with a closed output, the rows expect 2 where the printed text is the result and 0 where a
// file is. Here the stream is open and it is the writing that fails.
void TestCli::a_failed_output_is_no_success_data() {
    QTest::addColumn<QStringList>("args"); // %1 stands for a file of records
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("written"); // the file that is the command's result; empty for none
    QTest::newRow("check") << QStringList{"check", "%1"} << 2 << "";
    QTest::newRow("canonical") << QStringList{"canonical", "%1"} << 2 << "";
    QTest::newRow("repair --out -") << QStringList{"repair", "%1", "--out", "-"} << 2 << "";
    QTest::newRow("stats") << QStringList{"stats", "%1"} << 2 << "";
    QTest::newRow("complete") << QStringList{"complete", "%1"} << 2 << "";
    QTest::newRow("solve") << QStringList{"solve"} << 2 << "";
    QTest::newRow("challenge N") << QStringList{"challenge", "1"} << 2 << "";
    QTest::newRow("challenge --check") << QStringList{"challenge", "--check", "%1"} << 2 << "";
    QTest::newRow("--help") << QStringList{"--help"} << 2 << "";
    QTest::newRow("--version") << QStringList{"--version"} << 2 << "";
    QTest::newRow("command --help") << QStringList{"check", "--help"} << 2 << "";
    // The file is the result: it was written whole, which the exit status must not deny.
    QTest::newRow("repair to fixed.txt") << QStringList{"repair", "%1"} << 0 << "fixed.txt";
    // The name is relative, so the file lands in the temporary folder that the test gives as the
    // working folder.
    QTest::newRow("solve --out") << QStringList{"solve", "--out", "all.txt"} << 0 << "all.txt";
}

// Standard output on a full disk: whatever was not written whole is named on the error stream, no
// success message follows it, and a command whose result it was fails.
void TestCli::a_failed_output_is_no_success() {
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, written);
    // On Linux a write to this device fails with "No space left on device", which stands in for a
    // full disk without filling one. Systems without it skip the test.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("this system has no /dev/full");
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    // The first record carries a challenge's name in place of a date, so that challenge --check
    // has a record of that kind to look at; the other commands take it like any text there.
    QVERIFY(write_bytes(path, lines_bytes({solution_record(solved(), "challenge 1, level 1"),
                                           record(solved_with_12_13_exchanged())})));
    args.replaceInStrings("%1", path);
    const Run run = run_tool(args, dir.path(), "/dev/full");
    QCOMPARE(run.exit_code, exit_code);
    // The cause is reported once, even if the program goes on to write or flush after the first
    // failure.
    QCOMPARE(run.err.count("No space left on device"), 1);
    QVERIFY2(run.err.contains("plumbrix-solutions: cannot write standard output: "),
             qPrintable(run.err));
    QVERIFY(!run.err.contains("Saved solutions fixed."));
    QVERIFY(!run.err.contains("up to the board's symmetries"));
    if (!written.isEmpty())
        QVERIFY(QFileInfo(dir.filePath(written)).size() > 0);
}

// Every command --help lists has an entry of its own in plumbrix-solutions(6), and the game's page
// names every file and folder the game keeps in its data folder.
void TestCli::manual_pages_keep_up() {
    // Reads the page's template and turns the escaped hyphen "\-" of manual pages into a plain
    // one, so that names with a hyphen can be searched as they are typed.
    const auto page = [](const char* name) {
        return QString::fromUtf8(
                   read_bytes(PLUMBRIX_PACKAGING_DIR + QStringLiteral("/%1.6.in").arg(name)))
            .replace("\\-", "-");
    };
    const QString solutions = page("plumbrix-solutions");
    const QString help = run_tool({"--help"}).out;
    // The commands are those between the two headings of the help. Without this cut, option lines
    // or examples could be taken for commands.
    const qsizetype from = help.indexOf("\nCommands:\n");
    const qsizetype to = help.indexOf("\nOptions:\n");
    QVERIFY(from >= 0 && to > from);
    // A command's line starts with exactly two spaces and its name. Lines indented further, such
    // as the rest of a description, do not match, because a third space is no word character.
    static const QRegularExpression command("^  (\\w+) ", QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch& m : command.globalMatch(help.mid(from, to - from)))
        names << m.captured(1);
    // Guards the search itself: if the layout of the help changed and nothing matched, the loop
    // below would pass without checking anything. A new command needs this number raised.
    QCOMPARE(names.size(), 8);
    for (const QString& name : names) {
        // An entry is a .TP line followed by the name in bold, written with .B, .BI or \fB. The
        // word boundary at the end keeps a name from matching a longer one that begins with it.
        const QRegularExpression entry("^\\.TP\n(\\.BI? |\\\\fB)" + name + "\\b",
                                       QRegularExpression::MultilineOption);
        QVERIFY2(solutions.contains(entry), qPrintable(name));
    }

    const QString game = page("plumbrix-puzzle");
    for (const char* kept :
         {"puzzle_game_players.txt", "Player.txt", "settings.ini", "challenges/", "backups/"})
        QVERIFY2(game.contains(QLatin1String(kept)), kept);
}

// Makes a main with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
