// Tests of the repair: distinct canonical codes in first-seen order, duplicates and short records.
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
    void short_record_stops_the_repair();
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
    const QString junk = QStringList(39, "x").join(';');
    QTest::newRow("unreadable fields read as zero")
        << QStringList{junk, QString(junk).replace(u'x', u'y')}
        << QStringList{QStringList(26, "0").join(';') + ';' + QStringList(13, "0").join(';')}
        << QStringList{dup(2, 1)};
}

void TestRepair::keeps_first_of_each_solution() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, duplicates);
    const RepairResult result = repair_lines(lines);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.codes, codes);
    QCOMPARE(result.duplicates, duplicates);
    for (const QString& code : result.codes) {
        QVERIFY(!code.contains('"'));
        QCOMPARE(record_fields(code).size(), kCodeFieldCount);
    }
}

void TestRepair::short_record_stops_the_repair() {
    const RepairResult result =
        repair_lines({record(solved()), record(solved()), "", "1;2;3", record(solved())});
    QVERIFY(!result.ok);
    QVERIFY(result.codes.isEmpty());
    QVERIFY2(result.error.contains("#4"), qPrintable(result.error));
    QVERIFY2(result.error.contains("3 fields"), qPrintable(result.error));

    // 38 fields is one too few; 39 without a date is a whole record.
    const QStringList fields = record_fields(kSolvedCode);
    QVERIFY(!repair_lines({fields.mid(0, 38).join(';')}).ok);
    QVERIFY(repair_lines({kSolvedCode}).ok);
}

QTEST_GUILESS_MAIN(TestRepair)
#include "tst_repair.moc"
