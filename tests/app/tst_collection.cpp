// The collection window from the game: its button and key, and a chosen record on the board.
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>

#include "game_fixture.h"
#include "model/solution_catalog.h"
#include "storage/solution_record.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

const QStringList kDates = {"2026-01-01   08:00", "2026-02-02   09:00", "2026-03-03   10:00"};

// The default player's file: the known solution saved on three days.
void write_three_records(GameFixture& game) {
    QByteArray bytes;
    for (const QString& date : kDates)
        bytes += known_record(date).toUtf8() + "\r\n";
    write_file(game.data_folder() + QStringLiteral("Player.txt"), bytes);
}

ui::CollectionView* wait_for_window(PuzzleGameForm& form) {
    ui::CollectionView* window = form.windows().collection();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void close_window(PuzzleGameForm& form) {
    form.windows().collection()->close();
    QTRY_VERIFY(!form.windows().collection()); // it deletes itself once closed
}

} // namespace

class TestCollectionInGame : public QObject {
    Q_OBJECT
  private slots:
    void buttonAndKeyOpenTheSelectedPlayersCollection();
    void clickingAThumbnailPutsItsRecordOnTheBoard();
    void openingEndsARunningSlideshow();
    void choosingDuringTheSlideshowTitleEndsItCleanly();
    void oneLongLineHidesNoOtherRecord();
    void anEmptyCollectionSaysHowOneComes();
    void statisticsReadThePlayersFilesAsTheyOpen();
};

void TestCollectionInGame::buttonAndKeyOpenTheSelectedPlayersCollection() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    write_three_records(game);
    QVERIFY(form.panel().CollectionButton->isVisible());

    form.panel().CollectionButton->click();
    ui::CollectionView* window = wait_for_window(form);
    QVERIFY(window);
    QCOMPARE(window->records_view()->model()->rowCount(), 3);
    close_window(form);

    activate(form); // the game window has the keys again, as the window manager gives them back
    QTest::keyClick(form.windowHandle(), Qt::Key_G);
    QVERIFY(wait_for_window(form));
    close_window(form);

    // While a name is typed, G is a letter of it and the button is gone.
    choose_entry(form, ui::PlayerSelector::kAddPlayerEntry);
    QVERIFY(!form.panel().CollectionButton->isVisible());
    form.panel().PlayerNameEdit->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_G);
    QVERIFY(!form.windows().collection());
    QVERIFY(game.messages.messages.isEmpty());
}

void TestCollectionInGame::clickingAThumbnailPutsItsRecordOnTheBoard() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    write_three_records(game);
    const QByteArray file_before = file_bytes(game.data_folder() + QStringLiteral("Player.txt"));
    form.panel().CollectionButton->click();
    ui::CollectionView* window = wait_for_window(form);
    QVERIFY(window);

    QListView* view = window->records_view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    QTRY_VERIFY(!form.windows().collection());

    const SolutionState solution = known_solution();
    for (int p = 1; p <= kPieceCount; ++p) {
        QCOMPARE(form.session().state().piece_slot_address[p], solution.slot[p]);
        QCOMPARE(form.board().piece(p)->pos(),
                 QPoint(slot_position(solution.slot[p]).x, slot_position(solution.slot[p]).y));
        QCOMPARE(form.session().state().piece_angle[p], solution.angle[p]);
        QCOMPARE(form.session().state().piece_is_flipped[p], solution.flipped[p]);
    }
    QCOMPARE(form.session().solution_date(), kDates[1]);
    QCOMPARE(date_text(form), kDates[1]);
    QVERIFY(banner_shown(form));
    // Named as the saved solution it is, not congratulated as if just solved.
    QCOMPARE(banner_text(form), QStringLiteral("Saved solution #2"));
    QVERIFY(!form.session().state().slideshow_running);
    // Already in the file: not saved again, and no "already exists" message either.
    QVERIFY(game.messages.messages.isEmpty());
    QCOMPARE(file_bytes(game.data_folder() + QStringLiteral("Player.txt")), file_before);
}

void TestCollectionInGame::openingEndsARunningSlideshow() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    write_three_records(game);
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(form.session().state().slideshow_running);
    form.panel().CollectionButton->click();
    QVERIFY(wait_for_window(form));
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    close_window(form);
}

// Opened during the slideshow's title, the collection ends the slideshow before it began: no
// record follows, the button starts a slideshow again, and the board is the player's.
void TestCollectionInGame::choosingDuringTheSlideshowTitleEndsItCleanly() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    write_three_records(game);
    form.slideshow().set_title_pause(60000);
    form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(form.session().mode(), GameMode::SlideshowTitle);
    form.panel().CollectionButton->click();
    ui::CollectionView* window = wait_for_window(form);
    QVERIFY(window);
    QCOMPARE(form.session().mode(), GameMode::Playing);
    QVERIFY(!(form.session().mode() == GameMode::SlideshowTitle));

    QListView* view = window->records_view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    QTRY_VERIFY(!form.windows().collection());
    QVERIFY(!(form.session().mode() == GameMode::SlideshowTitle));
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QVERIFY(game.messages.messages.isEmpty());
    // The pieces answer the mouse again: a press on a laid piece selects it.
    const int p = form.session().state().slot_content[5];
    QVERIFY(is_piece(p));
    press_piece(form, p, QPoint(100, 100));
    release_piece(form, p);
    QCOMPARE(form.session().state().selected_piece, p);
}

