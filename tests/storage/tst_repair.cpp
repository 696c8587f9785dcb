// Tests of the repair: distinct canonical records in first-seen order with their dates, duplicates
// and damaged records.
#include <QTemporaryDir>
#include <QTest>

#include "storage/repair.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

QString record(const SolutionState& s, const QString& date = kSolvedDate) {
    return solution_record(s, date);
}

QString dup(int i, int j) {
    return QStringLiteral("#%1 solution already exists in saved file as #%2 solution.")
        .arg(i)
        .arg(j);
}

} // namespace

class TestRepair : public QObject {
    Q_OBJECT

  private slots:
    void keeps_first_of_each_solution_data();
    void keeps_first_of_each_solution();
    void records_keep_their_date_and_help_mark_data();
    void records_keep_their_date_and_help_mark();
    void damaged_records_are_left_out_data();
    void damaged_records_are_left_out();
    void turns_beyond_one_turn_are_the_turn_within_it();
    void repaired_file_holds_the_sound_records();
};

void TestRepair::keeps_first_of_each_solution_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("duplicates");
    const QString a = solution_code(solved_with_slots_swapped(1, 2));
    const QString b = solution_code(solved_with_slots_swapped(3, 4));

    QTest::newRow("12 and 13 exchanged")
        << QStringList{record(solved()), record(solved_with_12_13_exchanged())}
        << QStringList{kSolvedCode} << QStringList{dup(2, 1)};
    QTest::newRow("exchanged form first")
        << QStringList{record(solved_with_12_13_exchanged()), record(solved())}
        << QStringList{kSolvedCode} << QStringList{dup(2, 1)};
    QTest::newRow("empty lines counted")
        << QStringList{record(solved()), a, "", record(solved(), "other date")}
        << QStringList{kSolvedCode, a} << QStringList{dup(4, 1)};
    QTest::newRow("three distinct in order")
        << QStringList{b, record(solved()), a} << QStringList{b, kSolvedCode, a} << QStringList{};
    QTest::newRow("later duplicate names its first")
        << QStringList{a, b, b, a} << QStringList{a, b} << QStringList{dup(3, 2), dup(4, 1)};
    QTest::newRow("empty input") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("only empty lines") << QStringList{"", ""} << QStringList{} << QStringList{};
}

void TestRepair::keeps_first_of_each_solution() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, duplicates);
    const RepairResult result = repair_lines(lines);
    QVERIFY2(result.all_sound(), qPrintable(result.error));
    QCOMPARE(result.codes, codes);
    QCOMPARE(result.duplicates, duplicates);
    for (const QString& code : result.codes) {
        QVERIFY(!code.contains('"'));
        QCOMPARE(record_fields(code).size(), kCodeFieldCount);
    }
}

void TestRepair::records_keep_their_date_and_help_mark_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("records");
    const QString helped = kSolvedDate + " (with help)";
    const QString canonical_helped = record(solved(), helped);
    const QString other = record(solved_with_slots_swapped(1, 2), "d2");

    QTest::newRow("own find") << QStringList{record(solved())} << QStringList{record(solved())};
    QTest::newRow("find with help")
        << QStringList{canonical_helped, other} << QStringList{canonical_helped, other};
    // Only the 39 fields of the pieces are brought into canonical form.
    QTest::newRow("with help, in another form")
        << QStringList{record(solved_with_12_13_exchanged(), helped)}
        << QStringList{canonical_helped};
    QTest::newRow("no date") << QStringList{kSolvedCode} << QStringList{kSolvedCode};
    QTest::newRow("empty date field")
        << QStringList{kSolvedCode + ";"} << QStringList{kSolvedCode + ";\"\""};
    QTest::newRow("quote in the date") << QStringList{kSolvedCode + ";\"a \"\"b\"\"\""}
                                       << QStringList{kSolvedCode + ";\"a \"\"b\"\"\""};
    QTest::newRow("date not in quotes")
        << QStringList{kSolvedCode + ";date"} << QStringList{kSolvedCode + ";\"date\""};
    // The first record is kept with its date; found again without help (a record without a date
    // is such a find) it counts as the player's own, as a save without help would make it.
    QTest::newRow("with help, later alone")
        << QStringList{canonical_helped, other, record(solved_with_12_13_exchanged(), "later")}
        << QStringList{record(solved()), other};
    QTest::newRow("with help, later without a date")
        << QStringList{canonical_helped, kSolvedCode} << QStringList{record(solved())};
    QTest::newRow("with help twice")
        << QStringList{canonical_helped, record(solved(), "later (with help)")}
        << QStringList{canonical_helped};
    QTest::newRow("alone, later with help")
        << QStringList{record(solved()), canonical_helped} << QStringList{record(solved())};
}

// Repair rewrites the pieces of each record and keeps what else it carries: its date and whether
// it was found with help. Repairing the result changes nothing more.
void TestRepair::records_keep_their_date_and_help_mark() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, records);
    const RepairResult result = repair_lines(lines);
    QVERIFY2(result.all_sound(), qPrintable(result.error));
    QCOMPARE(result.records, records);
    const RepairResult again = repair_lines(result.records);
    QCOMPARE(again.records, records);
    QVERIFY(again.duplicates.isEmpty());
}

