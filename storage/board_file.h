// The board in progress, kept between runs: one file a player in the data folder's "boards"
// folder, with the boards the player left, their undo steps and their clocks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "model/move.h"
#include "model/numbering.h"

namespace plumbrix {

// "<data folder>boards/<solutions file name>", beside "challenges/" and "scores/": the folder keeps
// these files apart from the solutions files, so no player's name can make one file serve as two.
// Precondition: as challenge_file_path's.
QString board_file_path(const QString& data_folder, const QString& solutions_file_name);

// One board as it was left: how its pieces lie, its undo steps, its date when it was solved and
// what it cost so far.
struct SavedBoard {
    BoardLayout layout;
    std::vector<AppliedMove> done;   // oldest first
    std::vector<AppliedMove> undone; // as undo left them: the next to redo last
    QString date;                    // a solved board's date; empty when unsolved
    qint64 time_ms = 0;              // >= 0
    int moves = 0;                   // >= 0
    int hints = 0;                   // >= 0
    bool clock_stopped = false;      // it was left solved, the clock standing at the solve
};

// Everything a player left on the boards: the board played, and in a challenge its given pieces
// and the free game's board that waits; the challenge left and kept to come back to.
struct SavedGame {
    SavedBoard board;
    int challenge = 0;      // the challenge played; 0 in the free game
    PerPiece<bool> given{}; // its given pieces (the board's layout has each in a slot)
    SavedBoard free_game;   // while a challenge is played
    int kept_challenge = 0; // 0: none kept
    SavedBoard kept;        // while kept_challenge != 0
};

// At most this many undo steps, and as many redo steps, are written of each board: a board played
// for hours is written and read in a few milliseconds still (some 50 KB at most); the oldest steps
// go first.
inline constexpr int kWrittenUndoSteps = 200;

// The file, in CR LF lines: "plumbrix board 1" (the format's version), then the layouts, each on
// a line of its own before the first line that names it ("layout N" and 68 numbers: the selected
// piece, its slot, 1 when a hint was taken, then for pieces 1 to 13 their slot, angle, mirror flag
// (0 or 1) and left and top), then the boards, each opened by "play free", "play challenge N",
// "waiting free" or "kept challenge N" and holding "given P ...", "date TEXT", "clock MS MOVES
// HINTS running|stopped", "now N" and one "done KIND PIECE BEFORE AFTER" or "undone ..." line an
// undo step, the layouts by number; "end" closes the file. Lines of other words are ignored, so a
// later version may add some.
QByteArray encode_saved_game(const SavedGame& game);

struct SavedGameRead {
    enum class Outcome {
        Missing, // no file: nothing was left
        Read,
        Refused, // damaged, of another kind or unreadable: `error` says why
    };
    Outcome outcome = Outcome::Missing;
    SavedGame game;
    QString error;
};

// Reads the file (bounded like every data file). Anything it cannot take whole is refused with
// the reason: a board that breaks the rules of the board (two pieces in a slot, a slot or angle
// out of range, a given piece off its slot), a line cut short, a file of another program.
SavedGameRead read_saved_game(const QString& path);
// The same for bytes read already; `error` names what is wrong.
SavedGameRead decode_saved_game(const QByteArray& bytes);

// Writes the file whole under its lock through a temporary file, so a crash leaves the last board
// or the new one; no backup is kept, the board changes at every move. Creates the folder when
// needed. False with the reason.
bool write_saved_game(const QString& path, const SavedGame& game, QString* error);

} // namespace plumbrix
