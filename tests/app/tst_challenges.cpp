// Tests of challenges in the window: locked given pieces, a challenge solved by mouse, and
// leaving a challenge for the normal game and coming back.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "game_fixture.h"
#include "model/challenge.h"
#include "model/daily_challenge.h"
#include "storage/challenge_file.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// Starts a challenge the way the player does: the window, then its start button.
void start_by_number(PuzzleGameForm& form, int number) {
    form.panel().ChallengesButton->click();
    QVERIFY(form.windows().challenges());
    form.windows().challenges()->number_box()->setValue(number);
    form.windows().challenges()->start_button()->click();
    QCOMPARE(form.challenge_number(), number);
}

QByteArray lines_of(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

int first_given(const Challenge& c) {
    for (int p = 1; p <= kPieceCount; ++p)
        if (c.is_given(p))
            return p;
    return 0;
}

// Every piece that is not given dragged from the tray into its slot of the solution, turned
// by its rim and mirrored with Flip as the solution has it.
void solve_by_mouse(PuzzleGameForm& form, const Challenge& c) {
    for (int p = 1; p <= kPieceCount; ++p) {
        if (c.is_given(p))
            continue;
        const int turn =
            c.solution.angle[p] > 180 ? c.solution.angle[p] - 360 : c.solution.angle[p];
        place_by_mouse(form, p, c.solution.slot[p], turn);
        QCOMPARE(form.session().state().piece_slot_address[p], c.solution.slot[p]);
        if (c.solution.flipped[p])
            form.panel().FlipButton->click();
    }
}

} // namespace

class TestChallenges : public QObject {
    Q_OBJECT

  private slots:
    void givensCannotBeMovedByMouseOrKeys();
    void givenPieceShakesAndSaysWhy();
    void solvedChallengeOffersTheNextUnsolved();
    void challengeSolvedByMouseIsRecordedAndCounted();
    void leavingAndComingBackKeepsBothBoards();
    void solvedBoardKeepsItsDateThroughAChallenge();
    void unreadableChallengesFileIsReported_data();
    void unreadableChallengesFileIsReported();
    void todaysChallengeAndStreakShow();
    void todaysChallengeSolvedEndsTheDayWithItsStreak();
};

// The given pieces lie in their slots, drawn locked, and no press, drag, rim turn, drop onto
// them, Flip or key moves, turns or mirrors one.
void TestChallenges::givensCannotBeMovedByMouseOrKeys() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const ChallengeSeries& series = challenge_series();
    const int number = series.first_of_level(kChallengeLevelCount);
    const Challenge c = series.challenge(number);
    start_by_number(form, number);
    for (int p = 1; p <= kPieceCount; ++p) {
        QCOMPARE(form.session().state().piece_slot_address[p], c.givens.slot[p]);
        QCOMPARE(form.board().piece(p)->look().locked, c.is_given(p));
        QVERIFY(!form.board().piece(p)->look().selected);
    }
    const BoardLayout laid = layout_of(form.session().state());
    const int g = first_given(c);
    const QPoint at = slot_at(c.givens.slot[g]);

    drag_piece_to(form, g, slot_at(c.givens.slot[g] == 1 ? 2 : 1));
    run_glide(form);
    turn_by_rim(form, g, 60);
    run_turn(form);
    form.panel().FlipButton->click();
    QCOMPARE(layout_of(form.session().state()), laid);
    QCOMPARE(form.board().piece(g)->pos(), at);

    // A piece dropped onto a given piece goes back to the tray and the given piece stays.
    int free_piece = 1;
    while (c.is_given(free_piece))
        ++free_piece;
    drag_piece_to(form, free_piece, at + QPoint(10, 10));
    run_glide(form);
    QCOMPARE(form.session().state().slot_content[c.givens.slot[g]], g);
    QCOMPARE(form.session().state().piece_slot_address[free_piece], 0);
    QCOMPARE(form.board().piece(free_piece)->pos(),
             QPoint(tray_position(free_piece).x, tray_position(free_piece).y));
    QCOMPARE(form.board().piece(g)->pos(), at);

    const auto givens_stay = [&] {
        while (form.board().shaking()) // a refused piece shakes, then lies where it lay
            form.board().tick();
        for (int p = 1; p <= kPieceCount; ++p)
            if (c.is_given(p)) {
                QCOMPARE(form.session().state().piece_slot_address[p], c.givens.slot[p]);
                QCOMPARE(form.session().state().piece_angle[p], c.givens.angle[p]);
                QCOMPARE(form.session().state().piece_is_flipped[p], c.givens.flipped[p]);
                QCOMPARE(form.board().piece(p)->pos(), slot_at(c.givens.slot[p]));
            }
    };
    for (int k : {Qt::Key_Space, Qt::Key_F, Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete,
                  Qt::Key_Backspace, Qt::Key_Z, Qt::Key_Y})
        key(form, k);
    givens_stay();

    // Hints (H) lay other pieces only; undo (Ctrl+Z) takes every step back to the given pieces
    // and no further; New game, undone, brings the hinted pieces back.
    for (int i = 0; i < 3; ++i) {
        key(form, Qt::Key_H);
        run_glide(form);
        givens_stay();
    }
    int laid_now = 0;
    for (int p = 1; p <= kPieceCount; ++p)
        laid_now += form.session().state().piece_slot_address[p] != 0 ? 1 : 0;
    QCOMPARE(laid_now, c.given_count + 3);
    const BoardLayout hinted = layout_of(form.session().state());
    form.panel().NewGameButton->click();
    QCOMPARE(layout_of(form.session().state()), laid);
    key(form, Qt::Key_Z, Qt::ControlModifier);
    run_glide(form);
    QCOMPARE(layout_of(form.session().state()).slot_content, hinted.slot_content);
    while (form.history().can_undo()) {
        key(form, Qt::Key_Z, Qt::ControlModifier);
        run_glide(form);
        givens_stay();
    }
    QCOMPARE(layout_of(form.session().state()).slot_content, laid.slot_content);
}

