// Tests of the game session without any widget: what a solve writes and when, boards shown again,
// records laid out, and the boards a challenge keeps.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "model/challenge.h"
#include "model/solution_catalog.h"
#include "session/game_session.h"
#include "session/slideshow.h"
#include "storage/challenge_file.h"
#include "storage/solution_record.h"
#include "storage/test_support.h"
#include "storage/text_file.h"

using namespace plumbrix;

namespace {

// Lays every piece of `solution` that is not in its slot yet, one move each, and checks the
// board after each as a finished glide does. Returns the last check.
BoardCheck play_solution(GameSession& session, const SolutionState& solution) {
    BoardCheck last;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (session.state().piece_slot_address[p] == solution.slot[p])
            continue;
        session.forget_solution_date(); // as every glide does when it lands
        session.play(
            Move::place_turned(p, solution.slot[p], solution.angle[p], solution.flipped[p]));
        last = session.check_board(p, solution.slot[p], SolveHandling::NewSolve);
    }
    return last;
}

// Takes hints and plays them, each checked as a finished glide does, until a check finds the
// board solved (at most 13). Returns the last check.
BoardCheck play_hints(GameSession& session) {
    BoardCheck last;
    for (int taken = 0; taken < kPieceCount && !last.solved; ++taken) {
        const Hint hint = session.hint();
        if (hint.outcome != HintOutcome::Place)
            break;
        session.forget_solution_date();
        session.play(hint.move);
        last = session.check_board(hint.move.piece, hint.move.slot, SolveHandling::NewSolve);
    }
    return last;
}

// play_solution, with `ms` passing on `now` after the board's first move, which starts its clock.
BoardCheck play_solution_taking(GameSession& session, const SolutionState& solution, qint64& now,
                                qint64 ms) {
    int p = 1;
    while (session.state().piece_slot_address[p] == solution.slot[p])
        ++p;
    session.play(Move::place_turned(p, solution.slot[p], solution.angle[p], solution.flipped[p]));
    now += ms;
    return play_solution(session, solution);
}

// The board check a step owes, run as ShownAgain when the step was an undo or a redo.
BoardCheck check_step(GameSession& session, const StepResult& step) {
    return session.check_board(step.check_piece, step.check_slot, SolveHandling::ShownAgain);
}

struct Files {
    QTemporaryDir dir;
    QString solutions() const { return dir.filePath("Player.txt"); }
    QString challenges() const { return dir.filePath("challenges/Player.txt"); }
    QString scores() const { return dir.filePath("scores/Player.txt"); }
};

} // namespace

class TestGameSession : public QObject {
    Q_OBJECT

  private slots:
    void solvedBoardIsSavedOnceAndShownAgainWithItsDate();
    void moveIsCheckedAndSavedWhenTheBoardSettles();
    void layingARecordSavesAndAnnouncesNothing();
    void solveWithoutAFileSaysWhy();
    void challengeKeepsItsOwnBoardUndoStepsAndDate();
    void solvedChallengeIsRecordedWithTheSave();
    void eachModeAllowsExactlyItsCommands();
    void slideshowStepsRoundItsFileAndEnds();
    void hintsPreferASolutionTheCollectionLacks();
    void explainedHintNamesThenLays();
    void boardsSolvedWithHintsAreStoredAsFoundWithHelp();
    void helpTakenStaysWithItsGame();
    void hintsThatLayNoPieceAreHelpToo_data();
    void hintsThatLayNoPieceAreHelpToo();
    void challengeSolvedWithHintsIsRecordedSo();
    void daysChallengeSolvedOnItsDayIsRecordedWithTheDay();
    void everyStepIsToldWithWhatItChanged();
    void clockRunsOnlyWhileTheBoardCanBePlayed();
    void onlyChangesOfTheBoardAreMoves();
    void clockCountsEachSolveAndEachBoardApart();
    void solvesWithoutHelpAreTimedIntoTheScores();
};

