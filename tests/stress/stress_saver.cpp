// Helper of the saving stress tests: saves solutions first..first+count-1 into one file, printing
// each number once its save succeeded, as a running game would save one solved board after another.
// Usage: stress_saver PATH FIRST COUNT [FILE_SIZE_LIMIT_BYTES]
// STRESS_SAVER_PAUSE_MS=n waits n ms after each save, as a player takes time between solves, so
// that other writers waiting for the lock get their turn. A save refused because the lock stayed
// busy is tried again, up to three times.
#include <QString>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "storage/file_lock.h"
#include "storage/solutions_file.h"
#include "stress_states.h"

using namespace plumbrix;
using namespace plumbrix::stress;

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: stress_saver PATH FIRST COUNT [FILE_SIZE_LIMIT_BYTES]\n");
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int first = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    if (argc == 5) {
        // A disk that fills up: writes beyond the limit fail with EFBIG instead of a signal.
        const rlim_t limit = std::strtoull(argv[4], nullptr, 10);
        const rlimit r{limit, limit};
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) {
            std::perror("setrlimit");
            return 65;
        }
    }
    const int pause_ms = qEnvironmentVariableIntValue("STRESS_SAVER_PAUSE_MS");
    for (int k = first; k < first + count; ++k) {
        SaveResult result = save_solution(path, stress_state(k), kStressDate);
        // Copies that keep saving may hold the lock past one save's wait on a slow, loaded
        // machine (sanitizers); the game then says so and the player saves again, as here.
        for (int again = 0; again < 3 && result.message.endsWith(DataFileLock::busy_message());
             ++again)
            result = save_solution(path, stress_state(k), kStressDate);
        if (result.outcome != SaveResult::Outcome::Saved) {
            std::fprintf(stderr, "%s\n", result.message.toUtf8().constData());
            return result.outcome == SaveResult::Outcome::Duplicate ? 2 : 3;
        }
        std::printf("%d\n", k);
        std::fflush(stdout);
        if (pause_ms > 0)
            QThread::msleep(static_cast<unsigned long>(pause_ms));
    }
    return 0;
}
