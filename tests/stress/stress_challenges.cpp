// Helper of the file stress tests: a running game that records solved challenges one after
// another. Usage: stress_challenges PATH FIRST COUNT (records FIRST, FIRST + 2, ...)
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "storage/challenge_file.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: stress_challenges PATH FIRST COUNT\n");
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (int k = 0; k < std::atoi(argv[3]); ++k) {
        const plumbrix::SolvedChallenges result =
            plumbrix::record_solved_challenge(path, std::atoi(argv[2]) + 2 * k);
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", result.error.toUtf8().constData());
            return 3;
        }
    }
    return 0;
}