void TestGameSession::solvedBoardIsSavedOnceAndShownAgainWithItsDate() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    QSignalSpy history(&session, &GameSession::history_changed);
    session.start_afresh();

    // Laid with pieces 12 and 13 exchanged: saved, and shown, in the canonical form.
    const BoardCheck solved = play_solution(session, test::solved_with_12_13_exchanged());
    QVERIFY(solved.solved && solved.new_solve && solved.dated_now && solved.exchanged_12_13);
    QCOMPARE(solved.messages, QStringList{"Solution saved."});
    QCOMPARE(solved.collection->size(), 1);
    QCOMPARE(session.state().selected_piece, 0);
    QCOMPARE(solution_of(session.state()), test::solved());
    const QStringList saved = read_lines(files.solutions()).lines;
    QCOMPARE(saved, QStringList{solution_record(test::solved(), solved.date)});
    QCOMPARE(history.last(), (QVariantList{true, false}));

    // Undo and redo bring the solved board back: shown solved with the date it was solved at,
    // nothing saved or said.
    session.forget_solution_date();
    check_step(session, session.undo());
    QCOMPARE(history.last(), (QVariantList{true, true}));
    session.forget_solution_date();
    const BoardCheck again = check_step(session, session.redo());
    QVERIFY(again.solved && !again.new_solve);
    QCOMPARE(again.date, solved.date);
    QVERIFY(again.messages.isEmpty() && !again.collection);
    QCOMPARE(read_lines(files.solutions()).lines, saved);

    // Solved anew by a move of the player's, it is refused as a duplicate, and says so.
    session.forget_solution_date();
    session.play(Move::to_tray(1));
    const BoardCheck refused = play_solution(session, test::solved());
    QVERIFY(refused.new_solve);
    QCOMPARE(refused.messages.size(), 1);
    QVERIFY(refused.messages[0].startsWith("This solution already exists"));
    QCOMPARE(read_lines(files.solutions()).lines, saved);
}

// The move cycle: a step is checked, and a solve saved, only when the view reports the board
// settled; a step before that takes the check the last one owed with it.
void TestGameSession::moveIsCheckedAndSavedWhenTheBoardSettles() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    QSignalSpy checked(&session, &GameSession::board_checked);
    const SolutionState solution = test::solved();
    const auto place = [&](int p) {
        session.play(
            Move::place_turned(p, solution.slot[p], solution.angle[p], solution.flipped[p]));
    };
    for (int p = 1; p < kPieceCount; ++p) {
        place(p);
        session.settle();
    }
    QCOMPARE(checked.size(), kPieceCount - 1);
    QCOMPARE(checked.last().at(0).value<BoardCheck>().result.outcome, CheckOutcome::Incomplete);

    place(13); // the drop that completes the board, its glide still running
    QCOMPARE(checked.size(), kPieceCount - 1);
    QVERIFY(!session.shows_solved());
    QVERIFY(!QFile::exists(files.solutions()));
    session.undo(); // before it settled: nothing of the completed board is checked or saved
    session.settle();
    QCOMPARE(checked.size(), kPieceCount);
    QVERIFY(!checked.last().at(0).value<BoardCheck>().solved);
    QVERIFY(!QFile::exists(files.solutions()));
    session.settle(); // once
    QCOMPARE(checked.size(), kPieceCount);

    place(13);
    QVERIFY(!QFile::exists(files.solutions()));
    session.settle();
    const BoardCheck solved = checked.last().at(0).value<BoardCheck>();
    QVERIFY(solved.solved && solved.new_solve);
    QCOMPARE(read_lines(files.solutions()).lines.size(), 1);
}

void TestGameSession::layingARecordSavesAndAnnouncesNothing() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    session.lay_record(test::solved(), test::kSolvedDate);
    const BoardCheck check =
        session.check_board(1, test::solved().slot[1], SolveHandling::ShownAgain);
    QVERIFY(check.solved && !check.new_solve && !check.dated_now);
    QCOMPARE(check.date, test::kSolvedDate);
    QVERIFY(check.messages.isEmpty());
    QVERIFY(!QFile::exists(files.solutions()));
    QVERIFY(!session.history().can_undo()); // laying alone is no step; the caller records one
}

void TestGameSession::solveWithoutAFileSaysWhy() {
    GameSession session;
    session.set_target({{}, {}, QStringLiteral("The player name is too long."), {}});
    session.start_afresh();
    const BoardCheck check = play_solution(session, test::solved());
    QVERIFY(check.solved);
    QCOMPARE(check.messages,
             QStringList{"Unable to save the solution:\r\nThe player name is too long."});
    QVERIFY(!check.collection);
}

