// Tests of the data folder, the start-up refresh of data files and the player name guard.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

#include "storage/data_folder.h"
#include "storage/file_lock.h"
#include "storage/settings.h"
#include "storage/text_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

// Checks the data folder functions against real files, most of them in a temporary folder made
// anew for each test or row. Qt Test runs the private slots in the order of their declaration, and
// a slot ending in _data supplies rows that its partner fetches by column name. The tests share no
// members, so what could pass from one to another is the process environment: the two that change
// a variable put it back before they check anything. File times are set by hand wherever a
// decision depends on age, so that no test has to wait for time to pass. One test holds a file
// lock while a second thread runs the refresh, and there the order of save, release and join
// matters.
class TestDataFolder : public QObject {
    Q_OBJECT

  private slots:
    void folder_lies_in_the_data_home();
    void ensure_folder_creates_parents_and_reports_failure();
    void source_is_newer_by_day_then_time_data();
    void source_is_newer_by_day_then_time();
    void copy_file_if_newer_data();
    void copy_file_if_newer();
    void copy_carries_time_of_copying();
    void clock_going_back_does_not_make_an_older_copy_newer();
    void refresh_copies_only_sound_files_data();
    void refresh_copies_only_sound_files();
    void refresh_looks_again_under_the_lock();
    void refresh_keeps_the_last_20_backups();
    void long_names_keep_backups_of_their_own();
    void removes_stale_temporary_files();
    void creates_a_missing_file_and_keeps_one_present();
    void refuses_unsafe_player_names_data();
    void refuses_unsafe_player_names();
    void settings_read_data();
    void settings_read();
    void settings_round_trip_and_failed_write();
    void special_files_are_refused_at_once_data();
    void special_files_are_refused_at_once();
};

void TestDataFolder::folder_lies_in_the_data_home() {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString folder = data_folder();
    // A data home given with trailing separators still yields exactly one at the end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "//"));
    const QString folder_from_slashes = data_folder();
    // Put back before the comparisons: a failing QCOMPARE returns from the function at once and
    // would leave the later tests with a data home that no longer exists.
    qputenv("XDG_DATA_HOME", saved);

    QCOMPARE(folder, home.path() + "/Dravento/Plumbrix_Puzzle_No_5280/");
    QCOMPARE(folder_from_slashes, folder);
}

void TestDataFolder::ensure_folder_creates_parents_and_reports_failure() {
    QTemporaryDir dir;
    QString error;
    const QString folder = dir.filePath("a/b/c/");
    QVERIFY(ensure_folder(folder, &error));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(ensure_folder(folder, &error)); // already there

    // A regular file stands where a parent folder is needed, so the system answers ENOTDIR.
    // Comparing with strerror() instead of a fixed text lets the check pass in any language.
    QVERIFY(write_bytes(dir.filePath("file"), "x"));
    QVERIFY(!ensure_folder(dir.filePath("file/sub/"), &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOTDIR))); // the system's reason
}

void TestDataFolder::source_is_newer_by_day_then_time_data() {
    QTest::addColumn<QDateTime>("source");
    QTest::addColumn<QDateTime>("destination");
    QTest::addColumn<bool>("newer");
    const QDate day(2026, 3, 10);
    // Without a time zone argument QDateTime takes local time, so both stamps of a row are in the
    // same zone.
    const auto at = [](QDate d, int h, int m, int s = 0, int ms = 0) {
        return QDateTime(d, QTime(h, m, s, ms));
    };
    // 11 March 08:00 is 20 hours after 10 March 12:00. Comparing the times of day alone would call
    // it older.
    QTest::newRow("later day, earlier time") << at(day.addDays(1), 8, 0) << at(day, 12, 0) << true;
    QTest::newRow("same day, later time") << at(day, 12, 0, 1) << at(day, 12, 0) << true;
    QTest::newRow("same day, 1 ms later") << at(day, 12, 0, 0, 1) << at(day, 12, 0) << true;
    // Equal stamps do not count as newer; the comparison is strict.
    QTest::newRow("same stamp") << at(day, 12, 0) << at(day, 12, 0) << false;
    QTest::newRow("same day, earlier") << at(day, 11, 0) << at(day, 12, 0) << false;
    QTest::newRow("earlier day, later time")
        << at(day.addDays(-1), 23, 0) << at(day, 1, 0) << false;
}

void TestDataFolder::source_is_newer_by_day_then_time() {
    QFETCH(QDateTime, source);
    QFETCH(QDateTime, destination);
    QFETCH(bool, newer);
    QCOMPARE(source_is_newer(source, destination), newer);
}

