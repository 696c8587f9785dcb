// Tests of the board file: boards, undo steps and clocks come back exactly; anything damaged or
// foreign is refused with its reason, never taken in part.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "model/geometry.h"
#include "model/move_history.h"
#include "storage/board_file.h"
#include "storage/data_folder.h"
#include "storage/players.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

Q_DECLARE_METATYPE(SavedGameRead::Outcome)

namespace {

// A board played from the tray with `laid` laid beforehand (no undo step): each move of `moves`
// made, then `undo` of them taken back.
SavedBoard played(const std::vector<Move>& moves, int undo, const QString& date = {},
                  const std::vector<Move>& laid = {}) {
    BoardState state;
    reset_game(state);
    // Applied directly and not through the history, so these moves can't be undone.
    for (const Move& move : laid)
        apply(state, move);
    MoveHistory history;
    for (const Move& move : moves)
        history.play(state, move);
    // Each undo carries a step from `done` over to `undone`, so both lists get written when `undo`
    // is above 0.
    for (int i = 0; i < undo; ++i)
        history.undo(state);
    SavedBoard board;
    board.layout = layout_of(state);
    board.done = history.done();
    board.undone = history.undone();
    board.date = date;
    board.time_ms = 83412;
    // An undo counts as a move of its own: four moves with one taken back give 5, though only
    // three steps are left in `done`.
    board.moves = int(moves.size()) + undo;
    board.hints = 1;
    return board;
}

// A challenge played with pieces 1 and 2 given, the free game waiting, challenge 4711 kept.
SavedGame full_game() {
    SavedGame game;
    game.challenge = 12;
    game.given[1] = game.given[2] = true;
    // The given pieces 1 and 2 are laid beforehand, since no undo step may move a given piece.
    // Undoing the mirror leaves three steps done and one undone.
    game.board = played(
        {Move::place(3, 7), Move::loose(4, {700, 300}), Move::settle(3, 240), Move::mirror(3)}, 1,
        {}, {Move::place_turned(1, 5, 60, true), Move::place(2, 6)});
    // Undoing the new game and the return to the tray leaves piece 9 in slot 1, mirrored, with two
    // steps on either side.
    game.free_game =
        played({Move::place(9, 1), Move::mirror(9), Move::to_tray(9), Move::new_game()}, 2,
               QStringLiteral("2026-12-17   13:40 (with help)"));
    // Only this board has its clock stopped, so the comparison meets both values of the flag.
    game.free_game.clock_stopped = true;
    game.kept_challenge = 4711;
    // Piece 13 in slot 13 is the piece most rows on broken board rules tamper with further down.
    game.kept = played({Move::place(13, 13)}, 0);
    game.kept.layout.helped = true;
    return game;
}

// A failed check returns from this helper only; the test is marked as failed, but its caller goes
// on. The size check comes first so that the loop can't run past the end of `written`.
void compare_steps(const std::vector<AppliedMove>& read, const std::vector<AppliedMove>& written) {
    QCOMPARE(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        QCOMPARE(read[i].move.kind, written[i].move.kind);
        QCOMPARE(read[i].move.piece, written[i].move.piece);
        QVERIFY(read[i].before == written[i].before);
        QVERIFY(read[i].after == written[i].after);
    }
}

void compare_boards(const SavedBoard& read, const SavedBoard& written) {
    QVERIFY(read.layout == written.layout);
    compare_steps(read.done, written.done);
    compare_steps(read.undone, written.undone);
    QCOMPARE(read.date, written.date);
    QCOMPARE(read.time_ms, written.time_ms);
    QCOMPARE(read.moves, written.moves);
    QCOMPARE(read.hints, written.hints);
    QCOMPARE(read.clock_stopped, written.clock_stopped);
}

// The tray layout with piece p in slot s as a move leaves it, spikes and all.
BoardLayout with_piece(BoardLayout layout, int p, int s) {
    // The state is reset before the layout is put over it, and the move then goes through the
    // game's own `apply`. Calls can be nested to lay several pieces.
    BoardState state;
    reset_game(state);
    restore_layout(state, layout);
    apply(state, Move::place(p, s));
    return layout_of(state);
}

} // namespace

class TestBoardFile : public QObject {
    Q_OBJECT

  private slots:
    void every_board_comes_back_as_it_was_left();
    void the_oldest_undo_steps_go_past_the_limit();
    void damaged_or_foreign_files_are_refused_data();
    void damaged_or_foreign_files_are_refused();
    void the_file_is_apart_from_every_players_files();
};