void TestGameSession::challengeKeepsItsOwnBoardUndoStepsAndDate() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    session.play(Move::place(1, 5));
    session.set_solution_date(test::kSolvedDate);
    const BoardLayout normal = layout_of(session.state());

    const int number = 3;
    const Challenge c = challenge_series().challenge(number);
    session.start_challenge(number);
    QCOMPARE(session.challenge_number(), number);
    QVERIFY(!session.history().can_undo()); // no further back than the given pieces
    QVERIFY(session.solution_date().isEmpty());
    int free_piece = 1;
    while (c.is_given(free_piece))
        ++free_piece;
    QVERIFY(!session.is_given(free_piece));
    session.play(Move::place(free_piece, c.solution.slot[free_piece]));
    const BoardLayout in_challenge = layout_of(session.state());

    session.leave_challenge();
    QCOMPARE(session.challenge_number(), 0);
    QCOMPARE(session.kept_challenge(), number);
    QVERIFY(layout_of(session.state()) == normal);
    QCOMPARE(session.solution_date(), test::kSolvedDate);
    session.undo();
    QCOMPARE(session.state().piece_slot_address[1], 0); // the normal game's own step

    session.redo();
    session.start_challenge(number);
    QVERIFY(layout_of(session.state()) == in_challenge);
    QVERIFY(session.history().can_undo());
    session.restart_challenge();
    for (int p = 1; p <= kPieceCount; ++p)
        QCOMPARE(session.state().piece_slot_address[p], c.is_given(p) ? c.givens.slot[p] : 0);
}

void TestGameSession::solvedChallengeIsRecordedWithTheSave() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    const int number = 1;
    session.start_challenge(number);
    const BoardCheck check = play_solution(session, challenge_series().challenge(number).solution);
    QVERIFY(check.new_solve && check.challenge_recorded);
    QCOMPARE(check.messages, QStringList{"Solution saved."});
    QCOMPARE(read_solved_challenges(files.challenges()).numbers, std::set<int>{number});
    QCOMPARE(read_lines(files.solutions()).lines.size(), 1);
}

// The modes as a player meets them: the pieces are locked in every mode but play, the slideshow
// steps only while it runs or stands, and nothing but its own button and the windows that end it
// acts during its title or while a name is typed.
void TestGameSession::eachModeAllowsExactlyItsCommands() {
    using C = Command;
    const std::vector<C> all{C::MovePiece,      C::NewGame,        C::Undo,
                             C::Redo,           C::Hint,           C::ToggleSlideshow,
                             C::StepSlideshow,  C::PauseSlideshow, C::OpenCollection,
                             C::OpenChallenges, C::ChangePlayer,   C::ToggleView,
                             C::Pause};
    const std::vector<C> slideshow{C::ToggleSlideshow, C::StepSlideshow,  C::PauseSlideshow,
                                   C::OpenCollection,  C::OpenChallenges, C::ToggleView,
                                   C::NewGame};
    const struct {
        GameMode mode;
        std::vector<C> allowed;
    } modes[] = {
        {GameMode::Playing,
         {C::MovePiece, C::NewGame, C::Undo, C::Redo, C::Hint, C::ToggleSlideshow,
          C::OpenCollection, C::OpenChallenges, C::ChangePlayer, C::ToggleView, C::Pause}},
        {GameMode::Paused, {C::Pause, C::ToggleView}},
        {GameMode::TypingName, {C::ChangePlayer, C::ToggleView}},
        {GameMode::SlideshowTitle,
         {C::ToggleSlideshow, C::PauseSlideshow, C::OpenCollection, C::OpenChallenges}},
        {GameMode::SlideshowRunning, slideshow},
        {GameMode::SlideshowPaused, slideshow},
    };
    GameSession session;
    QSignalSpy changes(&session, &GameSession::mode_changed);
    for (const auto& m : modes) {
        session.set_mode(m.mode);
        QCOMPARE(session.mode(), m.mode);
        QCOMPARE(session.state().slideshow_running,
                 m.mode == GameMode::SlideshowRunning || m.mode == GameMode::SlideshowPaused);
        for (C c : all) {
            const bool expected =
                std::find(m.allowed.begin(), m.allowed.end(), c) != m.allowed.end();
            QVERIFY2(
                session.allows(c) == expected,
                qPrintable(QStringLiteral("mode %1, command %2").arg(int(m.mode)).arg(int(c))));
        }
    }
    QCOMPARE(changes.size(), 5); // Playing was the mode already
}