void TestDataFolder::copy_file_if_newer_data() {
    // Offsets of the source's stamp from the destination's, 10:00:00 on a day without a clock
    // change; an empty offset leaves that file out.
    QTest::addColumn<bool>("has_source");
    QTest::addColumn<bool>("has_destination");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("copies");
    // One day forward and 3600 s back puts the source at 11 March 09:00, an earlier time of day
    // than the destination's 10:00 but 23 hours later.
    QTest::newRow("later day, earlier time") << true << true << 1 << -3600 << true;
    QTest::newRow("same day, later time") << true << true << 0 << 60 << true;
    // A source 2 s later is copied and one 1 s later, two rows below, is not, although
    // source_is_newer() accepts 1 ms. The margin belongs to the copying, not to the comparison.
    QTest::newRow("same day, 2 s later") << true << true << 0 << 2 << true;
    QTest::newRow("same stamp") << true << true << 0 << 0 << false;
    QTest::newRow("same day, within 2 s") << true << true << 0 << 1 << false;
    QTest::newRow("same day, earlier") << true << true << 0 << -60 << false;
    QTest::newRow("earlier day, later time") << true << true << -1 << 3600 << false;
    // With no destination the age of the source does not matter: even one 400 days before the base
    // date is copied.
    QTest::newRow("missing destination, old source") << true << false << -400 << 0 << true;
    QTest::newRow("missing source") << false << true << 0 << 0 << false;
    QTest::newRow("both missing") << false << false << 0 << 0 << false;
}

void TestDataFolder::copy_file_if_newer() {
    QFETCH(bool, has_source);
    QFETCH(bool, has_destination);
    QFETCH(int, days);
    QFETCH(int, seconds);
    QFETCH(bool, copies);
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    const QString destination = dir.filePath("data/Player.txt");
    QVERIFY(QDir().mkpath(dir.filePath("data")));
    const QDateTime base(QDate(2026, 3, 10), QTime(10, 0, 0));
    // With no destination file its folder still exists, so the copy has to create only the file
    // itself.
    if (has_destination) {
        QVERIFY(write_bytes(destination, "0\r\nold\r\n"));
        QVERIFY(set_modified(destination, base));
    }
    if (has_source) {
        QVERIFY(write_bytes(source, "1\r\nnew\r\n"));
        QVERIFY(set_modified(source, base.addDays(days).addSecs(seconds)));
    }

    // Qualified because the slot of the same name hides the free function inside this class; an
    // unqualified call would find the slot, which takes no arguments.
    plumbrix::copy_file_if_newer(source, destination, DataFileKind::Players);

    const QByteArray expected = copies ? "1\r\nnew\r\n" : (has_destination ? "0\r\nold\r\n" : "");
    QCOMPARE(read_bytes(destination), expected);
    // A missing destination is expected to read as no bytes, just like an empty one, so only this
    // check tells the two apart.
    QCOMPARE(QFileInfo::exists(destination), copies || has_destination);
    // When nothing is copied the time stamp must stay too, as later starts decide by it.
    if (has_destination && !copies)
        QCOMPARE(QFileInfo(destination).lastModified(), base);
}

void TestDataFolder::copy_carries_time_of_copying() {
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    const QString destination = dir.filePath("destination.txt");
    QVERIFY(write_bytes(source, "1\r\nnew\r\n"));
    // The source is 30 days old and the destination 60, so the copy is due. Had the copy kept its
    // source's stamp, it would be 30 days old and fail the check against the time of copying.
    QVERIFY(set_modified(source, QDateTime::currentDateTime().addDays(-30)));
    QVERIFY(write_bytes(destination, "0\r\nold\r\n"));
    QVERIFY(set_modified(destination, QDateTime::currentDateTime().addDays(-60)));

    // Two seconds of slack allow for a file system that records times more coarsely than the clock
    // gives them.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    plumbrix::copy_file_if_newer(source, destination, DataFileKind::Players);
    QCOMPARE(read_bytes(destination), QByteArray("1\r\nnew\r\n"));
    const QDateTime copied = QFileInfo(destination).lastModified();
    QVERIFY2(copied >= before, qPrintable(copied.toString(Qt::ISODateWithMs)));

    // The next start finds the copy no older than its source and leaves a local change alone.
    QVERIFY(write_bytes(destination, "2\r\nchanged\r\n"));
    // Rewriting the file gave it a fresh stamp. Setting it back to the time of copying shows that
    // this stamp alone is enough to protect the local change.
    QVERIFY(set_modified(destination, copied));
    plumbrix::copy_file_if_newer(source, destination, DataFileKind::Players);
    QCOMPARE(read_bytes(destination), QByteArray("2\r\nchanged\r\n"));
}

