// The lock file beside a data file that every writer of that file holds while it writes.
#include "file_lock.h"

#include <QFile>
#include <sys/stat.h>

namespace plumbrix {

namespace {

constexpr int kLockWaitMs = 10000;

// What is at `path` when it is something a lock file can never be; empty otherwise.
QString not_a_lock_file(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("not a regular file");
}

} // namespace

DataFileLock::DataFileLock(const QString& path) : lock_path_(lock_path(path)), lock_(lock_path_) {}

bool DataFileLock::lock(QString* error) {
    // QLockFile would wait out its whole time on a folder or a dangling link and then blame
    // another running copy.
    if (const QString what = not_a_lock_file(lock_path_); !what.isEmpty()) {
        if (error)
            *error = QStringLiteral("The lock file %1 is %2, so the file cannot be locked. Remove "
                                    "it and try again.")
                         .arg(lock_path_, what);
        return false;
    }
    if (lock_.tryLock(kLockWaitMs))
        return true;
    if (error) {
        switch (lock_.error()) {
        case QLockFile::LockFailedError:
            *error = busy_message();
            break;
        case QLockFile::PermissionError:
            *error = QStringLiteral("Permission denied");
            break;
        default:
            *error = QStringLiteral("The lock file beside it could not be created.");
            break;
        }
    }
    return false;
}

} // namespace plumbrix