// The slideshow walks round the file both ways, follows the file as it changes, pauses, and ends
// quietly on an empty file and with a reason on a missing one; it sets the mode as it goes.
void TestGameSession::slideshowStepsRoundItsFileAndEnds() {
    Files files;
    const auto write = [&](const QStringList& lines) {
        QString error;
        QVERIFY(write_lines(files.solutions(), lines, &error));
    };
    const QString record = test::kSolvedCode + QStringLiteral(";\"") + test::kSolvedDate + '"';
    write({record, test::kSolvedCode, record});
    GameSession session;
    Slideshow show(session);
    QSignalSpy due(&show, &Slideshow::record_due);
    QSignalSpy problems(&show, &Slideshow::problem);
    QSignalSpy ended(&show, &Slideshow::ended);

    show.set_title_pause(0);
    show.begin();
    QCOMPARE(session.mode(), GameMode::SlideshowRunning);
    QVERIFY(show.ticking());
    show.show_file(files.solutions());
    const auto shown = [&] { return due.takeLast().mid(1).value(0).toInt(); };
    show.step(+1);
    QCOMPARE(shown(), 0);
    show.step(-1);
    QCOMPARE(shown(), 2); // round the start to the last record
    show.step(+1);
    QCOMPARE(shown(), 0);

    show.pause();
    QCOMPARE(session.mode(), GameMode::SlideshowPaused);
    QVERIFY(!show.ticking());
    show.step(+1); // steps by hand while paused
    QCOMPARE(shown(), 1);
    write({record}); // the file became shorter: its last record
    show.step(+1);
    QCOMPARE(shown(), 0);
    show.toggle_pause();
    QCOMPARE(session.mode(), GameMode::SlideshowRunning);

    write({});
    show.step(+1);
    QCOMPARE(ended.size(), 1);
    QVERIFY(problems.isEmpty());
    QCOMPARE(session.mode(), GameMode::Playing);
    show.step(+1); // outside the slideshow a step does nothing
    QVERIFY(due.isEmpty());

    show.set_title_pause(60000);
    show.begin();
    QCOMPARE(session.mode(), GameMode::SlideshowTitle);
    show.end(); // before it began
    QCOMPARE(session.mode(), GameMode::Playing);
    QCOMPARE(ended.size(), 2);

    show.set_title_pause(0);
    show.begin();
    show.show_file(files.dir.filePath("gone.txt"));
    show.step(+1);
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0][0].toString().startsWith("Error: puzzle saved solutions file not found."));
    QCOMPARE(session.mode(), GameMode::Playing);
}

// With the board one piece short of a solution the collection holds, a hint still lays that
// piece when no other completion exists; on an empty board it aims at one the collection lacks.
// The progress line counts the collection.
void TestGameSession::hintsPreferASolutionTheCollectionLacks() {
    GameSession session;
    session.start_afresh();
    const QString record = test::kSolvedCode + QStringLiteral(";\"") + test::kSolvedDate + '"';
    session.set_collection({record, QStringLiteral("not a record")});
    QVERIFY(session.knows_collection());
    QVERIFY(session.progress_text().startsWith(QStringLiteral("1 of ")));

    const Hint first = session.hint();
    QCOMPARE(first.outcome, HintOutcome::Place);
    QVERIFY(first.new_solution);

    const SolutionState held = test::solved();
    for (int p = 1; p < kPieceCount; ++p)
        session.play(Move::place_turned(p, held.slot[p], held.angle[p], held.flipped[p]));
    const Hint last = session.hint();
    QCOMPARE(last.outcome, HintOutcome::Place);
    QCOMPARE(last.move.piece, 13);
    QVERIFY(!last.new_solution); // the one completion left is held already

    session.forget_collection();
    QVERIFY(!session.knows_collection());
}

// The explained hint first names its move with the sentences that explain it, the next call on
// the same board answers the same move to lay; a board changed in between is explained afresh.
void TestGameSession::explainedHintNamesThenLays() {
    GameSession session;
    session.start_afresh();
    session.set_collection({});
    session.start_challenge(42);
    const GameSession::HintExplanation first = session.explained_hint();
    QVERIFY(!first.lay);
    QCOMPARE(first.hint.kind, ExplainedHint::Kind::Explained);
    QCOMPARE(first.sentences,
             QStringList{QStringLiteral(
                 "Slot 7: corners 2, 5 and 6 are taken, corner 1 can get its spike only from "
                 "here; of the pieces left only piece 9, turned 120\u00b0, fits.")});
    QVERIFY(session.state().helped);
    const GameSession::HintExplanation again = session.explained_hint();
    QVERIFY(again.lay);
    QCOMPARE(again.hint.move, first.hint.move);

    // Named again, then the board changes: the next call names, it does not lay.
    QVERIFY(!session.explained_hint().lay);
    const Challenge c = challenge_series().challenge(42);
    int free_piece = 1;
    while (c.is_given(free_piece) || free_piece == first.hint.move.piece)
        ++free_piece;
    session.play(Move::place_turned(free_piece, c.solution.slot[free_piece],
                                    c.solution.angle[free_piece], c.solution.flipped[free_piece]));
    const GameSession::HintExplanation after = session.explained_hint();
    QVERIFY(!after.lay);
    QVERIFY(!after.sentences.isEmpty());
}