// A press, a turn key or Flip on a given piece shakes it and says in the status line why it
// stays; screen readers hear it named as given.
void TestChallenges::givenPieceShakesAndSaysWhy() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const int number = challenge_series().first_of_level(kChallengeLevelCount);
    const Challenge c = challenge_series().challenge(number);
    start_by_number(form, number);
    const int g = first_given(c);
    const QPoint at = slot_at(c.givens.slot[g]);
    const QString why =
        QStringLiteral("Piece %1 is given in this challenge: it stays where it lies.").arg(g);

    press_piece(form, g, QPoint(100, 100));
    QCOMPARE(status_text(form), why);
    QVERIFY(form.board().shaking());
    form.board().tick();
    QVERIFY(form.board().piece(g)->pos() != at);
    release_piece(form, g);
    while (form.board().shaking())
        form.board().tick();
    QCOMPARE(form.board().piece(g)->pos(), at);

    form.status_line().pass(why);
    form.board().mirror(g);
    QCOMPARE(status_text(form), why);
    QAccessibleInterface* piece = QAccessible::queryAccessibleInterface(form.board().piece(g));
    QVERIFY2(piece->text(QAccessible::Name).endsWith(QStringLiteral(", given")),
             qPrintable(piece->text(QAccessible::Name)));
}

// A solved challenge offers the next one of its level that the player has not solved (a button
// beside the date, and N); nothing is offered before the solve or once the board changes, and at
// the level's end the count goes round to its first challenge.
void TestChallenges::solvedChallengeOffersTheNextUnsolved() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const ChallengeSeries& series = challenge_series();
    QDir().mkpath(fixture.data_folder() + "challenges");
    write_file(fixture.data_folder() + "challenges/Player.txt", lines_of({"2", "3 (with help)"}));
    start_by_number(form, 1);
    key(form, Qt::Key_N);
    QCOMPARE(form.challenge_number(), 1);
    QVERIFY(!form.panel().NextChallengeButton->isVisible());

    solve_by_mouse(form, series.challenge(1));
    QVERIFY(form.panel().NextChallengeButton->isVisible());
    QCOMPARE(form.panel().NextChallengeButton->toolTip().right(3), QStringLiteral("(N)"));
    key(form, Qt::Key_N);
    QCOMPARE(form.challenge_number(), 4); // 2 and 3 were solved before
    QVERIFY(!form.panel().NextChallengeButton->isVisible());

    // The last challenge of level 1, solved: round to the level's first unsolved, 4 (left
    // unsolved above).
    const int last = series.numbers_of_level(1).back();
    start_by_number(form, last);
    solve_by_mouse(form, series.challenge(last));
    int free_piece = 1;
    while (series.challenge(last).is_given(free_piece))
        ++free_piece;
    drag_piece_to(form, free_piece, QPoint(300, 700));
    run_glide(form);
    QVERIFY(!form.panel().NextChallengeButton->isVisible()); // the board changed
    form.panel().UndoButton->click();
    run_animations(form);
    QVERIFY(form.panel().NextChallengeButton->isVisible());
    form.panel().NextChallengeButton->click();
    QCOMPARE(form.challenge_number(), 4);
}

