// The lock file beside a data file that every writer of that file holds while it writes.
#include "file_lock.h"

#include "native_path.h"
#include "text_file.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plumbrix {

namespace {

constexpr int kLockWaitMs = 10000;
std::atomic<int> lock_wait_ms{kLockWaitMs};
constexpr int kLongestPollMs = 20;
// A lock file that names another machine's process (or whose host cannot be read) and that
// nobody on this machine holds counts as left behind once it is this old.
constexpr qint64 kStaleLockMs = 30000;
// A lock file cut short (a copy killed between making it and writing its three lines, which a
// living holder does within microseconds) that nobody holds counts as left behind once it is this
// old: waiting as long as for another machine's would fail every save for half a minute.
constexpr qint64 kCutShortLockMs = 2000;
// A judge holds a new lock file's kernel lock for a moment only; its maker waits this long for it.
constexpr int kLongestJudgingMs = 1000;

QByteArray program_name_of(qint64 pid) {
    const QString exe =
        QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).section(u'/', -1);
    // A program replaced while it runs shows as "name (deleted)".
    return exe.section(QStringLiteral(" (deleted)"), 0, 0).toUtf8();
}

QByteArray lock_file_content() {
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + '\n' + program_name_of(pid) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// Whether `fd` is still the file named `name` (not removed, nor replaced by a new lock file).
bool still_named(int fd, const QByteArray& name) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

qint64 age_ms(const struct stat& st) {
    const qint64 written_ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - written_ms;
}

// Whether a lock file written `age` ago is older than `limit`. A date ahead of the clock (the
// clock went back since) is no sign of a living holder either: so far ahead counts as so old.
bool older_than(qint64 age, qint64 limit) {
    return std::llabs(age) > limit;
}

// Whether the kernel's list of locks shows one on the file numbered `inode`; nothing when the list
// cannot be read. Only the number is compared: on some file systems (overlays, subvolumes) the
// device a lock is listed under is not the one stat() gives, and a lock wrongly seen costs a wait.
std::optional<bool> inode_is_locked(ino_t inode) {
    QFile list(QStringLiteral("/proc/locks"));
    if (!list.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953518 0 EOF"; "1: -> FLOCK ..." waits for one.
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) == "->")
            continue;
        bool ok = false;
        if (fields.at(5).split(':').value(2).toULongLong(&ok) == inode && ok)
            return true;
    }
    return false;
}

QString lock_message(const char* text, const QString& lock_path) {
    return QCoreApplication::translate("StorageMessages", text).arg(lock_path);
}

// Judges take turns, each holding a kernel lock on the folder while it judges and removes one lock
// file: a lock file the player cannot open (so cannot lock) is removed only while no other judge
// may remove it and a new holder make a new one under the same name.
class JudgesTurn {
  public:
    explicit JudgesTurn(const QString& folder) {
        fd_ = ::open(native_path(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            waiting_ = errno == EWOULDBLOCK;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~JudgesTurn() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    JudgesTurn(const JudgesTurn&) = delete;
    JudgesTurn& operator=(const JudgesTurn&) = delete;

    bool taken() const { return fd_ >= 0; }
    // Another judge has the turn now.
    bool waiting() const { return waiting_; }

  private:
    int fd_ = -1;
    bool waiting_ = false;
};

} // namespace

struct DataFileLock::Judgement {
    enum class Verdict {
        Again, // the lock file was removed or changed: try to make it again at once
        Wait,  // it stays for now: look again after a pause
        Fail,  // it will not go by waiting
    };
    Verdict verdict = Verdict::Wait;
    // Wait: what stands in the way (empty: as at the last look); Fail: the message.
    QString reason;
};

DataFileLock::DataFileLock(const QString& path) : path_(path) {
    // The lock of the file that is written, wherever links lead; a loop of links is refused by
    // the write itself.
    const QString written = written_file_path(path);
    lock_path_ = lock_path(written.isEmpty() ? path : written);
}

DataFileLock::~DataFileLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, and only while the name is still this file.
    const QByteArray name = native_path(lock_path_);
    if (still_named(fd_, name))
        ::unlink(name.constData());
    ::close(fd_);
}

void DataFileLock::set_wait_ms(int ms) {
    lock_wait_ms = ms;
}

int DataFileLock::create() {
    const QByteArray name = native_path(lock_path_);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // Readable by every user, so that a lock left by a copy another user ran (root running the
    // repair) can still be judged by its kernel lock.
    ::fchmod(fd, 0644);
    // The kernel lock before a word is written, so that a lock file with its three lines is always
    // held while its holder lives. Until then a judge may hold it for a moment, taking the new
    // file for one cut short; it may even remove it, which the check below sees.
    QElapsedTimer judged;
    judged.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR && errno != EWOULDBLOCK)
            break; // a file system without kernel locks: the three lines alone must do
        if (judged.elapsed() > kLongestJudgingMs) {
            ::close(fd); // left as a lock file cut short, which is taken over as such
            return EEXIST;
        }
        QThread::usleep(200);
    }
    if (!still_named(fd, name)) {
        ::close(fd);
        return EEXIST;
    }
    if (!write_all(fd, lock_file_content())) {
        const int reason = errno;
        ::unlink(name.constData());
        ::close(fd);
        return reason;
    }
    fd_ = fd;
    return 0;
}

