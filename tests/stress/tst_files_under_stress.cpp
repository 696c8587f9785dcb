// The data files under stress: stray copies at start-up, two games adding players at once, and
// the repair writing over a file that a running game keeps saving into.
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "storage/challenge_file.h"
#include "storage/data_folder.h"
#include "storage/solution_record.h"
#include "storage/solutions_file.h"
#include "storage/text_file.h"
#include "stress_states.h"

using namespace plumbrix;
using namespace plumbrix::stress;

namespace {

constexpr int kRaceSaves = 60;

QByteArray record_bytes(int k) {
    return solution_record(stress_state(k), kStressDate).toUtf8() + "\r\n";
}

bool write_file(const QString& path, const QByteArray& bytes, const QDateTime& stamp) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

// The numbered solutions a file holds, whole records with or without their date; -1 in the set
// for any other non-empty line. A line is whole only as written: a record cut inside its date
// still splits into 40 fields.
QList<int> numbers_in(const QString& path) {
    QList<int> numbers;
    for (const QString& line : read_lines(path).lines) {
        if (line.isEmpty())
            continue;
        const int k = stress_number(solution_from_fields(record_fields(line)));
        // A copy cut right before the date's quote reads as a record with an empty date.
        const QString code = k >= 0 ? solution_code(stress_state(k)) : QString();
        const bool whole = k >= 0 && (line == solution_record(stress_state(k), kStressDate) ||
                                      line == code || line == code + u';');
        numbers.append(whole ? k : -1);
    }
    return numbers;
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool set_time(const QString& path, const QDateTime& stamp) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

QSet<int> reported_numbers(const QByteArray& output) {
    QSet<int> numbers;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        numbers.insert(lines.at(i).toInt());
    return numbers;
}

} // namespace

class TestFilesUnderStress : public QObject {
    Q_OBJECT

  private slots:
    void stray_copies_at_start_up_lose_no_record();
    void future_stamped_backups_never_evict_the_new_one();
    void two_games_adding_players_keep_all();
    void two_games_recording_challenges_keep_all();
    void repair_beside_a_saving_game_loses_no_save();
};

// Start after start, the working folder holds a cut-off copy of a bigger collection, a copy
// stamped in the future, or a sound newer copy; between starts the player saves a solution.
void TestFilesUnderStress::stray_copies_at_start_up_lose_no_record() {
    QTemporaryDir dir;
    const QString live = dir.filePath("data/Player.txt");
    const QString copy = dir.filePath("Player.txt");
    QVERIFY(QDir().mkpath(dir.filePath("data")));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("random seed %u", seed);

    QByteArray collection;
    for (int k = 0; k < 50; ++k)
        collection += record_bytes(k);
    QVERIFY(write_file(live, collection, QDateTime::currentDateTime().addDays(-1)));
    int next = 50;
    int copied = 0;
    for (int start = 0; start < 60; ++start) {
        const QList<int> before = numbers_in(live);
        const int kind = static_cast<int>(random.bounded(3));
        const QByteArray bigger = file_bytes(live) + record_bytes(10000 + start);
        const QDateTime now = QDateTime::currentDateTime();
        if (kind == 0) { // cut off inside a line
            qsizetype cut = 1 + random.bounded(bigger.size() - 2);
            while (bigger.at(cut - 1) == '\n' || bigger.at(cut - 1) == '\r')
                --cut;
            QVERIFY(write_file(copy, bigger.left(cut), now.addSecs(-1800)));
        } else if (kind == 1) { // stamped ahead of the clock
            QVERIFY(write_file(copy, bigger, now.addSecs(3600)));
        } else {
            QVERIFY(write_file(copy, bigger, now.addSecs(-1800)));
        }
        QVERIFY(set_time(live, now.addSecs(-7200))); // the live file is older than any copy

        const RefreshOutcome outcome = copy_file_if_newer(copy, live, DataFileKind::Solutions);
        const QList<int> after = numbers_in(live);
        QVERIFY2(!after.contains(-1), qPrintable("the live file holds a cut-off record: " +
                                                 read_lines(live).lines.last()));
        QVERIFY(kind != 1 || outcome == RefreshOutcome::FutureStamp);
        QVERIFY(kind != 2 || outcome == RefreshOutcome::Copied);
        if (outcome == RefreshOutcome::Copied) {
            ++copied;
            // What the copy replaced is kept whole in the newest backup.
            QStringList backups =
                QDir(dir.filePath("data/backups")).entryList(QDir::Files, QDir::Name);
            QVERIFY(!backups.isEmpty());
            QCOMPARE(numbers_in(dir.filePath("data/backups/") + backups.last()), before);
        } else {
            QCOMPARE(after, before);
        }

        // A solution saved after the start stays, whatever the next start finds.
        QCOMPARE(save_solution(live, stress_state(next++), kStressDate).outcome,
                 SaveResult::Outcome::Saved);
    }
    QVERIFY(copied >= 5);
    QCOMPARE(QDir(dir.filePath("data/backups")).entryList(QDir::Files).size(),
             std::min(copied, 20));
}

// The backups folder holds 20 backups named and stamped years ahead (written while the clock ran
// ahead, or copied from another machine). Every refresh keeps what it replaced, and from then on
// the backups written here outlive the ones from the future.
void TestFilesUnderStress::future_stamped_backups_never_evict_the_new_one() {
    QTemporaryDir dir;
    const QString live = dir.filePath("data/Player.txt");
    const QString copy = dir.filePath("Player.txt");
    const QString backups = dir.filePath("data/backups/");
    QVERIFY(QDir().mkpath(backups));
    const QDateTime future = QDateTime::currentDateTimeUtc().addYears(3);
    for (int i = 0; i < 20; ++i) {
        const QDateTime stamp = future.addSecs(60 * i);
        const QString name = "Player.txt." + stamp.toString("yyyyMMdd'T'HHmmss.zzz") + "Z.bak";
        QVERIFY(write_file(backups + name, record_bytes(90000 + i), stamp));
    }
    QVERIFY(write_file(live, record_bytes(0), QDateTime::currentDateTime().addDays(-1)));
    for (int start = 1; start <= 25; ++start) {
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(write_file(copy, record_bytes(start), now.addSecs(-1800)));
        QVERIFY(set_time(live, now.addSecs(-7200)));
        QCOMPARE(copy_file_if_newer(copy, live, DataFileKind::Solutions), RefreshOutcome::Copied);

        QList<int> kept;
        for (const QString& name : QDir(backups).entryList(QDir::Files))
            kept += numbers_in(backups + name);
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept.size(), 20);
        QVERIFY2(kept.contains(start - 1), qPrintable(QString("backup of %1 lost").arg(start - 1)));
        // The backups written here are the newest: none of them goes before the future ones.
        for (int k = std::max(0, start - 20); k < start; ++k)
            QVERIFY2(kept.contains(k), qPrintable(QString("backup of %1 pruned").arg(k)));
    }
}

