// The lock file beside a data file that every writer of that file holds while it writes.
#pragma once

#include <QString>

namespace plumbrix {

// Holds "<path>.lock" from lock() until it goes out of scope. Another running copy holds it only
// for the milliseconds of its own write. A lock left by a killed copy is taken over at once, with
// no other file: whoever takes it over holds a kernel lock (flock) on the left lock file itself
// while it checks that the file still names a process that runs no more and removes it, and a
// living holder keeps that kernel lock from its first moment. The file holds the holder's process
// id, program name and host name, one a line, as other Qt programs' lock files do, so older copies
// of the game judge it as before. A lock file cut short (its holder killed before it wrote the
// three lines) is taken over once it is two seconds old.
class DataFileLock {
  public:
    explicit DataFileLock(const QString& path);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Waits up to 10 s for the lock. On failure returns false and sets `error` to a message for
    // the player; a lock path that cannot be a lock file (a folder, a link, a device) fails at
    // once. Precondition: called once.
    bool lock(QString* error);

    static QString lock_path(const QString& path) { return path + QStringLiteral(".lock"); }

    // The message of a lock still held by another copy when the wait ran out.
    static QString busy_message();

  private:
    // Creates the lock file; 0 when it is ours now, else the system's error (EEXIST: held).
    int create();
    // True when the lock file was left by a copy that runs no more and has been removed.
    bool remove_if_stale() const;

    QString lock_path_;
    int fd_ = -1;
};

} // namespace plumbrix