DataFileLock::Judgement DataFileLock::judge() const {
    using Verdict = Judgement::Verdict;
    const QByteArray name = native_path(lock_path_);
    const JudgesTurn turn(QFileInfo(lock_path_).absolutePath());
    if (turn.waiting())
        return {Verdict::Wait, {}};
    const auto remove = [&]() -> Judgement {
        if (::unlink(name.constData()) == 0 || errno == ENOENT)
            return {Verdict::Again, {}};
        //: %1 is the lock file, %2 the system's reason.
        return {Verdict::Fail,
                QCoreApplication::translate("StorageMessages",
                                            "The lock file %1 was left behind by a copy of the "
                                            "game that runs no more, but it cannot be removed: %2")
                    .arg(lock_path_, system_error_message(errno))};
    };

    const auto unreadable = [&](int reason) -> Judgement {
        //: %1 is the lock file, %2 the system's reason.
        return {Verdict::Fail, QCoreApplication::translate("StorageMessages",
                                                           "The lock file %1 cannot be read: %2")
                                   .arg(lock_path_, system_error_message(reason))};
    };

    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return {Verdict::Again, {}};
    if (fd < 0 && errno != EACCES && errno != EPERM)
        return unreadable(errno);
    if (fd < 0) {
        // Not ours to open: whether anybody holds its kernel lock is read from the kernel's list.
        // Its host cannot be read either, so it is left its half a minute, as another machine's.
        struct stat named {};
        if (::lstat(name.constData(), &named) != 0)
            return {Verdict::Again, {}};
        const std::optional<bool> locked = inode_is_locked(named.st_ino);
        if (locked == true)
            return {Verdict::Wait, busy_message()};
        if (!locked || !turn.taken())
            //: %1 is the lock file.
            return {Verdict::Wait, lock_message(QT_TRANSLATE_NOOP("StorageMessages",
                                                                  "The lock file %1 cannot be "
                                                                  "opened, and whether a copy of "
                                                                  "the game holds it cannot be "
                                                                  "told. Remove it if no copy of "
                                                                  "the game is running."),
                                                lock_path_)};
        if (!older_than(age_ms(named), kStaleLockMs))
            //: %1 is the lock file.
            return {Verdict::Wait,
                    lock_message(QT_TRANSLATE_NOOP("StorageMessages",
                                                   "The lock file %1 cannot be opened; as nobody "
                                                   "holds it, it is taken over once it is 30 "
                                                   "seconds old. Try again then."),
                                 lock_path_)};
        struct stat again {};
        if (::lstat(name.constData(), &again) != 0 || again.st_ino != named.st_ino ||
            again.st_dev != named.st_dev)
            return {Verdict::Again, {}};
        return remove();
    }

    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The kernel lock says a living holder has it; holding it ourselves keeps a new holder from
    // writing into the file meanwhile.
    bool kernel_locks = true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return {Verdict::Wait, busy_message()};
        kernel_locks = false;
    }
    struct stat held {};
    if (!still_named(fd, name) || ::fstat(fd, &held) != 0)
        return {Verdict::Again, {}}; // removed or made anew since it was opened
    char buffer[1024];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    if (n < 0)
        return unreadable(errno);
    const QByteArray content(buffer, n);
    const qint64 age = age_ms(held);

    if (content.count('\n') < 3) { // process id, program and host, each with its line end
        if (older_than(age, kCutShortLockMs))
            return remove();
        return {Verdict::Wait, {}};
    }
    const QByteArrayList lines = content.split('\n');
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8()) {
        if (older_than(age, kStaleLockMs))
            return remove();
        //: %1 is the lock file, %2 the other computer's name.
        return {Verdict::Wait,
                QCoreApplication::translate("StorageMessages",
                                            "The lock file %1 was made by a copy of the game on "
                                            "another computer (%2), which cannot be checked from "
                                            "here; it is taken over once it is 30 seconds old. "
                                            "Try again then.")
                    .arg(lock_path_, QString::fromUtf8(host))};
    }
    if (kernel_locks)
        return remove(); // nobody on this machine holds it, whatever its process id names now
    // Without kernel locks the process id is the only evidence: a number no process has, or one
    // that has since gone to another program, names no holder.
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX ||
        (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
        return remove();
    const QByteArray running = program_name_of(pid);
    if (!running.isEmpty() && !lines.value(1).isEmpty() &&
        running != QFileInfo(QString::fromUtf8(lines.value(1))).fileName().toUtf8())
        return remove();
    //: %1 is the lock file, %2 a process id.
    return {Verdict::Wait,
            QCoreApplication::translate("StorageMessages",
                                        "The lock file %1 names the process %2, which still runs, "
                                        "and this file system cannot tell whether it holds the "
                                        "lock. Remove the lock file if no copy of the game is "
                                        "running.")
                .arg(lock_path_)
                .arg(pid)};
}