// A challenge started from its level's button and solved with the mouse is congratulated,
// recorded for the player and counted in the window; its solution goes into the collection,
// and a second solve is refused there as a duplicate and recorded once.
void TestChallenges::challengeSolvedByMouseIsRecordedAndCounted() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const ChallengeSeries& series = challenge_series();
    form.panel().ChallengesButton->click();
    ui::ChallengeDialog* window = form.windows().challenges();
    QVERIFY(window);
    QVERIFY(window->level_label(1)->text().startsWith(
        QStringLiteral("0 of %1 solved").arg(series.level_size(1))));
    window->next_button(1)->click();
    QCOMPARE(form.challenge_number(), 1);
    QVERIFY(form.panel().LeaveChallengeButton->isVisible());
    const Challenge c = series.challenge(1);

    // Everything the solve records is written before its message shows.
    const QString file = challenge_file_path(fixture.data_folder(), "Player.txt");
    QStringList recorded_when_told;
    fixture.messages.on_message = [&](const QString&) {
        recorded_when_told = file_lines(file) + file_lines(fixture.data_folder() + "Player.txt");
    };
    solve_by_mouse(form, c);
    fixture.messages.on_message = nullptr;
    QCOMPARE(recorded_when_told.size(), 2);
    QCOMPARE(recorded_when_told.first(), QStringLiteral("1"));
    QCOMPARE(banner_text(form), QStringLiteral("Congratulations. You have solved challenge 1."));
    QCOMPARE(challenge_text(form), QStringLiteral("Challenge 1 \u00b7 level 1 \u00b7 solved"));
    QCOMPARE(fixture.messages.messages, QStringList({"Solution saved."}));
    QCOMPARE(file_lines(file), QStringList({"1"}));
    QCOMPARE(file_lines(fixture.data_folder() + "Player.txt").size(), 1);

    form.panel().ChallengesButton->click();
    window = form.windows().challenges();
    QVERIFY(window);
    QVERIFY(window->level_label(1)->text().startsWith(
        QStringLiteral("1 of %1 solved").arg(series.level_size(1))));
    QCOMPARE(window->next_button(1)->text(), QStringLiteral("Play 2"));
    window->close();

    // New game puts back the given pieces only; solved again, the collection refuses it.
    fixture.messages.messages.clear();
    form.panel().NewGameButton->click();
    QCOMPARE(form.challenge_number(), 1);
    solve_by_mouse(form, c);
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY(fixture.messages.messages.at(0).startsWith("This solution already exists"));
    QCOMPARE(file_lines(file), QStringList({"1"}));
    QCOMPARE(file_lines(fixture.data_folder() + "Player.txt").size(), 1);

    // Taken up again, the solved challenge is named as solved.
    form.leave_challenge();
    form.start_challenge(1);
    QCOMPARE(banner_text(form), QStringLiteral("Congratulations. You have solved challenge 1."));

    // Another player has not solved it, and is not congratulated for the one who did; the board
    // they find is their own.
    add_player(form, "Eve");
    QCOMPARE(form.challenge_number(), 0);
    form.start_challenge(1);
    QTest::qWait(0);
    QCOMPARE(challenge_text(form), QStringLiteral("Challenge 1 \u00b7 level 1"));
    QVERIFY(!banner_shown(form));
    QVERIFY(!date_shown(form));
}