void TestDataFolder::clock_going_back_does_not_make_an_older_copy_newer() {
    // On 25 October 2026 Berlin's clocks go back from 03:00 to 02:00. The data file was written
    // at 02:10 after the change, the copy at 02:50 before it: older, though its wall time is later.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Given in UTC so that each instant is unambiguous. The clocks change at 01:00 UTC, so 00:50
    // UTC is 02:50 at two hours ahead and 01:10 UTC is 02:10 at one hour ahead.
    const QDateTime copy = QDateTime(QDate(2026, 10, 25), QTime(0, 50), Qt::UTC);
    const QDateTime data = QDateTime(QDate(2026, 10, 25), QTime(1, 10), Qt::UTC);
    // Tests the premise: if the zone were unknown and UTC used instead, the times would be 00:50
    // and 01:10 and the case would prove nothing. All three results are worked out while the zone
    // is set and checked after it is put back.
    const bool wall_time_later = copy.toLocalTime().time() > data.toLocalTime().time();
    const bool newer = source_is_newer(copy, data);
    const bool reverse = source_is_newer(data, copy);
    // A null array means that the variable was not set. It is then removed, not set to nothing,
    // because an empty TZ means UTC and not the system's own zone.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    QVERIFY2(wall_time_later, "the time zone data of Europe/Berlin is missing");
    QVERIFY(!newer);
    QVERIFY(reverse);
}

void TestDataFolder::refresh_copies_only_sound_files_data() {
    QTest::addColumn<int>("kind");        // DataFileKind
    QTest::addColumn<QByteArray>("copy"); // the working folder's copy, newer than the data file
    QTest::addColumn<QString>("special"); // "link", "folder", "future" or empty
    QTest::addColumn<int>("outcome");     // RefreshOutcome
    const int players = int(DataFileKind::Players);
    const int solutions = int(DataFileKind::Solutions);
    const QByteArray records = QByteArray(kSolvedCode.toUtf8() + ";\"d\"\r\n").repeated(2);
    const int copied = int(RefreshOutcome::Copied);
    const int refused = int(RefreshOutcome::NotOfItsKind);
    QTest::newRow("records") << solutions << records << "" << copied;
    // The date is optional, and a bare line feed ends a record as well as CR LF does.
    QTest::newRow("records, no date") << solutions << (kSolvedCode.toUtf8() + "\n") << "" << copied;
    QTest::newRow("half a line") << solutions << records.left(150) << "" << refused;
    // Cut inside the last record's date: still 40 fields, but not the record that was written.
    QTest::newRow("cut inside a date")
        << solutions << records + kSolvedCode.toUtf8() + ";\"2026-12-15   10"
        << "" << refused;
    QTest::newRow("empty") << solutions << QByteArray() << "" << refused;
    // The length of 10 is given because a QByteArray made from a bare literal would stop at the
    // first zero byte. The literal is split because E is a hex digit and would otherwise be read
    // as part of the escape before it.
    QTest::newRow("binary") << solutions
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << "" << refused;
    // Split and given its length for the same reasons: the 1 after the escape is a hex digit, and
    // half of the last six bytes are zero.
    QTest::newRow("UTF-16") << solutions
                            << QByteArray("\xff\xfe"
                                          "1\0;\0"
                                          "2\0",
                                          8)
                            << "" << refused;
    QTest::newRow("link to records") << solutions << records << "link" << refused;
    QTest::newRow("folder") << solutions << QByteArray() << "folder" << refused;
    QTest::newRow("stamped in the future")
        << solutions << records << "future" << int(RefreshOutcome::FutureStamp);
    QTest::newRow("players") << players << QByteArray("1\r\nAnn\r\n") << "" << copied;
    // A players file has to begin with a number line; a name alone is not enough for the file to
    // pass as its kind.
    QTest::newRow("players, no number") << players << QByteArray("Ann\r\n") << "" << refused;
    QTest::newRow("players, empty") << players << QByteArray() << "" << refused;
    QTest::newRow("players, binary") << players << QByteArray("0\r\n\x01\x02", 5) << "" << refused;
}

