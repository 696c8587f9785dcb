// The lock file beside a data file that every writer of that file holds while it writes.
#include "file_lock.h"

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
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plumbrix {

namespace {

constexpr int kLockWaitMs = 10000;
constexpr int kLongestPollMs = 20;
// A lock file that names another machine's process and that nobody holds counts as left behind
// once it is this old.
constexpr qint64 kStaleLockMs = 30000;
// A lock file cut short (a copy killed between making it and writing its three lines, which a
// living holder does within microseconds) that nobody holds counts as left behind once it is this
// old: waiting as long as for another machine's would fail every save for half a minute.
constexpr qint64 kCutShortLockMs = 2000;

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

bool write_all(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Whether the holder named in a lock file's `content`, written `age_ms` ago, is gone.
bool holder_is_gone(const QByteArray& content, qint64 age_ms) {
    if (content.count('\n') < 3) // process id, program and host, each with its line end
        return age_ms > kCutShortLockMs;
    const QByteArrayList lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    const QByteArray host = lines.value(2);
    if (!ok || pid <= 0 || (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8()))
        return age_ms > kStaleLockMs;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The number may since have gone to another program.
    const QByteArray running = program_name_of(pid);
    return !running.isEmpty() && !lines.value(1).isEmpty() &&
           running != QFileInfo(QString::fromUtf8(lines.value(1))).fileName().toUtf8();
}

} // namespace

DataFileLock::DataFileLock(const QString& path) : lock_path_(lock_path(path)) {}

DataFileLock::~DataFileLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, and only while the name is still this file.
    struct stat held {};
    struct stat named {};
    const QByteArray name = QFile::encodeName(lock_path_);
    if (::fstat(fd_, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlink(name.constData());
    ::close(fd_);
}

int DataFileLock::create() {
    const QByteArray name = QFile::encodeName(lock_path_);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // Held from the first moment, so no other copy takes it for one left behind.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!write_all(fd, lock_file_content())) {
        const int reason = errno;
        ::unlink(name.constData());
        ::close(fd);
        return reason;
    }
    fd_ = fd;
    return 0;
}

bool DataFileLock::remove_if_stale() const {
    const QByteArray name = QFile::encodeName(lock_path_);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {};
    struct stat named {};
    // The kernel lock says a living holder has it; holding it ourselves keeps any other copy
    // from judging and removing the same file meanwhile, and the name must still be this file
    // (not a new lock file made since it was opened).
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
        ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
        char buffer[1024];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
        const qint64 written_ms =
            qint64(held.st_mtim.tv_sec) * 1000 + held.st_mtim.tv_nsec / 1000000;
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - written_ms;
        if (n >= 0 && holder_is_gone(QByteArray(buffer, n), age))
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

QString DataFileLock::busy_message() {
    return QCoreApplication::translate(
        "StorageMessages", "The file is being saved by another running copy of the game.");
}

bool DataFileLock::lock(QString* error) {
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
        if (remove_if_stale())
            continue;
        if (waited.elapsed() >= kLockWaitMs) {
            if (error)
                *error = busy_message();
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(pause_ms));
        pause_ms = std::min(2 * pause_ms, kLongestPollMs);
    }
}

} // namespace plumbrix
