// Fuzz target: loading a players file of any content, and loading what that left behind.
#include <QFile>

#include "fuzz_support.h"
#include "storage/players.h"

using namespace plumbrix;
using namespace plumbrix::fuzz;

namespace {

QByteArray get_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = scratch_path(QStringLiteral("puzzle_game_players.txt"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FUZZ_CHECK(put_bytes(path, bytes), "cannot write the scratch file");

    PlayersList players(path);
    QString error;
    if (!players.load(&error)) {
        // Only a file beyond the reader's limits (a line over 4 KiB, UTF-16) fails to load, and
        // then it is left as it was.
        FUZZ_CHECK(!error.isEmpty() && get_bytes(path) == bytes, "a players file failed to load");
        return 0;
    }
    const QStringList& lines = players.lines();
    FUZZ_CHECK(!lines.isEmpty(), "no selection line after loading");
    FUZZ_CHECK(players.names() == lines.mid(1), "names are not the lines after the first");

    // The selection always names a player: the default player or one of the names.
    const int selected = players.selected();
    FUZZ_CHECK(selected >= 0 && selected < lines.size(), "the selection names no player");
    if (selected > 0) {
        FUZZ_CHECK(solutions_file_name_for(lines, selected) == lines.at(selected) + ".txt",
                   "the selected player's file is not named after the player");
    }

    // Loading again finds the file as the first load left it and changes nothing more.
    const QByteArray after_first = get_bytes(path);
    PlayersList reloaded(path);
    FUZZ_CHECK(reloaded.load(&error), "the file left by a load does not load");
    FUZZ_CHECK(reloaded.lines() == lines, "a second load reads other lines");
    FUZZ_CHECK(get_bytes(path) == after_first, "a second load rewrote the file");
    FUZZ_CHECK(reloaded.selected() == selected, "a second load selects another player");
    return 0;
}
