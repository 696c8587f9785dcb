// Tests of the boards kept between runs, without any widget: what the session gives and takes up
// again, and when the keeper writes it and for which player.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "model/challenge.h"
#include "session/board_keeper.h"
#include "session/game_session.h"
#include "storage/board_file.h"
#include "storage/test_support.h"

using namespace plumbrix;

namespace {

struct Files {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/"; }
    QString board(const QString& player = "Player.txt") const {
        return board_file_path(folder(), player);
    }
};

// A piece of challenge `c` that is not given.
int free_piece(const Challenge& c) {
    int p = 1;
    while (c.is_given(p))
        ++p;
    return p;
}

// The session's board read back through the file, as the next run reads it.
SavedGame through_the_file(const GameSession& session) {
    const SavedGameRead read = decode_saved_game(encode_saved_game(session.saved_game()));
    if (read.outcome != SavedGameRead::Outcome::Read)
        qFatal("%s", qPrintable(read.error));
    return read.game;
}

// The keeper's writes are due after its delay: the events of the delay run.
void let_the_keeper_write() {
    QTest::qWait(5);
    QCoreApplication::processEvents();
}

} // namespace

class TestBoardKeeper : public QObject {
    Q_OBJECT

  private slots:
    void boardsComeBackWithUndoStepsAndClocks();
    void solvedBoardComesBackSolvedWithItsDate();
    void keeperWritesEachSettledStepAndTakesItUpAgain();
    void eachPlayerHasTheirOwnBoard();
    void damagedFileIsNamedAndANewGameBegins();
};

// A challenge played beside the free game, taken up in a new session: the same boards, undo and
// redo reaching as far, the clock going on from its tally, the given pieces given.
void TestBoardKeeper::boardsComeBackWithUndoStepsAndClocks() {
    qint64 now = 0;
    GameSession before;
    before.set_time_source([&now] { return now; });
    before.start_afresh();
    before.play(Move::place_turned(1, 5, 120, true));
    before.play(Move::loose(2, {600, 400}));
    before.play(Move::place(3, 6));
    before.undo();
    now += 4000;
    const BoardLayout free_board = layout_of(before.state());
    const PlayTally free_tally = before.tally();

    const Challenge c = challenge_series().challenge(3);
    before.start_challenge(3);
    before.play(Move::place(free_piece(c), c.solution.slot[free_piece(c)]));
    now += 2500;
    const BoardLayout challenge_board = layout_of(before.state());
    const PlayTally challenge_tally = before.tally();
    QCOMPARE(challenge_tally, (PlayTally{2500, 1, 0}));

    GameSession after;
    after.set_time_source([&now] { return now; });
    QSignalSpy replaced(&after, &GameSession::board_replaced);
    after.take_up(through_the_file(before));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(after.challenge_number(), 3);
    QVERIFY(layout_of(after.state()) == challenge_board);
    for (int p = 1; p <= kPieceCount; ++p)
        QCOMPARE(after.is_given(p), c.is_given(p));
    // The clock stands at its tally until the next move, then goes on from it.
    now += 60000;
    QCOMPARE(after.tally(), challenge_tally);
    QVERIFY(!after.clock_running());
    after.undo();
    now += 500;
    QCOMPARE(after.tally(), (PlayTally{3000, 2, 0}));
    QVERIFY(!after.history().can_undo()); // back to the given pieces, no further
    after.redo();
    QVERIFY(layout_of(after.state()) == challenge_board);

    after.leave_challenge();
    QCOMPARE(after.kept_challenge(), 3);
    QVERIFY(layout_of(after.state()) == free_board);
    QCOMPARE(after.tally(), free_tally);
    QVERIFY(after.history().can_redo());
    after.redo();
    QCOMPARE(after.state().piece_slot_address[3], 6);
    after.undo();
    after.undo();
    after.undo();
    QCOMPARE(after.state().piece_slot_address[1], 0);
    QVERIFY(!after.history().can_undo());

    // The kept challenge is taken up as it was left.
    after.start_challenge(3);
    QVERIFY(layout_of(after.state()) == challenge_board);
    QVERIFY(after.history().can_undo());
}

// A board left solved comes back solved: its date, its clock standing at the solve, and nothing
// saved anew when it is shown.
void TestBoardKeeper::solvedBoardComesBackSolvedWithItsDate() {
    Files files;
    const QString solutions = files.dir.filePath("Player.txt");
    qint64 now = 0;
    GameSession before;
    before.set_time_source([&now] { return now; });
    before.set_target({solutions, {}, {}, {}});
    before.start_afresh();
    const SolutionState solution = test::solved();
    for (int p = 1; p <= kPieceCount; ++p) {
        before.play(
            Move::place_turned(p, solution.slot[p], solution.angle[p], solution.flipped[p]));
        now += 1000;
        before.settle();
    }
    QVERIFY(before.shows_solved() && before.clock_stopped());
    const QByteArray saved = test::read_bytes(solutions);

    GameSession after;
    after.set_target({solutions, {}, {}, {}});
    after.take_up(through_the_file(before));
    QCOMPARE(after.solution_date(), before.solution_date());
    QVERIFY(after.clock_stopped());
    QCOMPARE(after.tally(), before.tally());
    const BoardCheck shown = after.check_board(1, solution.slot[1], SolveHandling::ShownAgain);
    QVERIFY(shown.solved && !shown.new_solve);
    QCOMPARE(shown.date, before.solution_date());
    QCOMPARE(test::read_bytes(solutions), saved);
}

