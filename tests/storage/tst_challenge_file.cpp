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

void TestChallengeFile::reads_odd_files_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("empty") << QByteArray() << QList<int>{};
    QTest::newRow("LF endings, no last ending") << QByteArray("3\n5") << QList<int>{3, 5};
    QTest::newRow("no numbers") << QByteArray("0\r\n-4\r\n07\r\nx\r\n 8\r\n1e3\r\n")
                                << QList<int>{};
    QTest::newRow("too large") << QByteArray("9999999999\r\n12\r\n") << QList<int>{12};
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9 \xff\xfe\r\n3\r\n") << QList<int>{3};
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
