// Tests of the file of solved challenges: recording, reading odd files, refusing what cannot be
// written.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "storage/challenge_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

class TestChallengeFile : public QObject {
    Q_OBJECT

  private slots:
    void records_each_number_once();
    void solved_with_help_is_marked_until_solved_alone();
    void days_of_the_daily_challenge_are_recorded();
    void reads_odd_files_data();
    void reads_odd_files();
    void unwritable_file_is_reported_and_kept();
};

void TestChallengeFile::records_each_number_once() {
    QTemporaryDir dir;
    const QString path = challenge_file_path(dir.path() + "/", "Ann.txt");
    QCOMPARE(path, dir.path() + "/challenges/Ann.txt");
    SolvedChallenges none = read_solved_challenges(path);
    QVERIFY(none.ok);
    QVERIFY(none.numbers.empty());

    QVERIFY(record_solved_challenge(path, 42).ok); // creates the folder
    QVERIFY(record_solved_challenge(path, 7).ok);
    const SolvedChallenges again = record_solved_challenge(path, 42);
    QVERIFY(again.ok);
    QCOMPARE(again.numbers, (std::set<int>{7, 42}));
    QCOMPARE(read_bytes(path), QByteArray("42\r\n7\r\n"));
    QCOMPARE(read_solved_challenges(path).numbers, (std::set<int>{7, 42}));
}

void TestChallengeFile::solved_with_help_is_marked_until_solved_alone() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QVERIFY(write_bytes(path, "x\r\n7\r\n"));
    QVERIFY(record_solved_challenge(path, 42, Help::Taken).ok);
    QVERIFY(record_solved_challenge(path, 7, Help::Taken).ok); // solved alone before: stays so
    SolvedChallenges read = read_solved_challenges(path);
    QCOMPARE(read.numbers, (std::set<int>{7, 42}));
    QCOMPARE(read.helped, (std::set<int>{42}));
    QCOMPARE(read_bytes(path), QByteArray("x\r\n7\r\n42 (with help)\r\n"));

    read = record_solved_challenge(path, 42);
    QVERIFY(read.ok && read.helped.empty());
    QCOMPARE(read.numbers, (std::set<int>{7, 42}));
    QCOMPARE(read_bytes(path), QByteArray("x\r\n7\r\n42\r\n"));
}

// A day's challenge solved on its day adds a day line beside its number; a hint keeps the day out
// until a solve without help that day; lines an older version wrote, or cannot read, stay.
void TestChallengeFile::days_of_the_daily_challenge_are_recorded() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QVERIFY(write_bytes(path, "x\r\n4711\r\ndaily 2026-12-3 9\r\n"));
    const CalendarDate day1{2026, 12, 14}, day2{2026, 12, 15};

    SolvedChallenges read = record_solved_challenge(path, 4711, Help::None, day1);
    QVERIFY(read.ok); // solved before, on another day: the day is still added
    QCOMPARE(read.daily_dates, (std::set<CalendarDate>{day1}));
    QVERIFY(record_solved_challenge(path, 4711, Help::None, day1).ok); // once a day
    QVERIFY(record_solved_challenge(path, 12, Help::Taken, day2).ok);
    read = read_solved_challenges(path);
    QCOMPARE(read.daily_dates, (std::set<CalendarDate>{day1}));
    QCOMPARE(read.numbers, (std::set<int>{12, 4711})); // a day line is no number of its own
    QCOMPARE(read.helped, (std::set<int>{12}));
    QCOMPARE(read_bytes(path), QByteArray("x\r\n4711\r\ndaily 2026-12-3 9\r\n"
                                          "daily 2026-12-14 4711\r\n12 (with help)\r\n"));

    read = record_solved_challenge(path, 12, Help::None, day2);
    QCOMPARE(read.daily_dates, (std::set<CalendarDate>{day1, day2}));
    QVERIFY(read.helped.empty());
    QCOMPARE(read_bytes(path), QByteArray("x\r\n4711\r\ndaily 2026-12-3 9\r\n"
                                          "daily 2026-12-14 4711\r\n12\r\n"
                                          "daily 2026-12-15 12\r\n"));
    // The number of a day line is no challenge solved: a reader that knows no day lines agrees.
    QVERIFY(write_bytes(path, "daily 2026-12-15 12\r\ndaily 2026-12-16 0\r\n"
                              "daily  2026-12-17 5\r\n"));
    read = read_solved_challenges(path);
    QVERIFY(read.numbers.empty());
    QCOMPARE(read.daily_dates, (std::set<CalendarDate>{day2}));
}

void TestChallengeFile::reads_odd_files_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("empty") << QByteArray() << QList<int>{};
    QTest::newRow("LF endings, no last ending") << QByteArray("3\n5") << QList<int>{3, 5};
    QTest::newRow("no numbers") << QByteArray("0\r\n-4\r\n07\r\nx\r\n 8\r\n1e3\r\n")
                                << QList<int>{};
    QTest::newRow("too large") << QByteArray("9999999999\r\n12\r\n") << QList<int>{12};
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9 \xff\xfe\r\n3\r\n") << QList<int>{3};
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                         "3\r\n5\r\n")
                                           << QList<int>{3, 5};
}

void TestChallengeFile::reads_odd_files() {
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, numbers);
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.txt");
    QVERIFY(write_bytes(path, content));
    const SolvedChallenges read = read_solved_challenges(path);
    QVERIFY(read.ok);
    QCOMPARE(QList<int>(read.numbers.begin(), read.numbers.end()), numbers);
    // Recording keeps every line it does not understand.
    QVERIFY(record_solved_challenge(path, 100).ok);
    QVERIFY(read_bytes(path).startsWith(
        QByteArray(content).replace("\r\n", "\n").replace("\n", "\r\n")));
    QVERIFY(read_solved_challenges(path).numbers.count(100));
}

void TestChallengeFile::unwritable_file_is_reported_and_kept() {
    QTemporaryDir dir;
    // A folder where the file should be: nothing can be read or written there.
    const QString path = challenge_file_path(dir.path() + "/", "Bob.txt");
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!read_solved_challenges(path).ok);
    const SolvedChallenges result = record_solved_challenge(path, 1);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());

    // An over-long file is refused, not read whole, and left as it is.
    const QString big = dir.filePath("big.txt");
    QVERIFY(write_bytes(big, QByteArray(5000, '1')));
    QVERIFY(!read_solved_challenges(big).ok);
    QVERIFY(!record_solved_challenge(big, 2).ok);
    QCOMPARE(read_bytes(big), QByteArray(5000, '1'));
}

QTEST_GUILESS_MAIN(TestChallengeFile)
#include "tst_challenge_file.moc"