// The keeper writes a step once its board settled, within its delay, and at once when asked; a
// slideshow's boards are never written. A new keeper takes the board up as it was.
void TestBoardKeeper::keeperWritesEachSettledStepAndTakesItUpAgain() {
    Files files;
    GameSession session;
    BoardKeeper keeper(session);
    keeper.set_write_delay(0);
    const BoardKeeper::Followed first = keeper.follow(files.board());
    QVERIFY(first.replaced && !first.resumed && first.message.isEmpty());
    QVERIFY(session.state().piece_slot_address[1] == 0);
    let_the_keeper_write();
    QVERIFY(!QFileInfo::exists(files.board())); // a first start writes nothing

    session.play(Move::place(1, 4));
    let_the_keeper_write();
    QVERIFY(!QFileInfo::exists(files.board())); // the glide still runs
    session.settle();
    let_the_keeper_write();
    SavedGameRead read = read_saved_game(files.board());
    QVERIFY(read.outcome == SavedGameRead::Outcome::Read);
    QCOMPARE(read.game.board.layout.piece_slot_address[1], 4);

    // A held piece turned in the air owes no check: it is written as it is.
    session.play(Move::settle(1, 120), GameSession::MoveBy::HeldPiece);
    let_the_keeper_write();
    QCOMPARE(read_saved_game(files.board()).game.board.layout.piece_angle[1], 120);

    session.set_mode(GameMode::SlideshowRunning);
    session.play(Move::new_game());
    session.settle();
    keeper.write_now();
    QCOMPARE(read_saved_game(files.board()).game.board.layout.piece_slot_address[1], 4);
    session.set_mode(GameMode::Playing);
    session.undo();
    session.settle();
    keeper.write_now();
    read = read_saved_game(files.board());
    QCOMPARE(read.game.board.layout.piece_slot_address[1], 4);
    QCOMPARE(read.game.board.undone.size(), size_t(1));

    GameSession next_run;
    BoardKeeper next_keeper(next_run);
    QVERIFY(next_keeper.follow(files.board()).resumed);
    QVERIFY(layout_of(next_run.state()) == layout_of(session.state()));
    QVERIFY(next_run.history().can_redo());
}

// Another player's board takes the place of the board played, which is written for its player
// first; a player without files plays a board kept nowhere.
void TestBoardKeeper::eachPlayerHasTheirOwnBoard() {
    Files files;
    GameSession session;
    BoardKeeper keeper(session);
    keeper.set_write_delay(60000); // only what follow() and write_now() write
    keeper.follow(files.board());
    session.play(Move::place(1, 4));
    session.settle();

    const BoardKeeper::Followed ann = keeper.follow(files.board("Ann.txt"));
    QVERIFY(ann.replaced && !ann.resumed);
    QCOMPARE(session.state().piece_slot_address[1], 0);
    QCOMPARE(read_saved_game(files.board()).game.board.layout.piece_slot_address[1], 4);
    QVERIFY(!keeper.follow(files.board("Ann.txt")).replaced); // the same player again
    session.play(Move::place(2, 7));
    session.settle();

    QVERIFY(keeper.follow(files.board()).resumed);
    QCOMPARE(session.state().piece_slot_address[1], 4);
    QCOMPARE(session.state().piece_slot_address[2], 0);
    QVERIFY(session.history().can_undo());
    QCOMPARE(read_saved_game(files.board("Ann.txt")).game.board.layout.piece_slot_address[2], 7);

    // No file: the board is played, kept nowhere.
    keeper.follow(QString());
    session.play(Move::place(3, 3));
    session.settle();
    keeper.write_now();
    QVERIFY(keeper.follow(files.board()).resumed);
    QCOMPARE(session.state().piece_slot_address[3], 0);
}

// A file that cannot be taken up is named with why, a new game begins, and the file is replaced
// only by the next board written; a board that cannot be written is said once.
void TestBoardKeeper::damagedFileIsNamedAndANewGameBegins() {
    Files files;
    QVERIFY(QDir().mkpath(files.folder() + "boards"));
    QVERIFY(test::write_bytes(files.board(), "plumbrix board 1\r\nplay free\r\nnow 7\r\nend\r\n"));
    GameSession session;
    BoardKeeper keeper(session);
    keeper.set_write_delay(0);
    const BoardKeeper::Followed followed = keeper.follow(files.board());
    QVERIFY(followed.replaced && !followed.resumed);
    QVERIFY(followed.message.contains(files.board()));
    QVERIFY(followed.message.contains("Line 3 is damaged."));
    QCOMPARE(session.state().piece_slot_address[1], 0);
    let_the_keeper_write();
    QVERIFY(test::read_bytes(files.board()).contains("now 7"));

    session.play(Move::place(1, 4));
    session.settle();
    let_the_keeper_write();
    QVERIFY(read_saved_game(files.board()).outcome == SavedGameRead::Outcome::Read);

    // A folder where the file should be: said once, not at every move.
    const QString blocked = files.board("Bob.txt");
    QVERIFY(QDir().mkpath(blocked));
    keeper.follow(blocked);
    QSignalSpy failed(&keeper, &BoardKeeper::write_failed);
    for (int p = 1; p <= 3; ++p) {
        session.play(Move::place(p, p));
        session.settle();
        let_the_keeper_write();
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(blocked));
}

QTEST_GUILESS_MAIN(TestBoardKeeper)
#include "tst_board_keeper.moc"
