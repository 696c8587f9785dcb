// Saving under stress: a game killed at random moments while saving, and a disk that fills up.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "storage/data_folder.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"
#include "stress_states.h"

using namespace plumbrix;
using namespace plumbrix::stress;

namespace {

constexpr int kKills = 30;
constexpr int kNumbersPerRound = 1000; // round r saves numbers from r * 1000 on
constexpr int kSteadySaves = 40;
constexpr int kSteadyFirst = kKills * kNumbersPerRound;

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_stamped(const QString& path, const QByteArray& bytes, const QDateTime& stamp) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

// The numbers a saver printed on complete lines: each one a save that succeeded.
QSet<int> reported_numbers(const QByteArray& output) {
    QSet<int> numbers;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) // the part after the last '\n' is incomplete
        numbers.insert(lines.at(i).toInt());
    return numbers;
}

QProcess* start_saver(QObject* parent, const QString& path, int first, int count,
                      const QStringList& extra = {}) {
    auto* saver = new QProcess(parent);
    saver->setProcessChannelMode(QProcess::SeparateChannels);
    saver->start(QStringLiteral(STRESS_SAVER_EXE),
                 QStringList{path, QString::number(first), QString::number(count)} + extra);
    return saver;
}

} // namespace

class TestCrashSafeSaving : public QObject {
    Q_OBJECT

  private slots:
    void numbered_solutions_are_distinct_and_canonical();
    void killed_saves_never_damage_the_file_data();
    void killed_saves_never_damage_the_file();
    void killed_lock_holder_of_the_longest_name();
    void full_disk_keeps_the_old_file_data();
    void full_disk_keeps_the_old_file();
    void full_disk_is_named_data();
    void full_disk_is_named();

  private:
    // Every line of the file is one whole record of a numbered solution, no solution twice, and
    // every number in `saved` is there.
    void check_file(const QString& path, const QSet<int>& saved);
};

void TestCrashSafeSaving::check_file(const QString& path, const QSet<int>& saved) {
    const ReadLinesResult read = read_lines(path);
    QVERIFY2(read.ok || saved.isEmpty(), qPrintable(read.error));
    QSet<int> in_file;
    for (const QString& line : read.lines) {
        const QStringList fields = record_fields(line);
        QCOMPARE(fields.size(), kRecordFieldCount);
        const int k = stress_number(solution_from_fields(fields));
        QVERIFY2(k >= 0, qPrintable("a line no saver wrote: " + line));
        QCOMPARE(line, solution_record(stress_state(k), kStressDate));
        QVERIFY2(!in_file.contains(k), qPrintable(QString("solution %1 stored twice").arg(k)));
        in_file.insert(k);
    }
    for (int k : saved)
        QVERIFY2(in_file.contains(k), qPrintable(QString("reported solution %1 lost").arg(k)));
}

void TestCrashSafeSaving::numbered_solutions_are_distinct_and_canonical() {
    for (int k : {0, 1, 5, 6, 7775, 29999, 30039, kStateCount - 1}) {
        SolutionState s = stress_state(k);
        normalize_orientation(s);
        QCOMPARE(s, stress_state(k));
        QCOMPARE(stress_number(s), k);
    }
    QVERIFY(stress_state(6) != stress_state(1));
}

void TestCrashSafeSaving::killed_saves_never_damage_the_file_data() {
    QTest::addColumn<bool>("beside_another_copy");
    QTest::newRow("alone") << false;
    // The killed copy may die holding the lock; the other must take it over and lose nothing.
    QTest::newRow("beside another copy") << true;
}

void TestCrashSafeSaving::killed_saves_never_damage_the_file() {
    QFETCH(bool, beside_another_copy);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Player.txt"));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("random seed %u", seed);

    QProcess* steady =
        beside_another_copy ? start_saver(this, path, kSteadyFirst, kSteadySaves) : nullptr;
    QSet<int> saved;
    int kills = 0;
    for (int round = 0; round < kKills; ++round) {
        QProcess* saver = start_saver(this, path, round * kNumbersPerRound, kNumbersPerRound);
        QVERIFY(saver->waitForStarted());
        // Killed only after its first save has been reported, however slow the build: a copy
        // killed before it saved anything proves nothing.
        while (!saver->canReadLine() && saver->waitForReadyRead(10000)) {
        }
        QTest::qWait(static_cast<int>(random.bounded(230)));
        if (saver->state() == QProcess::Running) {
            saver->kill(); // SIGKILL: no clean-up of any kind
            ++kills;
        }
        // A copy that ended while its first save was awaited is finished already.
        QVERIFY(saver->state() == QProcess::NotRunning || saver->waitForFinished(10000));
        if (saver->exitStatus() == QProcess::NormalExit) {
            QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
        }
        saved.unite(reported_numbers(saver->readAllStandardOutput()));
        delete saver;
        check_file(path, saved);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(kills >= kKills / 2, "the saver finished before it could be killed");
    QVERIFY2(saved.size() >= kKills / 3, "too few saves completed to prove anything");

    if (steady) {
        if (steady->state() != QProcess::NotRunning)
            QVERIFY(steady->waitForFinished(60000));
        QCOMPARE(steady->exitStatus(), QProcess::NormalExit);
        QVERIFY2(steady->exitCode() == 0, steady->readAllStandardError().constData());
        const QSet<int> steady_saved = reported_numbers(steady->readAllStandardOutput());
        QCOMPARE(steady_saved.size(), kSteadySaves);
        saved.unite(steady_saved);
        check_file(path, saved);
    }

    // A killed save may leave its lock file and its unfinished temporary copy behind; the next
    // save takes the lock over, and the leftovers never reach the solutions file itself.
    const QStringList litter = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    qInfo("%d kills, %d solutions saved, %d leftover files", kills, int(saved.size()),
          int(litter.size() - 1));

    // Once they are old, the clean-up of the next start removes the killed saves' leftovers and
    // spares the player's own files beside them, whatever their names.
    const QStringList own = {"Player.txt.backup", "Player.txt.before", "Player.txt.orig01",
                             "Player.txt.aB3dE9"};
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    for (const QString& name : own)
        QVERIFY(write_stamped(dir.filePath(name), "mine", old));
    for (const QString& name : litter)
        QVERIFY(write_stamped(dir.filePath(name), file_bytes(dir.filePath(name)), old));
    remove_stale_temporary_files(dir.path() + "/");
    QStringList expected = own + QStringList{"Player.txt"};
    if (litter.contains("Player.txt.lock"))
        expected.append("Player.txt.lock"); // a lock is taken over, never removed by the clean-up
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    check_file(path, saved);
}

// A copy of the game killed while it held the lock of the player with the longest name a player
// may have: the next save takes the lock over and saves.
void TestCrashSafeSaving::killed_lock_holder_of_the_longest_name() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString(242, u'a') + QChar(0xe9) + ".txt");
    QVERIFY(!refuse_player_name(QFileInfo(path).completeBaseName()));
    for (int round = 0; round < 3; ++round) {
        QProcess holder;
        holder.start(QStringLiteral(STRESS_LOCK_HOLDER_EXE), {path});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine(), QByteArray("locked\n"));
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(path + ".lock"));

        QProcess* saver = start_saver(this, path, round, 1);
        QVERIFY(saver->waitForFinished(30000));
        QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
        delete saver;
    }
    check_file(path, {0, 1, 2});
}

