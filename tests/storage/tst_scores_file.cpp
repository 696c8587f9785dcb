// Tests of the scores file: ranking solves, keeping what other copies and other versions wrote,
// backups, and refusing what cannot be written.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <optional>
#include <thread>

#include "storage/file_lock.h"
#include "storage/scores_file.h"
#include "storage/text_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// "time/moves" of each solve, by a space: the short form the ranking table is written in.
QString short_form(const ScoreEntry& entry) {
    return QStringLiteral("%1/%2").arg(entry.time_ms).arg(entry.moves);
}

QString short_form(const std::vector<ScoreEntry>& entries) {
    QStringList parts;
    for (const ScoreEntry& entry : entries)
        parts << short_form(entry);
    return parts.join(u' ');
}

QString short_form(const std::optional<ScoreEntry>& entry) {
    return entry ? short_form(*entry) : QString();
}

// Solve `n` of challenge level 2: dated a minute after solve n - 1.
ScoreEntry level_solve(const QString& time_and_moves, int n) {
    const QStringList parts = time_and_moves.split(u'/');
    return {parts.at(0).toLongLong(), parts.at(1).toInt(),
            QStringLiteral("2026-12-17   13:%1").arg(n, 2, 10, QLatin1Char('0')), 100 + n};
}

} // namespace

class TestScoresFile : public QObject {
    Q_OBJECT

  private slots:
    void ranks_solves_data();
    void ranks_solves();
    void keeps_what_another_copy_recorded();
    void backs_up_the_file_it_replaces();
    void keeps_lines_it_does_not_know();
    void missing_file_is_an_empty_book();
    void solve_that_changes_nothing_leaves_the_file();
    void unwritable_folder_is_reported();
};

void TestScoresFile::ranks_solves_data() {
    QTest::addColumn<QString>("before");       // solves recorded first, in order
    QTest::addColumn<QString>("solve");        // the solve recorded last
    QTest::addColumn<bool>("kept");            // whether the file changed
    QTest::addColumn<bool>("best_time");       // reported as the table's fastest
    QTest::addColumn<QString>("beaten_time");  // the fastest it beat
    QTest::addColumn<bool>("fewest_moves");    // reported as the fewest moves
    QTest::addColumn<QString>("beaten_moves"); // the fewest moves it beat
    QTest::addColumn<QString>("fastest");      // the table's fastest afterwards
    QTest::addColumn<QString>("fewest");       // the table's fewest moves afterwards
    QTest::addColumn<int>("lines");            // lines the file holds afterwards

    const QString ten = "1000/50 2000/50 3000/50 4000/50 5000/50 6000/50 7000/50 8000/50 "
                        "9000/50 10000/50";
    const QString ten_but_last = "1000/50 2000/50 3000/50 4000/50 5000/50 6000/50 7000/50 8000/50 "
                                 "9000/50";
    // The fewest moves, slow, then ten faster solves: it stays beside them.
    const QString slow_fewest = "90000/5 " + ten;

    QTest::newRow("first solve") << ""
                                 << "5000/30" << true << true << "" << true << ""
                                 << "5000/30"
                                 << "5000/30" << 1;
    QTest::newRow("faster, more moves") << "5000/30"
                                        << "4000/40" << true << true << "5000/30" << false << ""
                                        << "4000/40 5000/30"
                                        << "5000/30" << 2;
    QTest::newRow("equal time keeps the earlier ahead")
        << "5000/30"
        << "5000/40" << true << false << "" << false << ""
        << "5000/30 5000/40"
        << "5000/30" << 2;
    QTest::newRow("eleventh is not kept")
        << ten << "11000/60" << false << false << "" << false << "" << ten << "1000/50" << 10;
    QTest::newRow("equal to the tenth is not kept")
        << ten << "10000/60" << false << false << "" << false << "" << ten << "1000/50" << 10;
    QTest::newRow("faster pushes out the tenth")
        << ten << "2500/60" << true << false << "" << false << ""
        << "1000/50 2000/50 2500/60 3000/50 4000/50 5000/50 6000/50 7000/50 8000/50 9000/50"
        << "1000/50" << 10;
    QTest::newRow("slower with fewer moves")
        << ten << "20000/10" << true << false << "" << true << "1000/50" << ten << "20000/10" << 11;
    QTest::newRow("slower with as few moves")
        << ten << "20000/50" << false << false << "" << false << "" << ten << "1000/50" << 10;
    QTest::newRow("fewest moves stay beyond the ten")
        << slow_fewest << "500/60" << true << true << "1000/50" << false << ""
        << "500/60 " + ten_but_last << "90000/5" << 11;
    QTest::newRow("beaten fewest moves beyond the ten go")
        << slow_fewest << "95000/4" << true << false << "" << true << "90000/5" << ten << "95000/4"
        << 11;
}