// Views follow the board through step_applied: every move, undo, redo and challenge restart is
// told once, with the step's own changes.
void TestGameSession::everyStepIsToldWithWhatItChanged() {
    GameSession session;
    session.start_afresh();
    QSignalSpy told(&session, &GameSession::step_applied);
    const auto last_step = [&told] { return told.takeLast().at(0).value<StepResult>(); };

    session.play(Move::place(3, 5));
    QCOMPARE(told.size(), 1);
    StepResult step = last_step();
    QCOMPARE(step.check_slot, 5);
    QCOMPARE(step.changes.size(), size_t(1));
    QCOMPARE(step.changes[0].piece, 3);

    session.undo();
    step = last_step();
    QCOMPARE(step.check_slot, 0); // nothing left on the board
    QCOMPARE(step.changes[0].piece, 3);
    session.redo();
    QCOMPARE(last_step().check_slot, 5);

    session.start_challenge(1);
    QVERIFY(told.isEmpty()); // a board swapped in is no step
    int free_piece = 1;
    while (session.is_given(free_piece))
        ++free_piece;
    int free_slot = 1;
    while (session.state().slot_content[free_slot] != 0)
        ++free_slot;
    session.play(Move::place(free_piece, free_slot));
    told.clear();
    session.restart_challenge();
    QCOMPARE(told.size(), 1);
    QVERIFY(last_step().done);
}

// Thirteen hints from an empty board solve it: the solve is saved and congratulated, but stored as
// found with help, and the player's own figure does not move. Solved later without a hint, the
// same solution becomes the player's own.
void TestGameSession::boardsSolvedWithHintsAreStoredAsFoundWithHelp() {
    Files files;
    GameSession session;
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    session.set_collection({});
    const QString before = session.progress_text();
    QVERIFY(before.startsWith(QStringLiteral("0 of 7188 solutions found \u00b7 0 of")));

    const BoardCheck helped = play_hints(session);
    QVERIFY(helped.solved && helped.new_solve);
    QCOMPARE(helped.messages, QStringList{"Solution saved."});
    QVERIFY(helped.date.endsWith(kWithHelpMark)); // shown with the solved board as stored
    const QStringList stored = read_lines(files.solutions()).lines;
    QCOMPARE(stored.size(), 1);
    QVERIFY2(found_with_help(stored[0]), qPrintable(stored[0]));
    QVERIFY(stored[0].endsWith('"' + helped.date + '"'));
    QVERIFY(session.progress_text().startsWith(
        QStringLiteral("0 of 7188 solutions found \u00b7 1 with help \u00b7 0 of")));

    // The same solution laid piece by piece without a hint.
    const SolutionState solution = solution_from_fields(record_fields(stored[0]));
    session.start_afresh();
    const BoardCheck own = play_solution(session, solution);
    QCOMPARE(own.messages.size(), 1);
    QVERIFY2(own.messages[0].startsWith("This solution already exists in saved file as #1") &&
                 own.messages[0].endsWith("it now counts as your own find."),
             qPrintable(own.messages[0]));
    const QStringList upgraded = read_lines(files.solutions()).lines;
    QCOMPARE(upgraded, QStringList{QString(stored[0]).remove(kWithHelpMark)});
    QVERIFY(session.progress_text().startsWith(
        QStringLiteral("1 of 7188 solutions found \u00b7 1 of")));

    // Hints again lead to a solution the collection lacks, found with help; the player's own
    // record stays as it is.
    session.start_afresh();
    const BoardCheck again = play_hints(session);
    QVERIFY(again.solved);
    const QStringList both = read_lines(files.solutions()).lines;
    QCOMPARE(both.size(), 2);
    QCOMPARE(both[0], upgraded[0]);
    QVERIFY(found_with_help(both[1]));
}