// A copy replaces the data file only when it is a regular file that reads as a file of its kind
// and is not stamped in the future; the replaced content is kept in backups/.
void TestDataFolder::refresh_copies_only_sound_files() {
    QFETCH(int, kind);
    QFETCH(QByteArray, copy);
    QFETCH(QString, special);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("data")));
    const QString source = dir.filePath("copy.txt");
    const QString destination = dir.filePath("data/file.txt");
    // The old solutions file has 50 records and the copies that pass have one or two. If a copy
    // only wrote over the beginning, the old tail would remain and the comparison of contents
    // would fail.
    const QByteArray old = kind == int(DataFileKind::Players)
                               ? QByteArray("0\r\nBob\r\n")
                               : QByteArray(kSolvedCode.toUtf8() + ";\"old\"\r\n").repeated(50);
    QVERIFY(write_bytes(destination, old));
    // Two days old against a source one hour old, so in the rows without a special case the source
    // is clearly newer and only its content decides.
    QVERIFY(set_modified(destination, QDateTime::currentDateTime().addDays(-2)));
    if (special == "folder") {
        QVERIFY(QDir().mkdir(source));
    } else if (special == "link") {
        QVERIFY(write_bytes(dir.filePath("target.txt"), copy));
        // The target was written just now and holds sound records, so being a link is the only
        // ground left for refusing it.
        QVERIFY(QFile::link(dir.filePath("target.txt"), source));
    } else {
        QVERIFY(write_bytes(source, copy));
        // An hour ahead of the clock for the future row, an hour behind it for the others.
        QVERIFY(set_modified(
            source, QDateTime::currentDateTime().addSecs(special == "future" ? 3600 : -3600)));
    }

    const RefreshOutcome result =
        plumbrix::copy_file_if_newer(source, destination, DataFileKind(kind));
    QCOMPARE(int(result), outcome);
    const QStringList backups = QDir(dir.filePath("data/backups")).entryList(QDir::Files);
    if (outcome == int(RefreshOutcome::Copied)) {
        QCOMPARE(read_bytes(destination), copy);
        QCOMPARE(backups.size(), 1);
        // The name is the file's own name, a UTC stamp to the millisecond and an ending, as in
        // file.txt.20261215T101010.123Z.bak.
        QVERIFY2(QRegularExpression("^file\\.txt\\.\\d{8}T\\d{6}\\.\\d{3}Z\\.bak$")
                     .match(backups.at(0))
                     .hasMatch(),
                 qPrintable(backups.at(0)));
        QCOMPARE(read_bytes(dir.filePath("data/backups/") + backups.at(0)), old);
    } else {
        // A refusal must come before anything is touched: the content stays, and no backup is left
        // behind for a replacement that did not happen.
        QCOMPARE(read_bytes(destination), old);
        QVERIFY(backups.isEmpty());
    }
    // The future-stamped copy is not trusted at the next start either.
    if (special == "future")
        QCOMPARE(plumbrix::copy_file_if_newer(source, destination, DataFileKind(kind)),
                 RefreshOutcome::FutureStamp);
}

// A running copy saves into the data file while the start-up refresh waits for its lock: the copy
// in the working folder, newer than the file was, is older than the file is now and stays out.
void TestDataFolder::refresh_looks_again_under_the_lock() {
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("data")));
    const QString source = dir.filePath("Player.txt");
    const QString destination = dir.filePath("data/Player.txt");
    const QByteArray saved = QByteArray(kSolvedCode.toUtf8() + ";\"saved\"\r\n").repeated(2);
    QVERIFY(write_bytes(destination, kSolvedCode.toUtf8() + ";\"old\"\r\n"));
    QVERIFY(set_modified(destination, QDateTime::currentDateTime().addDays(-2)));
    QVERIFY(write_bytes(source, kSolvedCode.toUtf8() + ";\"copy\"\r\n"));
    QVERIFY(set_modified(source, QDateTime::currentDateTime().addSecs(-3600)));

    // Held in an optional so that the lock can be let go at a chosen moment below and not only at
    // the end of the function.
    std::optional<DataFileLock> held(std::in_place, destination);
    QString error;
    QVERIFY(held->lock(&error));
    // Set up after the test has taken its own lock and before the thread starts, so that an
    // opening of the lock file seen from here on is the refresh's.
    const LockWatch watch(DataFileLock::lock_path(destination));
    // Read by this thread while the refresh may be setting it, hence atomic. The outcome needs no
    // such care, as it is read only after the join.
    std::atomic<bool> done = false;
    // Starts as a value that the test does not expect, so a result that was never set cannot pass.
    RefreshOutcome outcome = RefreshOutcome::Failed;
    std::thread refresh([&] {
        outcome = plumbrix::copy_file_if_newer(source, destination, DataFileKind::Solutions);
        done = true;
    });
    // The save must fall between the start of the refresh and its getting the lock, so the test
    // first waits until the lock file is opened. The callback ends the wait early if the refresh
    // returns without stopping at the lock.
    const bool waited = watch.opened([&] { return done.load(); });
    // Written while the lock is still held. The data file is now stamped with the present time and
    // the source is an hour old, so a refresh that looks again finds nothing to copy.
    const bool written = write_bytes_atomically(destination, saved, &error); // the copy's save
    // Released before the join; the other way round the refresh would wait for the lock and this
    // thread for the refresh, for ever.
    held.reset();
    refresh.join();
    // Checked only after the join: a failing QVERIFY returns from the function, and destroying a
    // thread that was not joined ends the program.
    QVERIFY2(waited, "the refresh did not wait for the lock");
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(outcome, RefreshOutcome::Unchanged);
    QCOMPARE(read_bytes(destination), saved);
    QVERIFY(!QDir(dir.filePath("data/backups")).exists());
}

