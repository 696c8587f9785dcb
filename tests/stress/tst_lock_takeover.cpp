// Locks left behind that name no holder (a kernel thread, this very process, a zombie, another
// user's process, a number beyond 32 bits, a number gone to another program), one the player
// cannot open, ones dated ahead of the clock, and one file saved into by its own name and through
// a link at the same time.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/file_lock.h"
#include "storage/solution_record.h"
#include "storage/solutions_file.h"
#include "storage/text_file.h"
#include "stress_states.h"

using namespace plumbrix;
using namespace plumbrix::stress;

namespace {

constexpr int kRaceSaves = 60;
constexpr uid_t kNobody = 65534;

bool write_lock(const QString& path, const QByteArray& content, qint64 written_secs_from_now) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush() &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(written_secs_from_now),
                            QFileDevice::FileModificationTime);
}

QByteArray lock_content(qint64 pid, const QByteArray& program, const QByteArray& host) {
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n';
}

QByteArray own_program() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

QByteArray own_host() {
    return QSysInfo::machineHostName().toUtf8();
}

char process_state(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')'); // the program's name may hold spaces
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

// A child process for as long as the test needs it: a zombie (exited, not reaped yet) or one that
// waits, as another user when the test runs as root.
class Child {
  public:
    enum class Kind { Zombie, OtherUser };
    explicit Child(Kind kind) {
        pid_ = ::fork();
        if (pid_ == 0) {
            if (kind == Kind::Zombie)
                ::_exit(0);
            if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(1);
            for (;;)
                ::pause();
        }
        if (kind == Kind::Zombie)
            while (process_state(pid_) != 'Z')
                QThread::msleep(1);
    }
    ~Child() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

// The numbered solutions a file holds; -1 for any other non-empty line.
QList<int> numbers_in(const QString& path) {
    QList<int> numbers;
    for (const QString& line : read_lines(path).lines) {
        if (line.isEmpty())
            continue;
        const QStringList fields = record_fields(line);
        const bool whole = fields.size() == kRecordFieldCount || fields.size() == kCodeFieldCount;
        numbers.append(whole ? stress_number(solution_from_fields(fields)) : -1);
    }
    return numbers;
}

} // namespace

class TestLockTakeover : public QObject {
    Q_OBJECT

  private slots:
    void lock_naming_no_holder_is_taken_over_at_once_data();
    void lock_naming_no_holder_is_taken_over_at_once();
    void lock_the_player_cannot_open_is_taken_over();
    void refusal_says_what_was_seen_data();
    void refusal_says_what_was_seen();
    void link_and_its_target_share_one_lock_data();
    void link_and_its_target_share_one_lock();
};

void TestLockTakeover::lock_naming_no_holder_is_taken_over_at_once_data() {
    QTest::addColumn<QString>("who");
    QTest::newRow("a kernel thread") << "kernel thread";
    // A restarted container runs the game under the number its last run had.
    QTest::newRow("this very process") << "this process";
    QTest::newRow("a zombie") << "zombie";
    QTest::newRow("another user's process") << "other user";
    QTest::newRow("a number beyond 32 bits") << "beyond 32 bits";
    QTest::newRow("a number gone to a program of the same name") << "same name";
    // The clock went back since these were written.
    QTest::newRow("cut short, dated an hour ahead") << "cut short ahead";
    QTest::newRow("another machine's, dated an hour ahead") << "other host ahead";
}

// A lock file whose kernel lock nobody holds is taken over at once, whatever process its number
// names now; no wait for a holder that is not there.
void TestLockTakeover::lock_naming_no_holder_is_taken_over_at_once() {
    QFETCH(QString, who);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    std::optional<Child> child;
    QProcess same_name;
    QByteArray content;
    qint64 written = -1; // seconds from now
    if (who == "kernel thread") {
        // A kernel thread has no program file.
        if (!QFile::exists("/proc/2") || !QFile::symLinkTarget("/proc/2/exe").isEmpty())
            QSKIP("process 2 is no kernel thread here");
        content = lock_content(2, "plumbrix-puzzle", own_host());
    } else if (who == "this process") {
        content = lock_content(::getpid(), own_program(), own_host());
    } else if (who == "zombie") {
        child.emplace(Child::Kind::Zombie);
        content = lock_content(child->pid(), own_program(), own_host());
    } else if (who == "other user") {
        // Not root: the first process is another user's (root's).
        pid_t pid = 1;
        if (::getuid() == 0) {
            child.emplace(Child::Kind::OtherUser);
            pid = child->pid();
        }
        content = lock_content(pid, own_program(), own_host());
    } else if (who == "beyond 32 bits") {
        // Cut to 32 bits the number would be this process's.
        content = lock_content((qint64(1) << 32) + ::getpid(), own_program(), own_host());
    } else if (who == "same name") {
        same_name.start("sleep", {"60"});
        QVERIFY(same_name.waitForStarted());
        content = lock_content(same_name.processId(), "sleep", own_host());
    } else if (who == "cut short ahead") {
        written = 3600;
    } else if (who == "other host ahead") {
        content = lock_content(4194304, "plumbrix-puzzle", "elsewhere.example");
        written = 3600;
    }
    QVERIFY(write_lock(path + ".lock", content, written));

    QElapsedTimer timer;
    timer.start();
    const SaveResult saved = save_solution(path, stress_state(1), kStressDate);
    QVERIFY2(saved.outcome == SaveResult::Outcome::Saved, qPrintable(saved.message));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
    QVERIFY(!QFileInfo::exists(path + ".lock"));
    QCOMPARE(numbers_in(path), QList<int>{1});
    if (same_name.state() == QProcess::Running) {
        same_name.kill();
        same_name.waitForFinished();
    }
}