void TestFilesUnderStress::two_games_adding_players_keep_all() {
    constexpr int kEach = 40;
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("0\r\n") == 3);
    file.close();
    QProcess games[2];
    for (int g = 0; g < 2; ++g) {
        games[g].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        games[g].start(QStringLiteral(STRESS_PLAYERS_EXE),
                       {path, QStringLiteral("game%1-").arg(g), QString::number(kEach)});
    }
    for (QProcess& game : games) {
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }
    const QStringList lines = read_lines(path).lines;
    QCOMPARE(lines.size(), 1 + 2 * kEach);
    for (int g = 0; g < 2; ++g) {
        for (int k = 0; k < kEach; ++k)
            QCOMPARE(lines.count(QStringLiteral("game%1-%2").arg(g).arg(k)), 1);
    }
    // The last add selected its own player.
    const int selected = lines.at(0).toInt();
    QVERIFY(selected >= 1 && lines.at(selected).endsWith(QString::number(kEach - 1)));
}

// Two games record challenges into one player's file at once, one the odd numbers and one the
// even: every number is there once at the end.
void TestFilesUnderStress::two_games_recording_challenges_keep_all() {
    constexpr int kEach = 40;
    QTemporaryDir dir;
    const QString path = challenge_file_path(dir.path() + "/", "Player.txt");
    QProcess games[2];
    for (int g = 0; g < 2; ++g) {
        games[g].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        games[g].start(QStringLiteral(STRESS_CHALLENGES_EXE),
                       {path, QString::number(1 + g), QString::number(kEach)});
    }
    for (QProcess& game : games) {
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }
    const QStringList lines = read_lines(path).lines;
    QCOMPARE(lines.size(), 2 * kEach);
    QCOMPARE(int(read_solved_challenges(path).numbers.size()), 2 * kEach);
    QCOMPARE(*read_solved_challenges(path).numbers.rbegin(), 2 * kEach);
}

// The repair writes the file over itself again and again while a game saves solution after one
// into it: every save that reported success is in the file at the end, and none is there twice.
void TestFilesUnderStress::repair_beside_a_saving_game_loses_no_save() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STRESS_SAVER_PAUSE_MS", "20");
    saver.setProcessEnvironment(environment);
    saver.start(QStringLiteral(STRESS_SAVER_EXE), {path, "0", QString::number(kRaceSaves)});
    QVERIFY(saver.waitForStarted());
    while (!QFile::exists(path) && saver.state() == QProcess::Running)
        saver.waitForFinished(1);
    int repairs = 0;
    while (!saver.waitForFinished(1)) {
        QProcess repair;
        repair.start(QStringLiteral(PLUMBRIX_SOLUTIONS_EXE), {"repair", path, "--out", path});
        QVERIFY(repair.waitForFinished(30000));
        QVERIFY2(repair.exitCode() == 0, repair.readAllStandardError().constData());
        ++repairs;
        QTest::qSleep(20); // the lock is polled: a writer that never pauses starves the other
    }
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    const QSet<int> saved = reported_numbers(saver.readAllStandardOutput());
    QCOMPARE(saved.size(), kRaceSaves);

    const QList<int> numbers = numbers_in(path);
    QVERIFY(!numbers.contains(-1));
    QCOMPARE(QSet<int>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
    for (int k : saved)
        QVERIFY2(numbers.contains(k), qPrintable(QString("reported save %1 lost").arg(k)));
    QVERIFY2(repairs >= 3, "too few repairs ran beside the saves to prove anything");
    QVERIFY(!QDir(dir.filePath("backups")).isEmpty());
    qInfo("%d repairs beside %d saves", repairs, kRaceSaves);
}

QTEST_GUILESS_MAIN(TestFilesUnderStress)

#include "tst_files_under_stress.moc"