void TestBoardFile::every_board_comes_back_as_it_was_left() {
    QTemporaryDir dir;
    const QString path = board_file_path(dir.path() + "/", "Ann.txt");
    const SavedGame game = full_game();
    QString error;
    QVERIFY2(write_saved_game(path, game, &error), qPrintable(error));
    const QByteArray bytes = read_bytes(path);
    QVERIFY(bytes.startsWith("plumbrix board 1\r\n"));
    QVERIFY(bytes.endsWith("\r\nend\r\n"));
    QVERIFY(!QFileInfo::exists(path + ".lock")); // the lock is let go

    const SavedGameRead read = read_saved_game(path);
    QVERIFY2(read.outcome == SavedGameRead::Outcome::Read, qPrintable(read.error));
    QCOMPARE(read.game.challenge, 12);
    QVERIFY(read.game.given == game.given);
    QCOMPARE(read.game.kept_challenge, 4711);
    compare_boards(read.game.board, game.board);
    compare_boards(read.game.free_game, game.free_game);
    compare_boards(read.game.kept, game.kept);

    // The free game alone has neither givens nor a board waiting.
    SavedGame free_game;
    // Written over the file of the full game, so a challenge or kept board left from the first
    // write would show up here.
    free_game.board = game.free_game;
    QVERIFY(write_saved_game(path, free_game, &error));
    const SavedGameRead free_read = read_saved_game(path);
    QVERIFY(free_read.outcome == SavedGameRead::Outcome::Read);
    QCOMPARE(free_read.game.challenge, 0);
    QCOMPARE(free_read.game.kept_challenge, 0);
    compare_boards(free_read.game.board, free_game.board);

    // A file that doesn't exist is told apart from one that is refused.
    QCOMPARE(read_saved_game(dir.filePath("none.txt")).outcome, SavedGameRead::Outcome::Missing);
}

void TestBoardFile::the_oldest_undo_steps_go_past_the_limit() {
    std::vector<Move> moves;
    // Pieces 1 and 2 take turns while the slots go round 1, 2, 3, so each move goes to the slot
    // then empty: piece 1 to slot 1, 2 to 2, 1 to 3, 2 to 1. Every step therefore changes the
    // board.
    for (int i = 0; i < kWrittenUndoSteps + 5; ++i)
        moves.push_back(Move::place(1 + i % 2, 1 + i % 3));
    SavedGame game;
    game.board = played(moves, 0);
    const SavedGameRead read = decode_saved_game(encode_saved_game(game));
    QVERIFY(read.outcome == SavedGameRead::Outcome::Read);
    QCOMPARE(read.game.board.done.size(), size_t(kWrittenUndoSteps));
    // The steps kept are the latest: undo goes back from the board as it is.
    QVERIFY(read.game.board.done.back().after == game.board.layout);
    // Five steps more than the limit were played, so steps 0 to 4 are dropped and the first one
    // read is step 5.
    QVERIFY(read.game.board.done.front().before == game.board.done[5].before);
}

