// The lock file beside a data file that every writer of that file holds while it writes.
#pragma once

#include <QLockFile>
#include <QString>

namespace plumbrix {

// Holds "<path>.lock" from lock() until it goes out of scope. Another running copy holds it only
// for the milliseconds of its own write, and a lock left by a killed copy is taken over at once.
class DataFileLock {
  public:
    explicit DataFileLock(const QString& path);

    // Waits up to 10 s for the lock. On failure returns false and sets `error` to a message for
    // the player; a lock path that cannot be a lock file (a folder, a link, a device) fails at
    // once.
    bool lock(QString* error);

    static QString lock_path(const QString& path) { return path + QStringLiteral(".lock"); }

    // The message of a lock still held by another copy when the wait ran out.
    static QString busy_message() {
        return QStringLiteral("The file is being saved by another running copy of the game.");
    }

  private:
    QString lock_path_;
    QLockFile lock_;
};

} // namespace plumbrix