void TestRepair::damaged_records_are_left_out_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    const QStringList good = record_fields(kSolvedCode);
    const auto with = [&](int k, const QString& text) {
        QStringList fields = good;
        fields[k - 1] = text;
        return fields.join(';');
    };
    QTest::newRow("3 fields") << "1;2;3"
                              << "Record #3 has only 3 fields; a record needs 39.";
    QTest::newRow("38 fields") << good.mid(0, 38).join(';') << "Record #3 has only 38 fields";
    QTest::newRow("slot 14") << with(2, "14") << "Record #3 places piece 2 in slot 14";
    QTest::newRow("slot -1") << with(13, "-1") << "Record #3 places piece 13 in slot -1";
    QTest::newRow("turn of 90") << with(15, "90") << "Record #3 turns piece 2 by 90 degrees";
    QTest::newRow("word for a slot") << with(1, "x") << "Record #3 has \"x\" in field 1";
    QTest::newRow("word for a turn") << with(14, "") << "Record #3 has \"\" in field 14";
    QTest::newRow("word for a flag") << with(39, "yes") << "Record #3 has \"yes\" in field 39";
    QTest::newRow("line over 4 KiB") << kSolvedCode + ";\"" + QString(4096, u'x') + "\""
                                     << "Record #3 is longer than 4 KiB; no record is that long.";
}

// A record that is not a solution of the rules' form gives no made-up code: it is named and left
// out, and every sound record around it is repaired as if it were not there.
void TestRepair::damaged_records_are_left_out() {
    QFETCH(QString, line);
    QFETCH(QString, error);
    const QString other = solution_code(solved_with_slots_swapped(1, 2));
    const RepairResult result =
        repair_lines({record(solved()), record(solved_with_12_13_exchanged()), line, "", "5;7",
                      other, record(solved())});
    QCOMPARE(result.codes, (QStringList{kSolvedCode, other}));
    QCOMPARE(result.invalid.size(), 2);
    QVERIFY2(result.invalid.at(0).startsWith(error), qPrintable(result.invalid.at(0)));
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
    QVERIFY2(result.error.contains("Record #5 has only 2 fields"), qPrintable(result.error));
    // Record numbers count every line, the damaged ones too.
    QCOMPARE(result.duplicates, (QStringList{dup(2, 1), dup(7, 1)}));

    // Flags may also read "true" and "false"; 39 fields without a date is a whole record.
    QStringList flags = record_fields(kSolvedCode);
    flags[38] = "TRUE";
    flags[37] = "false";
    QVERIFY(repair_lines({flags.join(';'), kSolvedCode}).all_sound());
}

void TestRepair::turns_beyond_one_turn_are_the_turn_within_it() {
    // A mirrored piece 10 turned by one turn more lies as it did: its record is the same solution,
    // its mirror is dropped as at 60, and no consistency message is left to give.
    SolutionState s = solved();
    s.angle[10] = 60;
    s.flipped[10] = true;
    SolutionState beyond = s;
    beyond.angle[10] = 420;
    const SolutionState other = solved_with_slots_swapped(1, 2);
    const RepairResult result =
        repair_lines({record(other), record(beyond), record(s), record(other)});
    QVERIFY(result.all_sound());
    normalize_orientation(s);
    QCOMPARE(result.codes, QStringList({solution_code(other), solution_code(s)}));
    QCOMPARE(result.notes.size(), 2);
    QCOMPARE(result.notes.at(0).kind, RepairNote::Kind::Duplicate);
    QCOMPARE(result.notes.at(0).text, dup(3, 2));
    QCOMPARE(result.notes.at(1).text, dup(4, 1));
}

// The file the button repairs: a byte order mark is no part of its first record, and a line too
// long to be a record is one more damaged record, never a reason to refuse the whole file.
void TestRepair::repaired_file_holds_the_sound_records() {
    QTemporaryDir dir;
    const QString source = dir.filePath("Player.txt");
    const QString fixed = dir.filePath("fixed.txt");
    const QString helped = record(solved(), kSolvedDate + " (with help)");
    QVERIFY(write_bytes(
        source, "\xEF\xBB\xBF" + (helped + "\r\n1;2;3\r\n").toUtf8() + QByteArray(5000, '7') +
                    "\r\n" + record(solved_with_12_13_exchanged(), "d (with help)").toUtf8()));
    QVERIFY(write_bytes(fixed, "earlier result\r\n"));
    const FileRepair repair = repair_file(source, fixed);
    QVERIFY(repair.read);
    QCOMPARE(repair.problem, QString());
    QCOMPARE(repair.repair.invalid,
             (QStringList{"Record #2 has only 3 fields; a record needs 39.",
                          "Record #3 is longer than 4 KiB; no record is that long."}));
    QCOMPARE(repair.repair.duplicates, QStringList{dup(4, 1)});
    QCOMPARE(read_bytes(fixed), (helped + "\r\n").toUtf8());
}

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