// A hint seen stays with the game it was taken in: undoing its move, or every move, does not take
// it back. Another game is played without it, and undoing that new game brings the help back.
void TestGameSession::helpTakenStaysWithItsGame() {
    GameSession session;
    session.start_afresh();
    session.set_collection({});
    const Hint hint = session.hint();
    QCOMPARE(hint.outcome, HintOutcome::Place);
    session.play(hint.move);
    session.play(Move::mirror(hint.move.piece));
    QVERIFY(session.state().helped);
    while (session.history().can_undo())
        session.undo();
    QVERIFY(session.state().helped);
    session.redo();
    QVERIFY(session.state().helped);

    session.play(Move::new_game());
    QVERIFY(!session.state().helped);
    session.undo();
    QVERIFY(session.state().helped);

    // A record laid out brings its own: a find made with help is played on with help.
    session.start_afresh();
    session.lay_record(test::solved(), test::kSolvedDate + kWithHelpMark);
    QVERIFY(session.state().helped);
    session.lay_record(test::solved(), test::kSolvedDate);
    QVERIFY(!session.state().helped);
}

void TestGameSession::hintsThatLayNoPieceAreHelpToo_data() {
    QTest::addColumn<QList<int>>("wrong"); // pieces laid turned away from a solution's lie
    QTest::addColumn<int>("outcome");      // HintOutcome
    QTest::newRow("blocked") << QList<int>{2} << int(HintOutcome::Blocked);
    QTest::newRow("hopeless") << QList<int>{2, 3, 5, 6, 9, 10, 8} << int(HintOutcome::Hopeless);
}

