// Tests of the data folder, the start-up refresh of data files and the player name guard.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "storage/data_folder.h"
#include "storage/settings.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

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
    void refuses_unsafe_player_names_data();
    void refuses_unsafe_player_names();
    void settings_read_data();
    void settings_read();
    void settings_round_trip_and_failed_write();
};

void TestDataFolder::folder_lies_in_the_data_home() {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString folder = data_folder();
    // A data home given with trailing separators still yields exactly one at the end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "//"));
    const QString folder_from_slashes = data_folder();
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

    QVERIFY(write_bytes(dir.filePath("file"), "x"));
    QVERIFY(!ensure_folder(dir.filePath("file/sub/"), &error));
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOTDIR))); // the system's reason
}

void TestDataFolder::source_is_newer_by_day_then_time_data() {
    QTest::addColumn<QDateTime>("source");
    QTest::addColumn<QDateTime>("destination");
    QTest::addColumn<bool>("newer");
    const QDate day(2026, 3, 10);
    const auto at = [](QDate d, int h, int m, int s = 0, int ms = 0) {
        return QDateTime(d, QTime(h, m, s, ms));
    };
    QTest::newRow("later day, earlier time") << at(day.addDays(1), 8, 0) << at(day, 12, 0) << true;
    QTest::newRow("same day, later time") << at(day, 12, 0, 1) << at(day, 12, 0) << true;
    QTest::newRow("same day, 1 ms later") << at(day, 12, 0, 0, 1) << at(day, 12, 0) << true;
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
    QTest::newRow("later day, earlier time") << true << true << 1 << -3600 << true;
    QTest::newRow("same day, later time") << true << true << 0 << 60 << true;
    QTest::newRow("same day, 2 s later") << true << true << 0 << 2 << true;
    QTest::newRow("same stamp") << true << true << 0 << 0 << false;
    QTest::newRow("same day, within 2 s") << true << true << 0 << 1 << false;
    QTest::newRow("same day, earlier") << true << true << 0 << -60 << false;
    QTest::newRow("earlier day, later time") << true << true << -1 << 3600 << false;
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
    if (has_destination) {
        QVERIFY(write_bytes(destination, "old\r\n"));
        QVERIFY(set_modified(destination, base));
    }
    if (has_source) {
        QVERIFY(write_bytes(source, "new\r\n"));
        QVERIFY(set_modified(source, base.addDays(days).addSecs(seconds)));
    }

    plumbrix::copy_file_if_newer(source, destination);

    const QByteArray expected = copies ? "new\r\n" : (has_destination ? "old\r\n" : "");
    QCOMPARE(read_bytes(destination), expected);
    QCOMPARE(QFileInfo::exists(destination), copies || has_destination);
    if (has_destination && !copies)
        QCOMPARE(QFileInfo(destination).lastModified(), base);
}

void TestDataFolder::copy_carries_time_of_copying() {
    QTemporaryDir dir;
    const QString source = dir.filePath("source.txt");
    const QString destination = dir.filePath("destination.txt");
    QVERIFY(write_bytes(source, "new\r\n"));
    QVERIFY(set_modified(source, QDateTime::currentDateTime().addDays(-30)));
    QVERIFY(write_bytes(destination, "old\r\n"));
    QVERIFY(set_modified(destination, QDateTime::currentDateTime().addDays(-60)));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    plumbrix::copy_file_if_newer(source, destination);
    QCOMPARE(read_bytes(destination), QByteArray("new\r\n"));
    const QDateTime copied = QFileInfo(destination).lastModified();
    QVERIFY2(copied >= before, qPrintable(copied.toString(Qt::ISODateWithMs)));

    // The next start finds the copy no older than its source and leaves a local change alone.
    QVERIFY(write_bytes(destination, "changed\r\n"));
    QVERIFY(set_modified(destination, copied));
    plumbrix::copy_file_if_newer(source, destination);
    QCOMPARE(read_bytes(destination), QByteArray("changed\r\n"));
}

void TestDataFolder::refuses_unsafe_player_names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "Ann" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "Anna Maria " << false;
    QTest::newRow("non-ascii") << QStringLiteral("Zoë") << false;
    QTest::newRow("inner dot") << "a.b" << false;
    QTest::newRow("other case of Player") << "player" << false;
    QTest::newRow("colon later") << "Team A:1" << false;
    QTest::newRow("longest") << QString(251, u'a') << false;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("parent") << ".." << true;
    QTest::newRow("parent inside") << "a..b" << true;
    QTest::newRow("leading dot") << ".hidden" << true;
    QTest::newRow("drive") << "C:" << true;
    QTest::newRow("drive and name") << "c:evil" << true;
    QTest::newRow("tab") << "a\tb" << true;
    QTest::newRow("line feed") << "a\nb" << true;
    QTest::newRow("delete") << "a\x7f" << true;
    QTest::newRow("too long") << QString(252, u'a') << true;
    QTest::newRow("too long in bytes") << QString(126, QChar(0xe9)) << true;
    QTest::newRow("default player") << "Player" << true;
    QTest::newRow("players file") << "puzzle_game_players" << true;
}

void TestDataFolder::refuses_unsafe_player_names() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const std::optional<QString> refusal = refuse_player_name(name);
    QCOMPARE(refusal.has_value(), refused);
    if (refusal)
        QVERIFY(!refusal->isEmpty());
}

void TestDataFolder::settings_read_data() {
    QTest::addColumn<QByteArray>("file"); // "-" for no file at all
    QTest::addColumn<bool>("corner_points");
    QTest::newRow("no file") << QByteArray("-") << false;
    QTest::newRow("on") << QByteArray("show_corner_points=1\r\n") << true;
    QTest::newRow("off") << QByteArray("show_corner_points=0\r\n") << false;
    QTest::newRow("spaces, other keys") << QByteArray("x=1\nshow_corner_points = 1\n") << true;
    QTest::newRow("not a value") << QByteArray("show_corner_points=yes\n") << false;
    QTest::newRow("garbage") << QByteArray("\x00\xff=\n=\n\n") << false;
}

void TestDataFolder::settings_read() {
    QFETCH(QByteArray, file);
    QFETCH(bool, corner_points);
    QTemporaryDir dir;
    const QString path = dir.filePath(plumbrix::kSettingsFileName);
    if (file != "-") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    QCOMPARE(plumbrix::load_settings(path).show_corner_points, corner_points);
}

void TestDataFolder::settings_round_trip_and_failed_write() {
    QTemporaryDir dir;
    const QString path = dir.filePath(plumbrix::kSettingsFileName);
    QString error;
    for (bool on : {true, false}) {
        QVERIFY(plumbrix::save_settings(path, plumbrix::GameSettings{on}, &error));
        QCOMPARE(plumbrix::load_settings(path).show_corner_points, on);
    }
    QVERIFY(!plumbrix::save_settings(dir.filePath("missing/settings.ini"),
                                     plumbrix::GameSettings{true}, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