// Ten readable records and, as line 4, a line too long to be one: the progress line, the
// collection and the slideshow show the ten and name the line they left out.
void TestCollectionInGame::oneLongLineHidesNoOtherRecord() {
    GameFixture game;
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) {
        if (i == 3)
            bytes += QByteArray(5000, '7') + "\r\n";
        bytes +=
            solution_record(solution_catalog().solutions[size_t(i)], kDates[0]).toUtf8() + "\r\n";
    }
    const QString path = game.data_folder() + QStringLiteral("Player.txt");
    write_file(path, bytes);
    const auto names_the_line = [&] {
        const bool named =
            game.messages.messages.size() == 1 && game.messages.messages.front().contains(path) &&
            game.messages.messages.front().contains(QStringLiteral("Line 4 is longer than 4 KiB"));
        game.messages.messages.clear();
        return named;
    };

    PuzzleGameForm& form = game.restart();
    QTRY_VERIFY(progress_text(form).startsWith(
        QStringLiteral("10 of %1 solutions found").arg(solution_catalog().solutions.size())));
    QVERIFY2(names_the_line(), qPrintable(game.messages.messages.join(u'|')));

    form.panel().CollectionButton->click();
    QVERIFY(wait_for_window(form));
    QCOMPARE(form.windows().collection()->records_view()->model()->rowCount(), 10);
    QVERIFY(names_the_line());
    close_window(form);

    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QVERIFY(form.session().state().slideshow_running);
    QVERIFY(banner_text(form).startsWith(QStringLiteral("1 from 10 ")));
    QVERIFY(names_the_line());
    form.slideshow().step(+1); // the file unchanged: read once, told once
    QVERIFY(game.messages.messages.isEmpty());

    // Nothing that read the file wrote it back: the long line is still there.
    QCOMPARE(file_bytes(path), bytes);
}

// A player with nothing saved sees a line that says so and how a solution comes, not an empty
// grid; once a record is there, the grid shows it and the line is gone.
void TestCollectionInGame::anEmptyCollectionSaysHowOneComes() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    const auto shown_note = [](ui::CollectionView* window) -> QLabel* {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() &&
                label->text().contains(QStringLiteral("No saved solutions yet")))
                return label;
        return nullptr;
    };
    form.panel().CollectionButton->click();
    ui::CollectionView* window = wait_for_window(form);
    QVERIFY(window);
    QLabel* note = shown_note(window);
    QVERIFY(note);
    QVERIFY(
        note->text().contains(QStringLiteral("saved to the selected player\u2019s collection")));
    QVERIFY(!window->records_view()->isVisible());
    close_window(form);

    write_three_records(game);
    form.panel().CollectionButton->click();
    window = wait_for_window(form);
    QVERIFY(window);
    QVERIFY(!shown_note(window));
    QVERIFY(window->records_view()->isVisible());
    close_window(form);
    QVERIFY(game.messages.messages.isEmpty());
}

// The figures come from the files as they are when the window opens, not as the game began.
void TestCollectionInGame::statisticsReadThePlayersFilesAsTheyOpen() {
    GameFixture game;
    PuzzleGameForm& form = game.form();
    const QAction* statistics = form.actions().statistics;
    QVERIFY(statistics->isEnabled());
    write_three_records(game);
    QVERIFY(QDir().mkpath(game.data_folder() + QStringLiteral("challenges")));
    write_file(game.data_folder() + QStringLiteral("challenges/Player.txt"),
               "1\r\n2 (with help)\r\n");

    form.actions().statistics->trigger();
    ui::StatisticsWindow* window = form.windows().statistics();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    // One solution, saved three times, counted once on its first day.
    const PlayerStatistics& shown = window->statistics();
    QCOMPARE(shown.solutions_own, 1);
    QCOMPARE(shown.found_over_time.size(), size_t(1));
    QCOMPARE(shown.found_over_time[0].day, QDate(2026, 1, 1));
    QCOMPARE(shown.levels[0].own, 1);
    QCOMPARE(shown.levels[0].helped, 1);
    QVERIFY(!shown.best[kFreeGameTable].time_ms);
    window->close();
    QTRY_VERIFY(!form.windows().statistics());

    write_file(game.data_folder() + QStringLiteral("Player.txt"), QByteArray());
    form.actions().statistics->trigger();
    QVERIFY(form.windows().statistics());
    QCOMPARE(form.windows().statistics()->statistics().solutions_own, 0);
    QCOMPARE(form.windows().statistics()->statistics().levels[0].own, 1);
}

QTEST_MAIN(TestCollectionInGame)
#include "tst_collection.moc"