void TestScoresFile::ranks_solves() {
    QFETCH(QString, before);
    QFETCH(QString, solve);
    QFETCH(bool, kept);
    QFETCH(bool, best_time);
    QFETCH(QString, beaten_time);
    QFETCH(bool, fewest_moves);
    QFETCH(QString, beaten_moves);
    QFETCH(QString, fastest);
    QFETCH(QString, fewest);
    QFETCH(int, lines);

    QTemporaryDir dir;
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    QCOMPARE(path, dir.path() + "/scores/Ann.txt");
    // A free game's solve: another table, no rival to any level's.
    QVERIFY(record_score(path, kFreeGameTable, {1, 1, "2026-12-17   12:00", 0}).ok);
    int n = 0;
    for (const QString& earlier : before.split(u' ', Qt::SkipEmptyParts))
        QVERIFY(record_score(path, 2, level_solve(earlier, n++)).ok);
    const QByteArray bytes = read_bytes(path);
    const ScoreBook book_before = read_scores(path);

    const ScoreEntry entry = level_solve(solve, n);
    const ScoreOutcome outcome = record_score(path, 2, entry);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.best_time, best_time);
    QCOMPARE(short_form(outcome.beaten_time), beaten_time);
    QCOMPARE(outcome.fewest_moves, fewest_moves);
    QCOMPARE(short_form(outcome.beaten_moves), beaten_moves);

    const ScoreTable& table = outcome.book.tables[2];
    QCOMPARE(short_form(table.fastest), fastest);
    QCOMPARE(short_form(table.fewest_moves), fewest);
    if (kept) {
        QCOMPARE(table.newest, std::optional<ScoreEntry>(entry));
    } else {
        QCOMPARE(read_bytes(path), bytes);
        QCOMPARE(table.newest, book_before.tables[2].newest);
    }
    // The file says what the outcome says, with the free game's solve beside it.
    const ScoreBook read = read_scores(path);
    QVERIFY(read.ok);
    QCOMPARE(short_form(read.tables[2].fastest), fastest);
    QCOMPARE(read.tables[2].newest, table.newest);
    QCOMPARE(short_form(read.tables[kFreeGameTable].fastest), QString("1/1"));
    QCOMPARE(read_bytes(path).count("\r\n"), lines + 1);
}

// Another running copy records a solve under the file's lock while this one records its own:
// this one waits for the lock and reads the file again under it, so the other's line stays and
// counts in the ranking.
void TestScoresFile::keeps_what_another_copy_recorded() {
    QTemporaryDir dir;
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    QVERIFY(record_score(path, 1, {5000, 20, "2026-12-17   13:00", 7}).ok);
    std::optional<DataFileLock> other(std::in_place, path);
    QString error;
    QVERIFY(other->lock(&error));
    const LockWatch watch(DataFileLock::lock_path(path));
    std::atomic<bool> done = false;
    ScoreOutcome outcome;
    std::thread mine([&] {
        outcome = record_score(path, 1, {4500, 25, "2026-12-17   13:10", 9});
        done = true;
    });
    const bool waited = watch.opened([&] { return done.load(); });
    const bool written = write_bytes_atomically( // the other copy's record, read, added, written
        path, read_bytes(path) + "level 1;4000;30;8;2026-12-17   13:05\r\n", &error);
    other.reset();
    mine.join();
    QVERIFY2(waited, "the solve was recorded while another copy held the file's lock");
    QVERIFY2(written, qPrintable(error));
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QVERIFY(!outcome.best_time); // the other copy's 4000 is the fastest
    QCOMPARE(read_bytes(path), QByteArray("level 1;5000;20;7;2026-12-17   13:00\r\n"
                                          "level 1;4000;30;8;2026-12-17   13:05\r\n"
                                          "level 1;4500;25;9;2026-12-17   13:10\r\n"));
    QCOMPARE(short_form(outcome.book.tables[1].fastest), QString("4000/30 4500/25 5000/20"));
}