void TestBoardFile::damaged_or_foreign_files_are_refused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SavedGameRead::Outcome>("outcome");
    QTest::addColumn<QString>("error");
    const auto refused = SavedGameRead::Outcome::Refused;
    const QByteArray good = encode_saved_game(full_game());
    // Changes the game before it is encoded, so the text is well formed and only the board it
    // describes is wrong.
    const auto encoded = [](const std::function<void(SavedGame&)>& change) {
        SavedGame game = full_game();
        change(game);
        return encode_saved_game(game);
    };
    // Gives the message expected for the first line of the undamaged text that begins with
    // `start`, counted from 1. The damaged rows that use it change text within a line and never
    // add or remove one, so the number still fits.
    const auto line_of = [&good](const QByteArray& start) {
        const QList<QByteArray> lines = good.split('\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return QStringLiteral("Line %1 is damaged.").arg(i + 1);
        return QString();
    };

    QTest::newRow("as written") << good << SavedGameRead::Outcome::Read << QString();
    // `replace` works in place, so each row damages a copy and leaves `good` whole for the next.
    // An unknown line put before each `now` line must be skipped without harm.
    QTest::newRow("LF endings and lines of a later version")
        << QByteArray(good).replace("\r\n", "\n").replace("\nnow ", "\nshown as numbers\nnow ")
        << SavedGameRead::Outcome::Read << QString();
    QTest::newRow("empty") << QByteArray() << refused
                           << QStringLiteral("It is not a board file of this game.");
    // The text in front spoils the first line, by which a board file is known.
    QTest::newRow("a solutions file")
        << ("10;13;1;" + good) << refused << QStringLiteral("It is not a board file of this game.");
    QTest::newRow("a later format")
        << QByteArray(good).replace("plumbrix board 1", "plumbrix board 2") << refused
        << QStringLiteral("It was written by a later version of the game.");
    // Cuts just before the last `now` line but keeps the line break ahead of it. What remains
    // consists of whole lines, so it's the absent `end` that gives it away.
    QTest::newRow("cut short") << good.left(good.lastIndexOf("\r\nnow ") + 2) << refused
                               << QStringLiteral("Its last line is missing.");
    QTest::newRow("no board played") << QByteArray("plumbrix board 1\r\nend\r\n") << refused
                                     << QStringLiteral("It holds no board.");
    // The added 9 goes before the number already there, so a 3 would become 93, a layout that
    // hasn't been written. Every `now` line is changed, but the first one is reported.
    QTest::newRow("a layout named before it is written")
        << QByteArray(good).replace("now ", "now 9") << refused << line_of("now ");
    QTest::newRow("a clock going back") << QByteArray(good).replace("clock 83412", "clock -83412")
                                        << refused << line_of("clock 83412");
    QTest::newRow("a challenge beyond the series")
        << QByteArray(good).replace("play challenge 12", "play challenge 99999") << refused
        << line_of("play challenge");
    // The line is well formed by itself and is refused only because a `play` line came before it.
    QTest::newRow("two boards played") << QByteArray(good).replace("waiting free", "play free")
                                       << refused << line_of("waiting free");
    QTest::newRow("a step of no kind")
        << QByteArray(good).replace("done place", "done jump") << refused << line_of("done place");
    // The space before the help mark becomes byte 1. The escape ends there, since a bracket is no
    // hexadecimal digit.
    QTest::newRow("a date with a control character")
        << QByteArray(good).replace("13:40 (", "13:40\x01(") << refused << line_of("date ");
    // Boards that break the rules of the board, written as they are.
    QTest::newRow("an angle between turns")
        << encoded([](SavedGame& g) { g.kept.layout.piece_angle[13] = 30; }) << refused
        << QString();
    // Slots run from 1 to 13, so 14 is the first number past the end.
    QTest::newRow("a slot beyond the board")
        << encoded([](SavedGame& g) { g.kept.layout.piece_slot_address[4] = 14; }) << refused
        << QString();
    QTest::newRow("two pieces in one slot") << encoded([](SavedGame& g) {
        // Pieces 5 and 6 are laid properly in slots 3 and 4, then 6 is forced into slot 3. Its
        // position and the selected slot are moved along, so the row doesn't rest on the
        // mismatches tried in the next two.
        g.kept.layout = with_piece(with_piece(BoardLayout{}, 5, 3), 6, 4);
        g.kept.layout.piece_slot_address[6] = 3;
        g.kept.layout.piece_position[6] = slot_position(3);
        g.kept.layout.selected_slot = 3;
    }) << refused << QString();
    QTest::newRow("a piece in a slot standing elsewhere") << encoded([](SavedGame& g) {
        g.kept.layout.piece_position[13] = {1, 1};
    }) << refused << QString();
    QTest::newRow("a selection without its slot")
        << encoded([](SavedGame& g) { g.kept.layout.selected_slot = 0; }) << refused << QString();
    // Piece 4 lies loose in the full game, and a given piece has to be in a slot.
    QTest::newRow("a given piece off the board")
        << encoded([](SavedGame& g) { g.given[4] = true; }) << refused << QString();
    QTest::newRow("a given piece moved by an undo step") << encoded([](SavedGame& g) {
        // The layout put before the oldest step holds only piece 2 in slot 6. Piece 1 is given too
        // but is missing there, so undoing that step would take it off the board.
        g.board.done.front().before = with_piece(BoardLayout{}, 2, 6);
    }) << refused << QString();
}

void TestBoardFile::damaged_or_foreign_files_are_refused() {
    QFETCH(QByteArray, content);
    QFETCH(SavedGameRead::Outcome, outcome);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("board.txt");
    QVERIFY(write_bytes(path, content));
    const SavedGameRead read = read_saved_game(path);
    QCOMPARE(read.outcome, outcome);
    // Each refusal must carry some reason, even where the row leaves its text open.
    if (outcome == SavedGameRead::Outcome::Refused)
        QVERIFY(!read.error.isEmpty());
    // An empty `error` means that the row doesn't fix the wording, as with the boards that break
    // the rules.
    if (!error.isEmpty())
        QCOMPARE(read.error, error);
    if (outcome == SavedGameRead::Outcome::Read)
        compare_boards(read.game.board, full_game().board);
}

void TestBoardFile::the_file_is_apart_from_every_players_files() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // A player named "boards" or "Player.txt" still has files of their own.
    for (const QString& name : {QStringLiteral("boards"), QStringLiteral("Player.txt")}) {
        const PlayerFiles files = player_files(folder, name);
        // The player with no name has files too, and the loop checks both players' boards against
        // all six other files.
        const PlayerFiles player = player_files(folder, {});
        for (const QString& other : {files.solutions, files.challenges, files.scores,
                                     player.solutions, player.challenges, player.scores})
            QVERIFY(files.board != other && player.board != other);
    }
    // What cannot be read is named, and the folder in its place stays.
    const QString path = board_file_path(folder, "Ann.txt");
    // A folder stands where the board file should be, so neither reading nor writing can succeed.
    // The write must report this and not clear the folder out of its way.
    QVERIFY(QDir().mkpath(path));
    const SavedGameRead read = read_saved_game(path);
    QCOMPARE(read.outcome, SavedGameRead::Outcome::Refused);
    QVERIFY(!read.error.isEmpty());
    QString error;
    QVERIFY(!write_saved_game(path, full_game(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    // Deleting the player takes the board too (kept among the backups).
    const QString bob = board_file_path(folder, "Bob.txt");
    QVERIFY(write_saved_game(bob, full_game(), &error));
    QVERIFY(delete_player_files(folder, "Bob.txt", &error));
    QVERIFY(!QFileInfo::exists(bob));
}

QTEST_GUILESS_MAIN(TestBoardFile)
#include "tst_board_file.moc"
