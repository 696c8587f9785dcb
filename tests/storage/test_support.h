// Shared fixtures of the storage and command-line tests: one real solution and file helpers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "model/canonical.h"
#include "storage/solution_record.h"

namespace plumbrix::test {

// A solved board in canonical form, as saved on 15 December 2026.
inline const QString kSolvedCode = QStringLiteral(
    "10;13;1;12;3;4;2;9;11;5;6;7;8;0;120;0;120;180;240;0;60;180;0;120;300;0;0;0;0;0;0;0;0;-1;0;0;"
    "0;0;0");
inline const QString kSolvedDate = QStringLiteral("2026-12-15   10:30");

inline SolutionState solved() {
    return solution_from_fields(record_fields(kSolvedCode));
}

// The same board with the interchangeable pieces 12 and 13 swapped, angles and flips with them.
inline SolutionState solved_with_12_13_exchanged() {
    SolutionState s = solved();
    std::swap(s.slot[12], s.slot[13]);
    std::swap(s.angle[12], s.angle[13]);
    std::swap(s.flipped[12], s.flipped[13]);
    return s;
}

// A different (not necessarily valid) board: pieces a and b change places.
inline SolutionState solved_with_slots_swapped(int a, int b) {
    SolutionState s = solved();
    std::swap(s.slot[a], s.slot[b]);
    return s;
}

inline QByteArray read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline bool set_modified(const QString& path, const QDateTime& when) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

// A FIFO put where a file of the game should be. Code that waits on it (an open or a read that
// waits for a writer) is let go after `patience`: a writer comes and goes at once, so the reader
// sees an empty file, and the test fails on the time taken instead of hanging for ever.
class WaitedForFifo {
  public:
    explicit WaitedForFifo(const QString& path,
                           std::chrono::milliseconds patience = std::chrono::seconds(8))
        : path_(QFile::encodeName(path)), made_(::mkfifo(path_.constData(), 0600) == 0),
          helper_([this, patience] {
              const auto due = std::chrono::steady_clock::now() + patience;
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (std::chrono::steady_clock::now() < due)
                      continue;
                  // Opens only while a reader has the FIFO open, and so lets that reader go.
                  const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0)
                      ::close(fd);
              }
          }) {}
    ~WaitedForFifo() {
        stop_ = true;
        helper_.join();
    }
    WaitedForFifo(const WaitedForFifo&) = delete;
    WaitedForFifo& operator=(const WaitedForFifo&) = delete;

    bool made() const { return made_; }

  private:
    QByteArray path_;
    bool made_;
    std::atomic<bool> stop_{false};
    std::thread helper_;
};

// Sees a lock file opened: a copy that finds the lock held reads the lock file to learn whether
// its holder still runs, so the open tells that it waits. Made before that copy starts.
class LockWatch {
  public:
    explicit LockWatch(const QString& lock_path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 &&
            ::inotify_add_watch(fd_, QFile::encodeName(lock_path).constData(), IN_OPEN) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LockWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockWatch(const LockWatch&) = delete;
    LockWatch& operator=(const LockWatch&) = delete;

    // Waits up to 10 s for the lock file to be opened (true); false at once when `done()` says
    // the copy finished without waiting.
    bool opened(const std::function<bool()>& done) const {
        QElapsedTimer waited;
        waited.start();
        while (fd_ >= 0 && !done() && waited.elapsed() < 10000) {
            alignas(inotify_event) char events[4096];
            if (::read(fd_, events, sizeof events) > 0)
                return true;
            QThread::msleep(1);
        }
        return false;
    }

  private:
    int fd_;
};

} // namespace plumbrix::test