void TestDataFolder::refresh_keeps_the_last_20_backups() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Ann.txt");
    // This name begins with the whole of "Ann.txt.", so its backups would be counted as Ann's if
    // files were matched by that beginning alone.
    QVERIFY(write_bytes(dir.filePath("Ann.txt.txt"), "another player's file"));
    QString error;
    // Contents 0 to 22 make 23 backups in quick succession. Each needs a name of its own that
    // sorts after the one before, or the count and the first and last contents below would be
    // wrong.
    for (int i = 0; i < 23; ++i) {
        QVERIFY(write_bytes(file, QByteArray::number(i)));
        QVERIFY2(back_up_data_file(file, &error), qPrintable(error));
    }
    // Another file's backup and an unrelated file in the folder are left alone.
    QVERIFY(back_up_data_file(dir.filePath("Ann.txt.txt"), &error));
    QVERIFY(write_bytes(dir.filePath("backups/Ann.txt.notes"), "mine"));
    const QStringList all = QDir(dir.filePath("backups")).entryList(QDir::Files, QDir::Name);
    // 20 of Ann.txt, one of Ann.txt.txt and the notes file.
    QCOMPARE(all.size(), 22);
    // A digit must follow the dot, which leaves out both Ann.txt.txt.* and Ann.txt.notes.
    const QStringList ann = all.filter(QRegularExpression("^Ann\\.txt\\.\\d"));
    QCOMPARE(ann.size(), 20);
    // The stamps sort by time, so the first name is the oldest backup kept. Of 0 to 22 the oldest
    // three, 0, 1 and 2, are gone.
    QCOMPARE(read_bytes(dir.filePath("backups/") + ann.first()), QByteArray("3"));
    QCOMPARE(read_bytes(dir.filePath("backups/") + ann.last()), QByteArray("22"));

    // A name so long that the stamp would not fit is shortened; its backups are still counted.
    const QString longest = dir.filePath(QString(244, u'a') + ".txt");
    for (int i = 0; i < 21; ++i) {
        QVERIFY(write_bytes(longest, QByteArray::number(i)));
        QVERIFY2(back_up_data_file(longest, &error), qPrintable(error));
    }
    QCOMPARE(QDir(dir.filePath("backups")).entryList({"aaa*"}, QDir::Files).size(), 20);

    // A player whose name begins with a dot has hidden files; their backups are counted too.
    const QString hidden = dir.filePath(".Ann.txt");
    for (int i = 0; i < 21; ++i) {
        QVERIFY(write_bytes(hidden, QByteArray::number(i)));
        QVERIFY2(back_up_data_file(hidden, &error), qPrintable(error));
    }
    // QDir leaves out names that begin with a dot unless Hidden is asked for, so without it the
    // count would be 0.
    QCOMPARE(
        QDir(dir.filePath("backups")).entryList({".Ann.txt.*"}, QDir::Files | QDir::Hidden).size(),
        20);
}

// Two players whose long names agree in all but their ends: the backups of each are named so that
// they tell whose they are, and one player's backups never evict the other's.
void TestDataFolder::long_names_keep_backups_of_their_own() {
    QTemporaryDir dir;
    QString error;
    // With "-Ann.txt" the name has 230 bytes, and the 25 of a backup's stamp and ending bring it
    // to exactly 255. In characters it is far shorter, so a limit counted in characters would go
    // wrong here.
    const QString stem = QString(110, QChar(0xe9)) + "ab"; // 222 bytes of UTF-8
    const QStringList names = {stem + "-Ann.txt", stem + "-Bob.txt", QString(244, u'a') + ".txt"};
    for (const QString& name : names) {
        // The second player gets 3 backups, well below the limit, and the others 22 each. If the
        // first two players were counted together, 20 would remain between them instead of 20 and
        // 3.
        for (int i = 0; i < (name == names.at(1) ? 3 : 22); ++i) {
            // The content begins with the last seven characters of the name, such as Ann.txt or
            // aaa.txt, so a backup's owner can be told without relying on the backup's name.
            QVERIFY(
                write_bytes(dir.filePath(name), name.right(7).toUtf8() + QByteArray::number(i)));
            QVERIFY2(back_up_data_file(dir.filePath(name), &error), qPrintable(error));
        }
    }
    const QDir backups(dir.filePath("backups"));
    const QStringList all = backups.entryList(QDir::Files, QDir::Name);
    QCOMPARE(all.size(), 20 + 3 + 20);
    for (const QString& backup : all) {
        // Counted in UTF-8 bytes, as the file system does.
        QVERIFY2(backup.toUtf8().size() <= 255, qPrintable(backup));
        QVERIFY2(backup.endsWith("Z.bak"), qPrintable(backup));
    }
    // Each backup holds the content of one file, and each file has a base name of its own.
    QSet<QString> bases;
    for (const QString& name : names) {
        QStringList own;
        for (const QString& backup : all) {
            if (read_bytes(backups.filePath(backup)).startsWith(name.right(7).toUtf8()))
                own.append(backup);
        }
        QCOMPARE(own.size(), name == names.at(1) ? 3 : 20);
        // A stamp and ending such as 20261215T101010.123Z.bak take 24 characters. What is left is
        // the base name with its closing dot, and it must be the same for all backups of one file.
        const QString base = own.first().left(own.first().size() - 24);
        for (const QString& backup : own)
            QCOMPARE(backup.left(backup.size() - 24), base);
        bases.insert(base);
    }
    // Three different bases: even shortened or nearly equal names must not end up sharing one.
    QCOMPARE(bases.size(), 3);
}