void TestCrashSafeSaving::full_disk_keeps_the_old_file_data() {
    // Where the disk runs full, as a share of the old file's size plus a number of bytes.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("extra");
    QTest::newRow("nothing written") << 0.0 << 0;
    QTest::newRow("inside the old records") << 0.5 << 0;
    QTest::newRow("right after the old records") << 1.0 << 0;
    QTest::newRow("inside the new record") << 1.0 << 20;
}

void TestCrashSafeSaving::full_disk_keeps_the_old_file() {
    QFETCH(double, share);
    QFETCH(int, extra);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Player.txt"));
    QProcess* first = start_saver(this, path, 0, 3);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
    const QByteArray before = file_bytes(path);
    QCOMPARE(before.count('\n'), 3);

    // The new copy of the file cannot be written whole: the save must fail and say why.
    const int limit = static_cast<int>(share * before.size()) + extra;
    QProcess* full = start_saver(this, path, 3, 1, {QString::number(limit)});
    QVERIFY(full->waitForFinished(10000));
    QCOMPARE(full->exitStatus(), QProcess::NormalExit);
    QCOMPARE(full->exitCode(), 3);
    const QString message = QString::fromUtf8(full->readAllStandardError()).trimmed();
    QVERIFY2(message.startsWith("Unable to save the solution to " + path + ":\r\n"),
             qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("File too large")) || limit == 0,
             qPrintable(message)); // with no room at all the lock file is refused first
    QCOMPARE(file_bytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Player.txt"});

    // With room again the same solution saves.
    QProcess* again = start_saver(this, path, 3, 1);
    QVERIFY(again->waitForFinished(10000));
    QCOMPARE(again->exitCode(), 0);
    check_file(path, {0, 1, 2, 3});
}

void TestCrashSafeSaving::full_disk_is_named_data() {
    QTest::addColumn<bool>("room_for_the_lock");
    QTest::newRow("no room at all") << false;
    QTest::newRow("room for the lock alone") << true;
}

// A real full disk: a 64 KiB memory file system, mounted in a user namespace of its own, filled
// up. The save fails, says the disk is full, and leaves the file as it was.
void TestCrashSafeSaving::full_disk_is_named() {
    QFETCH(bool, room_for_the_lock);
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0)
        QSKIP("no user namespace to mount a small file system in");
    QTemporaryDir dir;
    const QString script = QStringLiteral(R"(
set -e
mount -t tmpfs -o size=64k plumbrix-full "$1"
"$2" "$1/Player.txt" 0 3 >/dev/null
head -c 4096 /dev/zero > "$1/room"
cat /dev/zero > "$1/filler" 2>/dev/null || true
if [ "$3" = room ]; then rm "$1/room"; fi
status=0
"$2" "$1/Player.txt" 3 1 >/dev/null || status=$?
cat "$1/Player.txt"
LC_ALL=C ls -A "$1" >&2
exit $status
)");
    QProcess run;
    run.start("unshare", {"-rm", "sh", "-c", script, "sh", dir.path(), STRESS_SAVER_EXE,
                          room_for_the_lock ? "room" : "none"});
    QVERIFY(run.waitForFinished(30000));
    const QString output = QString::fromUtf8(run.readAllStandardError());
    QCOMPARE(run.exitCode(), 3);
    const QString path = dir.path() + "/Player.txt";
    QVERIFY2(
        output.startsWith("Unable to save the solution to " + path + ":\r\nThe disk is full.\n"),
        qPrintable(output));
    QByteArray before;
    for (int k = 0; k < 3; ++k)
        before += solution_record(stress_state(k), kStressDate).toUtf8() + "\r\n";
    QCOMPARE(run.readAllStandardOutput(), before);
    // Nothing of the failed save is left but the files the script made.
    QCOMPARE(output.section('\n', 2).split('\n', Qt::SkipEmptyParts),
             room_for_the_lock ? QStringList({"Player.txt", "filler"})
                               : QStringList({"Player.txt", "filler", "room"}));
}

QTEST_GUILESS_MAIN(TestCrashSafeSaving)

#include "tst_crash_safe_saving.moc"
