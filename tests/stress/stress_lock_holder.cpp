// Helper of the saving stress tests: takes the lock of the data file PATH, says so with one line
// "locked" on standard output and holds it until it is killed, as a game that crashed mid-save.
// Usage: stress_lock_holder PATH
#include <QString>
#include <cstdio>
#include <unistd.h>

#include "storage/file_lock.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stress_lock_holder PATH\n");
        return 64;
    }
    plumbrix::DataFileLock lock(QString::fromLocal8Bit(argv[1]));
    QString error;
    if (!lock.lock(&error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 3;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