void TestDataFolder::removes_stale_temporary_files() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // Two minutes back is old enough for a leftover to count as abandoned; the file left with its
    // present time is not.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    // Leftovers of two forms, a fixed beginning with six characters after it and a lock name
    // ending in .rmlock, even when doubled. They lie in the folder itself and in the folders for
    // backups, challenges and scores, so the clean-up has to look into each of these.
    const QStringList stale = {".plumbrix-tmp-aB3dE9",
                               "Player.txt.lock.rmlock",
                               "Ann.txt.lock.rmlock.rmlock",
                               "backups/.plumbrix-tmp-Qw12Er",
                               "challenges/.plumbrix-tmp-Zz9y8X",
                               "challenges/backups/.plumbrix-tmp-000000",
                               "scores/.plumbrix-tmp-Sc0re5",
                               "scores/Ann.txt.lock.rmlock",
                               "scores/backups/.plumbrix-tmp-b4ckUp"};
    // The player's own files, whatever their names look like, and leftovers too fresh to be
    // known as abandoned.
    const QStringList kept = {"Player.txt",
                              "Ann.txt",
                              "Player.txt.lock",
                              "notes.aB3dE9",
                              "Player.txt.backup",
                              "Player.txt.before",
                              "Player.txt.orig01",
                              "Player.txt.aB3dE9",
                              "backups/Ann.txt.20261215T101010.123Z.bak",
                              "backups/Ann.txt.20261215T101010.123Z.bak.orig01",
                              "challenges/Ann.txt.backup",
                              "scores/Ann.txt",
                              ".plumbrix-tmp-fresh1"};
    QVERIFY(QDir().mkpath(folder + "backups"));
    QVERIFY(QDir().mkpath(folder + "challenges/backups"));
    QVERIFY(QDir().mkpath(folder + "scores/backups"));
    for (const QString& name : stale + kept) {
        QVERIFY(write_bytes(folder + name, "x"));
        // Its name has the form of a leftover, so only its age can save it.
        if (name != ".plumbrix-tmp-fresh1")
            QVERIFY(set_modified(folder + name, old));
    }
    remove_stale_temporary_files(folder);
    for (const QString& name : stale)
        QVERIFY2(!QFile::exists(folder + name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(folder + name), qPrintable(name));
}