QString DataFileLock::busy_message() {
    return QCoreApplication::translate(
        "StorageMessages", "The file is being saved by another running copy of the game.");
}

bool DataFileLock::lock(QString* error) {
    // The file itself unreachable (its drive not mounted) leaves no place for its lock either.
    if (QString reason = dangling_link_reason(path_); !reason.isEmpty()) {
        if (error)
            *error = std::move(reason);
        return false;
    }
    // A folder or a dangling link would never let a lock file be made there; say so at once
    // instead of blaming another running copy after the whole wait.
    if (const QString what = non_regular_file_kind(lock_path_); !what.isEmpty()) {
        if (error)
            //: %1 is the lock file, %2 what it is instead of a file ("a folder", "a socket").
            *error = QCoreApplication::translate("StorageMessages",
                                                 "The lock file %1 is %2, so the file cannot be "
                                                 "locked. Remove it and try again.")
                         .arg(lock_path_, what);
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    int pause_ms = 1;
    // What stood in the way at the last look, said when the wait runs out.
    //: %1 is the lock file.
    QString in_the_way = lock_message(
        QT_TRANSLATE_NOOP("StorageMessages", "The lock file %1 stayed in place the whole wait."),
        lock_path_);
    for (;;) {
        const int reason = create();
        if (reason == 0)
            return true;
        if (reason != EEXIST) {
            if (error)
                *error =
                    reason == EACCES || reason == EPERM || reason == EROFS
                        ? QCoreApplication::translate("StorageMessages", "Permission denied")
                    : reason == ENOSPC || reason == EDQUOT
                        ? system_error_message(reason)
                        : QCoreApplication::translate(
                              "StorageMessages", "The lock file beside it could not be created.");
            return false;
        }
        const Judgement judgement = judge();
        if (judgement.verdict == Judgement::Verdict::Fail) {
            if (error)
                *error = judgement.reason;
            return false;
        }
        if (!judgement.reason.isEmpty())
            in_the_way = judgement.reason;
        if (waited.elapsed() >= lock_wait_ms) {
            if (error)
                *error = in_the_way;
            return false;
        }
        if (judgement.verdict == Judgement::Verdict::Again)
            continue;
        QThread::msleep(static_cast<unsigned long>(pause_ms));
        pause_ms = std::min(2 * pause_ms, kLongestPollMs);
    }
}

} // namespace plumbrix
