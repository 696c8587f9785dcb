// Helper of the file stress tests: a running game that adds players one after another to the
// players file it loaded once at its start. Usage: stress_players PATH PREFIX COUNT
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "storage/players.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: stress_players PATH PREFIX COUNT\n");
        return 64;
    }
    plumbrix::PlayersList players(QString::fromLocal8Bit(argv[1]));
    QString error;
    if (!players.load(&error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 3;
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (int k = 0; k < std::atoi(argv[3]); ++k) {
        if (!players.add(prefix + QString::number(k), &error)) {
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
            return 3;
        }
    }
    return 0;
}