// A hint that names the pieces to take off, or says too many are wrong, tells the player about
// the board: the game is played with help from then on.
void TestGameSession::hintsThatLayNoPieceAreHelpToo() {
    QFETCH(QList<int>, wrong);
    QFETCH(int, outcome);
    GameSession session;
    session.start_afresh();
    session.set_collection({});
    const SolutionState laid = solution_catalog().solutions[2000];
    for (int p : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        session.play(Move::place_turned(p, laid.slot[p],
                                        (laid.angle[p] + (wrong.contains(p) ? 60 : 0)) % 360,
                                        laid.flipped[p]));
    QVERIFY(!session.state().helped);
    QCOMPARE(int(session.hint().outcome), outcome);
    QVERIFY(session.state().helped);
}

void TestGameSession::challengeSolvedWithHintsIsRecordedSo() {
    Files files;
    GameSession session;
    // A day whose own challenge is another: the file holds the challenge's lines alone.
    session.set_clock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    session.set_collection({});
    const int number = 1;
    session.start_challenge(number);
    const BoardCheck helped = play_hints(session);
    QVERIFY(helped.solved && helped.challenge_recorded);
    SolvedChallenges read = read_solved_challenges(files.challenges());
    QCOMPARE(read.numbers, std::set<int>{number});
    QCOMPARE(read.helped, std::set<int>{number});

    session.restart_challenge();
    QVERIFY(!session.state().helped);
    play_solution(session, challenge_series().challenge(number).solution);
    read = read_solved_challenges(files.challenges());
    QCOMPARE(read.numbers, std::set<int>{number});
    QVERIFY(read.helped.empty());
    QCOMPARE(read_lines(files.challenges()).lines, QStringList{QString::number(number)});
}

// The day goes with the record only for the day's own challenge, solved on that local day without
// a hint; the solve's date comes from the same clock.
void TestGameSession::daysChallengeSolvedOnItsDayIsRecordedWithTheDay() {
    const CalendarDate day{2026, 12, 16};
    const CalendarDate next{2026, 12, 17};
    const int daily = daily_challenge(day);
    QVERIFY(daily != daily_challenge(next));
    const struct {
        const char* name;
        CalendarDate solved_on;
        bool with_hints;
        std::set<CalendarDate> days;
    } table[] = {
        {"on its day", day, false, {day}},
        {"a day late", next, false, {}},
        {"with a hint", day, true, {}},
    };
    for (const auto& row : table) {
        Files files;
        GameSession session;
        session.set_clock([&] {
            return QDateTime(QDate(row.solved_on.year, row.solved_on.month, row.solved_on.day),
                             QTime(23, 59));
        });
        session.set_target({files.solutions(), files.challenges(), {}, {}});
        session.start_afresh();
        session.set_collection({});
        session.start_challenge(daily);
        const BoardCheck check =
            row.with_hints ? play_hints(session)
                           : play_solution(session, challenge_series().challenge(daily).solution);
        QVERIFY2(check.challenge_recorded, row.name);
        QCOMPARE(check.daily_recorded, !row.days.empty());
        const SolvedChallenges read = read_solved_challenges(files.challenges());
        QCOMPARE(read.numbers, std::set<int>{daily});
        QVERIFY2(read.daily_dates == row.days, row.name);
        QVERIFY2(check.date.startsWith(QString::fromStdString(date_text(row.solved_on)) +
                                       QStringLiteral("   23:59")),
                 qPrintable(check.date));
    }
    // Another challenge solved on the day records no day.
    Files files;
    GameSession session;
    session.set_clock([] { return QDateTime(QDate(2026, 12, 16), QTime(12, 0)); });
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    const int other = daily == 1 ? 2 : 1;
    session.start_challenge(other);
    play_solution(session, challenge_series().challenge(other).solution);
    QVERIFY(read_solved_challenges(files.challenges()).daily_dates.empty());
}

QTEST_GUILESS_MAIN(TestGameSession)
// The clock runs from the board's start, and stands while the player pauses, the window is
// hidden or another mode holds the board; undo and redo are moves, hints are counted apart.
void TestGameSession::clockRunsOnlyWhileTheBoardCanBePlayed() {
    qint64 now = 5000;
    GameSession session;
    session.set_time_source([&now] { return now; });
    session.start_afresh();
    QSignalSpy told(&session, &GameSession::clock_changed);
    const auto spend = [&now](qint64 ms) { now += ms; };

    spend(60000); // the board shown, not played yet
    QVERIFY(!session.clock_running());
    session.play(Move::place_turned(1, 1, 0, false));
    QVERIFY(session.clock_running() && told.last().at(0).toBool());
    spend(1000);
    session.play(Move::place_turned(2, 2, 0, false));
    session.undo();
    session.redo();
    QCOMPARE(session.tally(), (PlayTally{1000, 4, 0}));

    session.set_paused(true);
    QCOMPARE(session.mode(), GameMode::Paused);
    QVERIFY(!session.clock_running() && !told.last().at(0).toBool());
    spend(60000);
    session.set_paused(false);
    spend(500);
    session.set_window_hidden(true); // minimised
    spend(60000);
    session.set_paused(true); // paused while hidden, shown again: still paused
    session.set_window_hidden(false);
    spend(60000);
    QVERIFY(!session.clock_running());
    session.set_paused(false);
    QVERIFY(session.clock_running() && told.last().at(0).toBool());
    spend(500);
    for (GameMode held : {GameMode::TypingName, GameMode::SlideshowRunning}) {
        session.set_mode(held);
        spend(60000);
        session.set_mode(GameMode::Playing);
    }
    QCOMPARE(session.tally().time_ms, 2000);

    session.play(Move::new_game()); // counted from nothing
    QCOMPARE(session.tally(), PlayTally{});
    session.set_collection({});
    const Hint hint = session.hint();
    QCOMPARE(hint.outcome, HintOutcome::Place);
    QCOMPARE(session.tally(), PlayTally{}); // a hint that lays a piece is counted with its move
    session.play(hint.move, GameSession::MoveBy::Hint);
    QCOMPARE(session.tally(), (PlayTally{0, 0, 1}));
}

// A move is a change of the board: a piece laid where it lies, turned to its own angle or put
// back into the tray it lies in is no move and no undo step. A step back into a solved board holds
// the clock as the solve did, until a step leaves it.
void TestGameSession::onlyChangesOfTheBoardAreMoves() {
    Files files;
    qint64 now = 0;
    GameSession session;
    session.set_time_source([&now] { return now; });
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();
    session.play(Move::place(3, 5));
    now += 1000;
    const Point tray{tray_position(4).x, tray_position(4).y};
    for (const Move& same : {Move::place(3, 5), Move::settle(3, 0), Move::to_tray(4),
                             Move::loose(4, tray), Move::place(3, 5).lifted(slot_position(5))}) {
        session.play(same);
        QCOMPARE(session.tally(), (PlayTally{1000, 1, 0}));
    }
    session.undo();
    QVERIFY(!session.history().can_undo()); // the one move was the only step

    session.play(Move::new_game());
    const BoardCheck solved = play_solution_taking(session, test::solved(), now, 2000);
    QVERIFY(solved.new_solve);
    session.undo(); // a new count
    session.settle();
    now += 500;
    session.redo(); // solved again: shown, and the clock stands
    session.settle();
    QVERIFY(session.shows_solved() && !session.clock_running());
    now += 60000;
    QCOMPARE(session.tally(), (PlayTally{500, 2, 0}));
    session.play(Move::place(13, session.state().piece_slot_address[13])); // no move
    QVERIFY(!session.clock_running());
    session.undo();
    QVERIFY(session.clock_running());
    QCOMPARE(session.tally(), (PlayTally{500, 3, 0}));
}

// A solve stops the clock at its tally; the next step counts for the next solve from nothing. A
// challenge left and taken up again goes on with its own count, and the normal game with its own.
void TestGameSession::clockCountsEachSolveAndEachBoardApart() {
    Files files;
    qint64 now = 0;
    GameSession session;
    session.set_time_source([&now] { return now; });
    session.set_target({files.solutions(), files.challenges(), {}, {}});
    session.start_afresh();

    session.play(Move::place_turned(1, 1, 0, false));
    now += 3000;
    const KeptBoard normal{{}, {}, {}, session.tally(), false};
    QCOMPARE(normal.tally, (PlayTally{3000, 1, 0}));

    session.start_challenge(1);
    QCOMPARE(session.tally(), PlayTally{});
    const SolutionState solution = challenge_series().challenge(1).solution;
    const BoardCheck solved = play_solution_taking(session, solution, now, 7000);
    QVERIFY(solved.new_solve);
    QCOMPARE(solved.tally.time_ms, 7000);
    QVERIFY(solved.tally.moves > 0);
    QVERIFY(session.clock_stopped() && !session.clock_running());
    now += 9000; // the solved board stands
    QCOMPARE(session.tally(), solved.tally);

    session.leave_challenge();
    QCOMPARE(session.tally(), normal.tally);
    now += 1000;
    session.start_challenge(1); // the solved challenge kept, its clock standing
    QCOMPARE(session.tally(), solved.tally);
    QVERIFY(session.clock_stopped());
    session.undo(); // the next count begins
    now += 250;
    QCOMPARE(session.tally(), (PlayTally{250, 1, 0}));
    session.restart_challenge();
    QCOMPARE(session.tally(), PlayTally{});
    session.leave_challenge();
    session.play(Move::new_game());
    QCOMPARE(session.tally(), PlayTally{});
}

// A challenge solved without help is timed into its level's table, and the free game's solves
// only when they find a solution new to the collection; a solve with hints is never timed. What a
// solve beat is said.
void TestGameSession::solvesWithoutHelpAreTimedIntoTheScores() {
    Files files;
    qint64 now = 0;
    GameSession session;
    session.set_time_source([&now] { return now; });
    session.set_clock([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
    session.set_target({files.solutions(), files.challenges(), {}, files.scores()});
    session.start_afresh();
    session.set_collection({});
    const SolutionState solution = challenge_series().challenge(1).solution;

    session.start_challenge(1);
    BoardCheck first = play_solution_taking(session, solution, now, 90000);
    QVERIFY(first.score && first.score->ok && first.score->best_time);
    QCOMPARE(first.best, QStringLiteral("Your first time for level 1."));
    const ScoreEntry kept{90000, first.tally.moves, "2026-12-16   10:00", 1};
    QCOMPARE(read_scores(files.scores()).tables[1].fastest, std::vector<ScoreEntry>{kept});

    session.restart_challenge(); // faster, in as many moves
    const BoardCheck faster = play_solution_taking(session, solution, now, 60000);
    QCOMPARE(faster.best, QStringLiteral("A new best time for level 1 (it was 1:30)."));

    session.restart_challenge(); // with a hint: recorded as solved, never timed
    const BoardCheck helped = play_hints(session);
    QVERIFY(helped.solved && helped.challenge_recorded);
    QVERIFY(!helped.score && helped.best.isEmpty());
    QCOMPARE(read_scores(files.scores()).tables[1].fastest.size(), size_t(2));

    // The free game: the challenge's solution is in the collection already, so finding it again
    // is no new solution and is not timed.
    session.leave_challenge();
    session.play(Move::new_game());
    now += 1000;
    const BoardCheck again = play_solution(session, solution);
    QVERIFY(again.new_solve && !again.score);
    session.play(Move::new_game());
    const BoardCheck found = play_solution_taking(session, test::solved(), now, 45000);
    QVERIFY(found.score);
    QCOMPARE(found.best, QStringLiteral("A new solution, found in 0:45."));
    QCOMPARE(found.tally.time_ms, 45000);
    QCOMPARE(read_scores(files.scores()).tables[kFreeGameTable].fastest.size(), size_t(1));

    // Hints lead to a solution the collection lacks: saved as found with help, never timed.
    session.play(Move::new_game());
    now += 30000;
    const BoardCheck hinted = play_hints(session);
    QVERIFY(hinted.solved && hinted.new_solve);
    QVERIFY(found_with_help(read_lines(files.solutions()).lines.last()));
    QVERIFY(!hinted.score && hinted.best.isEmpty());
    QCOMPARE(read_scores(files.scores()).tables[kFreeGameTable].fastest.size(), size_t(1));
}

#include "tst_game_session.moc"