void TestDataFolder::creates_a_missing_file_and_keeps_one_present() {
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath("players.txt");
    QVERIFY(create_file_unless_present(path, "0\r\n", &error));
    QCOMPARE(read_bytes(path), QByteArray("0\r\n"));
    QVERIFY(write_bytes(path, "1\r\nAnn\r\n"));
    // A file that is already there counts as success, and its content is left as it is.
    QVERIFY(create_file_unless_present(path, "0\r\n", &error));
    QCOMPARE(read_bytes(path), QByteArray("1\r\nAnn\r\n"));

    // The missing parent folders are not created, unlike in ensure_folder(); the system's ENOENT
    // is passed on.
    QVERIFY(!create_file_unless_present(dir.filePath("no/such/folder.txt"), "", &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

void TestDataFolder::refuses_unsafe_player_names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "Ann" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "Anna Maria " << false;
    QTest::newRow("non-ascii") << QStringLiteral("Zoë") << false;
    QTest::newRow("inner dot") << "a.b" << false;
    // The reserved names are compared with their case, as with "Fixed" below; on a file system
    // that tells case apart these are different files.
    QTest::newRow("other case of Player") << "player" << false;
    QTest::newRow("colon later") << "Team A:1" << false;
    // The save's temporary file, the file name followed by "." and six letters, must fit too.
    QTest::newRow("longest") << QString(244, u'a') << false;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    // Dots make no path of their own unless the name is "." or "..".
    QTest::newRow("dots inside") << "a..b" << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("leading dots") << "..a" << false;
    QTest::newRow("three dots") << "..." << false;
    QTest::newRow("parent") << ".." << true;
    QTest::newRow("current") << "." << true;
    QTest::newRow("parent and slash") << "../a" << true;
    // A letter and a colon at the start are refused in either case. "Team A:1" above passes
    // because its colon comes later.
    QTest::newRow("drive") << "C:" << true;
    QTest::newRow("drive and name") << "c:evil" << true;
    QTest::newRow("tab") << "a\tb" << true;
    QTest::newRow("line feed") << "a\nb" << true;
    QTest::newRow("delete") << "a\x7f" << true;
    // With ".txt" this makes 249 bytes, and the temporary file's dot and six letters bring it to
    // 256, one more than a file name may have. The 244 above end at exactly 255.
    QTest::newRow("too long") << QString(245, u'a') << true;
    // Only 123 characters, but each takes two bytes in UTF-8: 246 bytes against the 244 allowed.
    QTest::newRow("too long in bytes") << QString(123, QChar(0xe9)) << true;
    QTest::newRow("default player") << "Player" << true;
    QTest::newRow("players file") << "puzzle_game_players" << true;
    QTest::newRow("the repair's output") << "fixed" << true;
    QTest::newRow("other case of fixed") << "Fixed" << false;
    // A surrogate without its partner, low here and high in the next row, has no UTF-8 form and so
    // cannot be written into a file name faithfully. The last row has a complete pair and passes.
    QTest::newRow("a byte that is not UTF-8") << QStringLiteral("Jos") + QChar(0xdce9) << true;
    QTest::newRow("a lone high surrogate") << QStringLiteral("Jos") + QChar(0xd800) << true;
    QTest::newRow("a character beyond 16 bits") << QStringLiteral("Jo\U0001F600") << false;
}

void TestDataFolder::refuses_unsafe_player_names() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const std::optional<QString> refusal = refuse_player_name(name);
    QCOMPARE(refusal.has_value(), refused);
    // A refusal has to come with a text that says why.
    if (refusal)
        QVERIFY(!refusal->isEmpty());
}

void TestDataFolder::settings_read_data() {
    QTest::addColumn<QByteArray>("file"); // "-" for no file at all
    QTest::addColumn<bool>("corner_points");
    QTest::addColumn<QRect>("window"); // null: none remembered
    QTest::addColumn<bool>("maximized");
    QTest::newRow("no file") << QByteArray("-") << false << QRect() << false;
    QTest::newRow("on") << QByteArray("show_corner_points=1\r\n") << true << QRect() << false;
    QTest::newRow("off") << QByteArray("show_corner_points=0\r\n") << false << QRect() << false;
    // Spaces around the equals sign are accepted, and an unknown key before it does no harm.
    QTest::newRow("spaces, other keys")
        << QByteArray("x=1\nshow_corner_points = 1\n") << true << QRect() << false;
    // Only 1 turns the setting on here; a word leaves it at its default, off.
    QTest::newRow("not a value") << QByteArray("show_corner_points=yes\n") << false << QRect()
                                 << false;
    QTest::newRow("garbage") << QByteArray("\x00\xff=\n=\n\n") << false << QRect() << false;
    // A negative position is valid, as a window may lie on a screen to the left of the main one.
    QTest::newRow("window") << QByteArray("window=-10,20,1080,645\nwindow_maximized=1\n") << false
                            << QRect(-10, 20, 1080, 645) << true;
    // One bad number drops the whole rectangle, so no window is remembered; a width of 0 could not
    // be shown.
    QTest::newRow("window of no size")
        << QByteArray("window=10,20,0,645\n") << false << QRect() << false;
    QTest::newRow("window cut short")
        << QByteArray("window=10,20,1080\n") << false << QRect() << false;
    QTest::newRow("window not numbers")
        << QByteArray("window=a,b,c,d\n") << false << QRect() << false;
}

void TestDataFolder::settings_read() {
    QFETCH(QByteArray, file);
    QFETCH(bool, corner_points);
    QFETCH(QRect, window);
    QFETCH(bool, maximized);
    QTemporaryDir dir;
    const QString path = dir.filePath(plumbrix::kSettingsFileName);
    if (file != "-") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const plumbrix::GameSettings settings = plumbrix::load_settings(path);
    QCOMPARE(settings.show_corner_points, corner_points);
    // A missing window becomes a null QRect, the value that the rows use for none remembered.
    QCOMPARE(settings.window.value_or(QRect()), window);
    QCOMPARE(settings.window_maximized, maximized);
}

void TestDataFolder::settings_round_trip_and_failed_write() {
    QTemporaryDir dir;
    const QString path = dir.filePath(plumbrix::kSettingsFileName);
    QString error;
    // Both values are tried so that a setting which is never written, and so reads back as its
    // default, fails in one of the two rounds.
    for (bool on : {true, false}) {
        plumbrix::GameSettings settings{on, std::nullopt, false};
        settings.window = QRect(-1366, 40, 1080, 645);
        settings.window_maximized = on;
        // Set opposite to the other two flags, so that mixing up their keys would show.
        settings.show_clock = !on;
        QVERIFY(plumbrix::save_settings(path, settings, &error));
        const plumbrix::GameSettings read = plumbrix::load_settings(path);
        QCOMPARE(read.show_corner_points, on);
        QCOMPARE(read.show_clock, !on);
        QCOMPARE(read.window, settings.window);
        QCOMPARE(read.window_maximized, on);
    }
    // Settings of a version without the clock's key show the clock.
    QVERIFY(write_bytes(path, "show_corner_points=1\r\n"));
    QVERIFY(plumbrix::load_settings(path).show_clock);
    // Saving does not create the folder; it fails and gives a reason.
    QVERIFY(!plumbrix::save_settings(dir.filePath("missing/settings.ini"),
                                     plumbrix::GameSettings{true, std::nullopt, false}, &error));
    QVERIFY(!error.isEmpty());
}

void TestDataFolder::special_files_are_refused_at_once_data() {
    QTest::addColumn<QString>("kind"); // what stands where the file should be
    QTest::newRow("FIFO") << "a FIFO";
    QTest::newRow("socket") << "a socket";
    QTest::newRow("device") << "a device";
    // The kind is that of the link's target, so the same text is expected as for the FIFO itself.
    // The test therefore tells the two rows apart by their tags.
    QTest::newRow("link to a FIFO") << "a FIFO";
}

// A FIFO, socket or device where a data file should be is read, kept in the backups or written
// over by nothing: each is refused at once, saying what it is, and stays where it is. A FIFO with
// no writer would otherwise hold the game for ever.
void TestDataFolder::special_files_are_refused_at_once() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath("Player.txt");
    std::unique_ptr<WaitedForFifo> fifo;
    int socket_fd = -1;
    if (QString(QTest::currentDataTag()) == "device") {
        path = "/dev/null";
    } else if (kind == "a socket") {
        socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a short array of fixed size, so a long temporary path might not fit.
        // Strictly less leaves room for the closing zero, which the zeroed structure already
        // holds.
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Binding alone puts the socket file at the path; nothing has to listen on it.
        QCOMPARE(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    } else if (QString(QTest::currentDataTag()).startsWith("link")) {
        fifo = std::make_unique<WaitedForFifo>(dir.filePath("fifo"));
        QVERIFY(fifo->made());
        QVERIFY(QFile::link(dir.filePath("fifo"), path));
    } else {
        fifo = std::make_unique<WaitedForFifo>(path);
        QVERIFY(fifo->made());
    }
    const QString reason = "It is " + kind + ", not a regular file.";
    // Runs across all the calls below. An error that came only after a long wait would still have
    // the right text, so the time is checked as well.
    QElapsedTimer taken;
    taken.start();

    const ReadLinesResult read = read_lines(path);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, reason);
    const ShownLinesResult shown = read_lines_for_showing(path);
    QVERIFY(!shown.ok);
    QCOMPARE(shown.error, reason);
    QCOMPARE(read_byte_lines_if_present(path).error, reason);
    QString error;
    // Left out for the device: backups go into a folder beside the file, which here would be in
    // /dev, and a save would aim at the real device.
    if (path != "/dev/null") {
        QVERIFY(!back_up_data_file(path, &error));
        QCOMPARE(error, reason);
        // An empty backups folder may have been made before the refusal; what counts is that
        // nothing was put into it.
        QVERIFY(!QDir(dir.filePath("backups")).exists() || QDir(dir.filePath("backups")).isEmpty());
        // The settings: the defaults, and nothing written over what stands there.
        QVERIFY(!load_settings(path).window);
        // After the silent fall back to defaults on loading, saving must still refuse, or it would
        // replace what stands at the path.
        QVERIFY(!save_settings(path, GameSettings{true, std::nullopt, false}, &error));
        QCOMPARE(error, reason);
        QCOMPARE(special_file_kind(path), kind);
    }
    QVERIFY2(taken.elapsed() < 6000, "waited for a writer");
    if (socket_fd >= 0)
        ::close(socket_fd);
}

// Starts a QCoreApplication only, so the tests run without a display; QRect belongs to Qt Core and
// needs no more.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