// The normal game's board and the challenge's board are each kept while the other is played;
// New game inside the challenge keeps the given pieces alone.
void TestChallenges::leavingAndComingBackKeepsBothBoards() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    place_by_mouse(form, 1, 5, 60);
    const BoardLayout normal = layout_of(form.session().state());

    const int number = 3;
    const Challenge c = challenge_series().challenge(number);
    start_by_number(form, number);
    const BoardLayout givens = layout_of(form.session().state());
    int free_piece = 1;
    while (c.is_given(free_piece))
        ++free_piece;
    place_by_mouse(form, free_piece, c.solution.slot[free_piece]);
    const BoardLayout challenge_board = layout_of(form.session().state());
    QVERIFY(challenge_board != givens);

    form.panel().LeaveChallengeButton->click();
    QCOMPARE(form.challenge_number(), 0);
    QVERIFY(!form.panel().LeaveChallengeButton->isVisible());
    QCOMPARE(layout_of(form.session().state()), normal);
    for (int p = 1; p <= kPieceCount; ++p) {
        QVERIFY(!form.board().piece(p)->look().locked);
        QCOMPARE(form.board().piece(p)->pos(), QPoint(form.session().state().piece_position[p].x,
                                                      form.session().state().piece_position[p].y));
    }
    // The normal game plays on beside the kept challenge.
    place_by_mouse(form, 2, 9);
    const BoardLayout normal_after = layout_of(form.session().state());

    form.panel().ChallengesButton->click();
    QVERIFY(form.windows().challenges()->continue_button());
    form.windows().challenges()->continue_button()->click();
    QCOMPARE(form.challenge_number(), number);
    QCOMPARE(layout_of(form.session().state()), challenge_board);
    QCOMPARE(form.board().piece(free_piece)->pos(), slot_at(c.solution.slot[free_piece]));

    form.panel().NewGameButton->click();
    QCOMPARE(layout_of(form.session().state()), givens);
    form.panel().LeaveChallengeButton->click();
    QCOMPARE(layout_of(form.session().state()), normal_after);

    // Each board keeps its own undo steps: the normal game's lead back to its empty start.
    int steps = 0;
    for (; form.history().can_undo(); ++steps) {
        form.undo();
        run_glide(form);
        run_turn(form);
    }
    QCOMPARE(steps, 3); // piece 1 laid and turned, piece 2 laid
    QCOMPARE(layout_of(form.session().state()).slot_content, PerSlot<int>{});
}

// A solved normal board left for a challenge comes back with the date it was solved at, and is
// not saved again.
void TestChallenges::solvedBoardKeepsItsDateThroughAChallenge() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_solution(form, known_solution());
    const QString solved_at = date_text(form);
    QVERIFY(!solved_at.isEmpty());
    // As if solved long ago: the date shown is the one the board keeps.
    form.session().set_solution_date(kKnownDate);
    form.panel().DateLabel->setText(kKnownDate);
    fixture.messages.messages.clear();

    start_by_number(form, 3);
    form.panel().LeaveChallengeButton->click();
    QCOMPARE(form.challenge_number(), 0);
    QCOMPARE(banner_text(form), kCongratulation);
    QVERIFY(date_shown(form));
    QCOMPARE(date_text(form), kKnownDate);
    QVERIFY(fixture.messages.messages.isEmpty());
    QCOMPARE(file_lines(fixture.data_folder() + "Player.txt").size(), 1);
}

void TestChallenges::unreadableChallengesFileIsReported_data() {
    QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << QByteArray() << QString();
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe"
                                          "1\0\r\0\n\0",
                                          8)
                            << "UTF-16";
    QTest::newRow("too large") << QByteArray(17 * 1024 * 1024, '\n') << "16 MiB";
}

// The challenges window says why it cannot read the player's solved challenges instead of
// counting none solved.
void TestChallenges::unreadableChallengesFileIsReported() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    GameFixture fixture;
    const QString file = challenge_file_path(fixture.data_folder(), "Player.txt");
    QVERIFY(QDir().mkpath(fixture.data_folder() + "challenges"));
    if (content.isEmpty())
        QVERIFY(QDir().mkdir(file));
    else
        write_file(file, content);
    fixture.messages.messages.clear();
    fixture.form().panel().ChallengesButton->click();
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY2(fixture.messages.messages[0].contains(file) &&
                 fixture.messages.messages[0].contains(reason),
             qPrintable(fixture.messages.messages[0]));
}

