// The lock file beside a data file that every writer of that file holds while it writes.
#pragma once

#include <QString>

namespace plumbrix {

// Holds "<file>.lock" beside the file that a write of `path` replaces (written_file_path: a file
// named through a symbolic link and named directly has one lock) from lock() until it goes out of
// scope. Another running copy holds it only for the milliseconds of its own write. The file holds
// the holder's process id, program name and host name, one a line, as other Qt programs' lock
// files do. A holder keeps a kernel lock (flock) on its lock file, taken before it writes those
// lines; so a lock file whose kernel lock can be taken is held by no copy on this machine, and is
// taken over at once, whatever process its number names now (a kernel thread, another user's
// program, a zombie, this very process after a restart of its container). Whoever takes one over
// holds its kernel lock while it judges and removes it, and a new holder checks, once it has the
// kernel lock of the file it made, that the file is still the lock, so no two copies ever both
// hold it. Left as they are for a while:
// - a lock file cut short (without its three lines: its maker killed before writing them, or
//   still in the microseconds between making and locking it), until it is 2 s old;
// - a lock file naming another host, until it is 30 s old: the kernel lock is this machine's own,
//   and the file system may be shared with others;
// a date that many seconds in the future (the clock went back) counts as old all the same. A lock
// file the player cannot open is judged by the kernel's list of locks (/proc/locks) instead, and,
// as its host cannot be read, left its 30 s; judges take turns (a kernel lock on the folder), so
// such a file is never removed while another judge removes it and a new holder makes one. On a
// file system without kernel locks the process id is the only evidence: a lock naming a process
// that runs no more is taken over. The locking assumes one host and a file system where flock
// works: a network file system without locking is not safe for two machines saving at once.
class DataFileLock {
  public:
    explicit DataFileLock(const QString& path);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Waits up to 10 s for the lock. On failure returns false and sets `error` to a message for
    // the player: busy_message() only when a living holder was seen at the end of the wait, else
    // what stood in the way. A lock path that cannot be a lock file (a folder, a link, a device)
    // or a left lock file that cannot be removed fails at once, as does a path that is a link to a
    // missing file (dangling_link_reason). Precondition: called once.
    bool lock(QString* error);

    static QString lock_path(const QString& path) { return path + QStringLiteral(".lock"); }

    // The message of a lock still held by another copy when the wait ran out.
    static QString busy_message();

    // How long lock() waits, in milliseconds: 10000 unless a test shortens it.
    static void set_wait_ms(int ms);

  private:
    struct Judgement;

    // Creates the lock file and takes its kernel lock; 0 when it is ours now, else the system's
    // error (EEXIST: a lock file is there).
    int create();
    // Judges the lock file that is there and removes it when its holder is gone.
    Judgement judge() const;

    QString path_; // as given
    QString lock_path_;
    int fd_ = -1;
};

} // namespace plumbrix