// A lock file the player cannot open (left by a copy that root ran, with a umask of 077) is taken
// over once the kernel's list shows nobody holds it and it is older than another machine's lock
// would be kept. Root opens any file, so as root the saver runs as another user.
void TestLockTakeover::lock_the_player_cannot_open_is_taken_over() {
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_lock(path + ".lock", lock_content(4194304, "plumbrix-puzzle", own_host()), -60));
    QVERIFY(QFile::setPermissions(path + ".lock", {}));

    QProcess saver;
    const QByteArray folder = QFile::encodeName(dir.path());
    saver.setChildProcessModifier([&folder] {
        if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(66);
        // A build or temporary folder closed to other users leaves nothing to prove here.
        if (::access(STRESS_SAVER_EXE, X_OK) != 0 || ::access(folder.constData(), W_OK | X_OK) != 0)
            ::_exit(77);
    });
    QElapsedTimer timer;
    timer.start();
    saver.start(QStringLiteral(STRESS_SAVER_EXE), {path, "7", "1"});
    QVERIFY(saver.waitForFinished(60000));
    if (saver.exitCode() == 77)
        QSKIP("the saver cannot run as another user here");
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
    QVERIFY(!QFileInfo::exists(path + ".lock"));
    QCOMPARE(numbers_in(path), QList<int>{7});
}

void TestLockTakeover::refusal_says_what_was_seen_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("said");
    QTest::newRow("a living holder") << "holder" << DataFileLock::busy_message();
    QTest::newRow("another machine's, just written") << "other host"
                                                     << "elsewhere.example";
}

// "Another running copy" is said only when one holds the lock; a lock from another machine, kept
// for its half minute, is named as such.
void TestLockTakeover::refusal_says_what_was_seen() {
    QFETCH(QString, who);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QProcess holder;
    if (who == "holder") {
        holder.start(QStringLiteral(STRESS_LOCK_HOLDER_EXE), {path});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine(), QByteArray("locked\n"));
    } else {
        QVERIFY(write_lock(path + ".lock",
                           lock_content(4194304, "plumbrix-puzzle", "elsewhere.example"), -1));
    }
    DataFileLock::set_wait_ms(300);
    const SaveResult refused = save_solution(path, stress_state(1), kStressDate);
    DataFileLock::set_wait_ms(10000);
    QCOMPARE(refused.outcome, SaveResult::Outcome::Failed);
    QVERIFY2(refused.message.contains(said), qPrintable(refused.message));
    if (who != "holder")
        QVERIFY2(!refused.message.contains(DataFileLock::busy_message()),
                 qPrintable(refused.message));
    QVERIFY(!QFile::exists(path));
    holder.kill();
    holder.waitForFinished();
}

void TestLockTakeover::link_and_its_target_share_one_lock_data() {
    QTest::addColumn<bool>("game_through_the_link");
    QTest::newRow("the game saves through the link, the repair names the file") << true;
    QTest::newRow("the game names the file, the repair reads through the link") << false;
}

// The game saves solution after solution into its file while the repair writes the same file over
// itself again and again, one of them reaching it through a symbolic link: every save that
// reported success is in the file at the end.
void TestLockTakeover::link_and_its_target_share_one_lock() {
    QFETCH(bool, game_through_the_link);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("drive"));
    const QString file = dir.filePath("drive/Player.txt");
    const QString link = dir.filePath("Player.txt");
    QVERIFY(QFile::link("drive/Player.txt", link));
    QVERIFY(write_lock(file, {}, 0));
    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STRESS_SAVER_PAUSE_MS", "20");
    saver.setProcessEnvironment(environment);
    saver.start(QStringLiteral(STRESS_SAVER_EXE),
                {game_through_the_link ? link : file, "0", QString::number(kRaceSaves)});
    QVERIFY(saver.waitForStarted());
    int repairs = 0;
    while (!saver.waitForFinished(1)) {
        QProcess repair;
        repair.start(QStringLiteral(PLUMBRIX_SOLUTIONS_EXE),
                     {"repair", game_through_the_link ? file : link, "--out", file});
        QVERIFY(repair.waitForFinished(30000));
        QVERIFY2(repair.exitCode() == 0, repair.readAllStandardError().constData());
        ++repairs;
        QTest::qSleep(20); // the lock is polled: a writer that never pauses starves the other
    }
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    QSet<int> saved;
    for (const QByteArray& line : saver.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            saved.insert(line.toInt());
    QCOMPARE(saved.size(), kRaceSaves);
    const QList<int> numbers = numbers_in(file);
    for (int k : saved)
        QVERIFY2(numbers.contains(k), qPrintable(QString("reported save %1 lost").arg(k)));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY2(repairs >= 3, "too few repairs ran beside the saves to prove anything");
}

QTEST_GUILESS_MAIN(TestLockTakeover)

#include "tst_lock_takeover.moc"