namespace {

// The day the tests play on, whatever the real date: a Wednesday.
const QDate kToday(2026, 12, 16);

Clock clock_on(QDate day) {
    return [day] { return QDateTime(day, QTime(9, 30)); };
}

QString daily_day_line(QDate day) {
    return QStringLiteral("daily %1 %2")
        .arg(day.toString(Qt::ISODate))
        .arg(daily_challenge(calendar_date(day)));
}

} // namespace

// At start-up the status line names today's challenge for a while; the challenges window shows
// it with the player's streak up to yesterday, and its button starts it.
void TestChallenges::todaysChallengeAndStreakShow() {
    const int daily = daily_challenge(calendar_date(kToday));
    const int level = challenge_series().level_of(daily);
    GameFixture fixture(clock_on(kToday));
    PuzzleGameForm* form = &fixture.form();
    // A first start tells where to begin instead; every later start names today's challenge.
    QVERIFY(!status_text(*form).startsWith(QStringLiteral("Today")));
    form = &fixture.restart();
    QCOMPARE(status_text(*form),
             QStringLiteral("Today\u2019s challenge: %1 (level %2)").arg(daily).arg(level));

    // Two days in a row before today, and one before a gap; older versions' lines beside them.
    QDir().mkpath(fixture.data_folder() + "challenges");
    write_file(fixture.data_folder() + "challenges/Player.txt",
               lines_of({"12", daily_day_line(kToday.addDays(-4)), "7 (with help)",
                         daily_day_line(kToday.addDays(-2)), daily_day_line(kToday.addDays(-1))}));
    form = &fixture.restart();
    QCOMPARE(status_text(*form),
             QStringLiteral("Today\u2019s challenge: %1 (level %2)").arg(daily).arg(level));
    form->panel().ChallengesButton->click();
    ui::ChallengeDialog* window = form->windows().challenges();
    QVERIFY(window && window->daily_label() && window->daily_button());
    QCOMPARE(window->daily_label()->text(),
             QStringLiteral("Today\u2019s challenge: %1 (level %2)").arg(daily).arg(level));
    QCOMPARE(window->streak_label()->text(), QStringLiteral("Streak: 2 days"));
    QCOMPARE(window->daily_button()->text(), QStringLiteral("Play today\u2019s"));
    window->daily_button()->click();
    QCOMPARE(form->challenge_number(), daily);
}

// Today's challenge solved by mouse records the day: the window counts it in the streak, and the
// next start says it is solved.
void TestChallenges::todaysChallengeSolvedEndsTheDayWithItsStreak() {
    const int daily = daily_challenge(calendar_date(kToday));
    GameFixture fixture(clock_on(kToday));
    QDir().mkpath(fixture.data_folder() + "challenges");
    write_file(fixture.data_folder() + "challenges/Player.txt",
               lines_of({daily_day_line(kToday.addDays(-1))}));
    PuzzleGameForm* form = &fixture.restart();
    form->start_challenge(daily);
    solve_by_mouse(*form, challenge_series().challenge(daily));
    QVERIFY(form->session().solution_date().startsWith("2026-12-16   09:30"));
    QVERIFY(file_lines(fixture.data_folder() + "challenges/Player.txt")
                .contains(daily_day_line(kToday)));

    form->panel().ChallengesButton->click();
    QVERIFY(form->windows().challenges());
    QVERIFY(form->windows().challenges()->daily_label()->text().endsWith(u" \u00b7 solved"));
    QCOMPARE(form->windows().challenges()->streak_label()->text(),
             QStringLiteral("Streak: 2 days"));
    form->windows().challenges()->close();

    form = &fixture.restart();
    QCOMPARE(
        status_text(*form),
        QStringLiteral("Today\u2019s challenge %1 is solved \u00b7 streak: 2 days").arg(daily));
}

QTEST_MAIN(TestChallenges)
#include "tst_challenges.moc"