void TestScoresFile::backs_up_the_file_it_replaces() {
    QTemporaryDir dir;
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    QVERIFY(record_score(path, 3, {5000, 20, "2026-12-17   13:00", 7}).ok);
    const QByteArray first = read_bytes(path);
    QVERIFY(record_score(path, 3, {4000, 20, "2026-12-17   13:01", 8}).ok);
    const QFileInfoList backups =
        QDir(dir.path() + "/scores/backups").entryInfoList({"Ann.txt.*Z.bak"}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(read_bytes(backups.at(0).filePath()), first);
}

// Lines of another version or edited by hand are ignored when read and written back as they
// were; only good lines rank, and the newest is the last line its table keeps.
void TestScoresFile::keeps_lines_it_does_not_know() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QByteArray content = "# my times\r\n"
                         "level 5;100;1;1;2026-12-17   13:00\r\n" // no such level
                         "free;100;1;3;2026-12-17   13:00\r\n"    // a challenge in the free game
                         "level 1;100;1;0;2026-12-17   13:00\r\n" // a level without challenge
                         "level 1;0100;1;3;2026-12-17   13:00\r\n"
                         "level 1;-100;1;3;2026-12-17   13:00\r\n"
                         "level 1;100;1;3;2026-12-17 13:00\r\n"
                         "level 1;100;1;3;2026-12-17   13:00;more\r\n"
                         "level 1;100;1;3\r\n"
                         "caf\xe9;\xff\r\n"
                         "\r\n"
                         "level 1;2000;10;3;2026-12-17   13:00\n" // LF alone is a line end too
                         "level 1;1000;20;4;2026-12-17   13:01\r\n";
    for (int i = 0; i < 10; ++i) // ten faster than both above: those two rank out
        content += QStringLiteral("level 1;%1;30;5;2026-12-17   13:02\r\n").arg(500 + i).toUtf8();
    content += "level 1;3000;40;6;2026-12-17   13:03\r\n"; // the last, kept by no ranking
    QVERIFY(write_bytes(path, content));

    const ScoreBook read = read_scores(path);
    QVERIFY(read.ok);
    const ScoreTable& table = read.tables[1];
    QCOMPARE(table.fastest.size(), std::size_t(kKeptFastest));
    QCOMPARE(table.fastest.front().time_ms, qint64(500));
    QCOMPARE(table.fewest_moves, std::optional<ScoreEntry>({2000, 10, "2026-12-17   13:00", 3}));
    QCOMPARE(table.newest->time_ms, qint64(509));
    for (int t : {0, 2, 3, 4})
        QVERIFY(read.tables[t].fastest.empty() && !read.tables[t].newest);

    // A solve elsewhere keeps every line byte for byte.
    QVERIFY(record_score(path, kFreeGameTable, {7000, 70, "2026-12-17   14:00", 0}).ok);
    QCOMPARE(read_bytes(path), QByteArray(content).replace("\n", "\r\n").replace("\r\r\n", "\r\n") +
                                   "free;7000;70;0;2026-12-17   14:00\r\n");
}

void TestScoresFile::missing_file_is_an_empty_book() {
    QTemporaryDir dir;
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    const ScoreBook book = read_scores(path);
    QVERIFY(book.ok);
    for (const ScoreTable& table : book.tables)
        QVERIFY(table.fastest.empty() && !table.fewest_moves && !table.newest);
    QVERIFY(!QFileInfo::exists(dir.path() + "/scores")); // reading makes nothing
}

void TestScoresFile::solve_that_changes_nothing_leaves_the_file() {
    QTemporaryDir dir;
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    QVERIFY(record_score(path, kFreeGameTable, {1000, 10, "2026-12-17   13:00", 0}).ok);
    for (int i = 0; i < kKeptFastest - 1; ++i)
        QVERIFY(record_score(path, kFreeGameTable, {2000, 20, "2026-12-17   13:01", 0}).ok);
    QVERIFY(QDir(dir.path() + "/scores/backups").removeRecursively());
    const QByteArray bytes = read_bytes(path);
    const QDateTime stamp = QDateTime::currentDateTimeUtc().addDays(-3);
    QVERIFY(set_modified(path, stamp));

    const ScoreOutcome outcome =
        record_score(path, kFreeGameTable, {2000, 20, "2026-12-17   13:02", 0});
    QVERIFY(outcome.ok);
    QVERIFY(!outcome.best_time && !outcome.fewest_moves);
    QCOMPARE(outcome.book.tables[kFreeGameTable].fastest.size(), std::size_t(kKeptFastest));
    QCOMPARE(read_bytes(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), stamp);
    QVERIFY(!QFileInfo::exists(dir.path() + "/scores/backups"));
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestScoresFile::unwritable_folder_is_reported() {
    QTemporaryDir dir;
    // A file where the scores folder should be: nothing can be made in it.
    QVERIFY(write_bytes(dir.filePath("scores"), "not a folder"));
    const QString path = scores_file_path(dir.path() + "/", "Ann.txt");
    const ScoreOutcome outcome = record_score(path, 1, {1000, 10, "2026-12-17   13:00", 1});
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(read_bytes(dir.filePath("scores")), QByteArray("not a folder"));

    // A folder where the file should be: it can be neither read nor replaced.
    const QString blocked = dir.filePath("Bob.txt");
    QVERIFY(QDir().mkpath(blocked));
    const ScoreBook book = read_scores(blocked);
    QVERIFY(!book.ok);
    QVERIFY(!book.error.isEmpty());
    QVERIFY(!record_score(blocked, 1, {1000, 10, "2026-12-17   13:00", 1}).ok);
    QVERIFY(QFileInfo(blocked).isDir());
}

QTEST_GUILESS_MAIN(TestScoresFile)
#include "tst_scores_file.moc"
