// Tests of replaying saved solutions: the record loader, the slideshow, the keys, the repair.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "game_fixture.h"
#include "storage/solution_record.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// The caption counts from one while the slideshow's index counts from zero, so index 0 of a
// one-record file is expected as counter(1, 1).
QString counter(int shown, int count) {
    return QStringLiteral("%1 from %2 (total 7188 variants of solution exists)")
        .arg(shown)
        .arg(count);
}

// Every record, the last one included, ends with CRLF. An empty list gives a file of zero bytes,
// which repairRefreshKeepsTheCollection uses as its empty copy.
void write_records(const QString& path, const QStringList& records) {
    QByteArray bytes;
    for (const QString& record : records)
        bytes += record.toUtf8() + "\r\n";
    write_file(path, bytes);
}

// The same solution saved on three days, so each record shows by its date.
const QStringList kThreeDates = {"2026-01-01   08:00", "2026-02-02   09:00", "2026-03-03   10:00"};
// The records differ in nothing but the date, so a test that steps through them must look at the
// date or the caption; the board looks the same for all three.
QStringList three_records() {
    QStringList records;
    for (const QString& date : kThreeDates)
        records << known_record(date);
    return records;
}

// Checks each piece's control on screen and the session's state, as one could be right without the
// other. Angles must equal known_solution() exactly, with no folding of values above 180 into
// negative turns. By default a failed QCOMPARE returns from this helper only: the test is marked
// as failed, but the calling function goes on.
void verify_known_solution_on_board(PuzzleGameForm& form) {
    const SolutionState solution = known_solution();
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(form.board().piece(p)->pos(), slot_at(solution.slot[p]));
        QCOMPARE(form.session().state().piece_angle[p], solution.angle[p]);
        QCOMPARE(form.session().state().piece_is_flipped[p], solution.flipped[p]);
    }
}

// The colour the label's ground is painted in, away from its rounded corners and its text.
QRgb label_ground(QWidget* label) {
    // grab() paints a widget even while it is hidden, so this also works after the banner has
    // gone, as buttonOnACommandEntry needs. The label must be more than 30 px wide for the sample
    // point to lie inside it.
    return label->grab().toImage().pixel(label->width() - 30, label->height() / 2);
}

} // namespace

// Replays saved solutions through the game form and compares board, labels, messages and files
// with what the records say. Every test builds its own GameFixture, and a function ending in _data
// supplies the rows for the one named without it. Records reach the board either by
// load_solution_record() directly or by the slideshow button followed by step(), which spares the
// wait for the slideshow's timer. Tests that leave the title pause alone expect the slideshow to
// be running as soon as the click returns; those about the title set a pause with
// set_title_pause() first. The repair tests call FixButtonClick() and compare fixed.txt in the
// working folder.
class TestReplay : public QObject {
    Q_OBJECT

  private slots:
    void loaderShowsASavedRecordSolved();
    void loaderFieldReadings();
    void loaderSendsBadSlotsToTheTray_data();
    void loaderSendsBadSlotsToTheTray();
    void loaderFlags_data();
    void loaderFlags();
    void oneRecordAtEveryStep();
    void stepsWrapAround();
    void titleAndPicture_data();
    void titleAndPicture();
    void buttonOnACommandEntry_data();
    void buttonOnACommandEntry();
    void endsOnAnEmptyFile();
    void cancellingTheTitleKeepsTheBoard_data();
    void cancellingTheTitleKeepsTheBoard();
    void endsOnAMissingFile();
    void pauseResumeAndStepWithKeys();
    void newGameEndsIt();
    void titlePauseKeepsTheWindowGoing();
    void buttonDuringTheTitleEndsIt();
    void captionFitsItsLabel_data();
    void captionFitsItsLabel();
    void emptyDebugLabelShowsNothing();
    void slideshowKeysDoNothingOutsideIt_data();
    void slideshowKeysDoNothingOutsideIt();
    void repairDropsAnExchangedDuplicate();
    void repairLeavesOutAShortLine();
    void repairKeepsWhatARecordCarries();
    void repairRefreshKeepsTheCollection();
    void slideshowReadsTheFileOnlyWhenItChanged();
};

// A record laid by the loader is shown solved with its own date, and never saved again.
void TestReplay::loaderShowsASavedRecordSolved() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // The loader is called without a slideshow, so nothing but the loader itself can be what keeps
    // this solved board from being saved a second time.
    form.load_solution_record(record_fields(known_record()));

    verify_known_solution_on_board(form);
    QCOMPARE(banner_text(form), kCongratulation);
    QVERIFY(banner_shown(form));
    QCOMPARE(form.session().solution_date(), kKnownDate);
    QVERIFY(!form.board().rings().front()->isVisible());
    QVERIFY(fixture.messages.messages.isEmpty());
    // QFile::size() is also 0 for a file that does not exist, so this holds whether the player's
    // file is empty or absent.
    QCOMPARE(QFile(fixture.data_folder() + "Player.txt").size(), 0);
}

// A record is 13 slots, then 13 angles, then 13 mirror flags, one per piece in piece order, and
// may end with a date as a 40th field. Missing fields are allowed and read as zero.
void TestReplay::loaderFieldReadings() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();

    form.load_solution_record(record_fields(kKnownCode)); // 39 fields, no date
    QCOMPARE(form.session().solution_date(), QStringLiteral("date unknown"));
    QCOMPARE(banner_text(form), kCongratulation);

    // Loaded over the full solution on purpose: two fields name slots for pieces 1 and 2 only, so
    // the loader has to take the other eleven pieces off the board as well as lay these two.
    form.load_solution_record(record_fields("5;7"));
    QCOMPARE(form.board().piece(1)->pos(), slot_at(5));
    QCOMPARE(form.board().piece(2)->pos(), slot_at(7));
    QCOMPARE(form.session().state().slot_content[5], 1);
    QCOMPARE(form.session().state().slot_content[7], 2);
    for (int p = 3; p <= 13; ++p) {
        QCOMPARE(form.board().piece(p)->pos(), tray_at(p));
        QCOMPARE(form.session().state().piece_slot_address[p], 0);
    }
    // The second record has no angles or flags, so the ones the first record set must be back at 0
    // and unmirrored, not left over.
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(form.session().state().piece_angle[p], 0);
        QVERIFY(!form.session().state().piece_is_flipped[p]);
    }
    // These are all the slots but 5 and 7. A slot still naming its piece from the first record
    // would fail here even if that piece's control had moved to the tray.
    for (int s : {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13})
        QCOMPARE(form.session().state().slot_content[s], 0);
    QCOMPARE(form.session().solution_date(), QStringLiteral("date unknown"));
    // A load ends with a board check even when only some of the pieces are laid.
    QCOMPARE(diagnostic_text(form), QStringLiteral("no collisions found"));
}

// Slots run from 1 to 13, so the rows take the value just below, the one just above, a negative
// number and text that is no number.
void TestReplay::loaderSendsBadSlotsToTheTray_data() {
    QTest::addColumn<QString>("first");
    QTest::newRow("0") << "0";
    QTest::newRow("14") << "14";
    QTest::newRow("-3") << "-3";
    QTest::newRow("not a number") << "x";
}

void TestReplay::loaderSendsBadSlotsToTheTray() {
    QFETCH(QString, first);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Piece 1 needs a slot to lose. Without this first load, the check that slot 10 is empty
    // afterwards would pass even if the loader never cleared it.
    form.load_solution_record(record_fields(known_record())); // piece 1 lies in slot 10 now
    form.load_solution_record(record_fields(first + ";7"));
    QCOMPARE(form.board().piece(1)->pos(), tray_at(1));
    QCOMPARE(form.session().state().piece_slot_address[1], 0);
    QCOMPARE(form.session().state().slot_content[10], 0);
    // A bad field costs only its own piece: the 7 after it still lays piece 2.
    QCOMPARE(form.board().piece(2)->pos(), slot_at(7));
}

// In these rows a number other than 0 mirrors the piece, and so does "true" in either case. Any
// other word, and an empty field, leaves it as pictured.
void TestReplay::loaderFlags_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty") << "" << false;
}

void TestReplay::loaderFlags() {
    QFETCH(QString, flag);
    QFETCH(bool, mirrored);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Starts from a record that puts every piece in the tray at angle 0, unmirrored, so that each
    // field changed below has one visible effect.
    QStringList fields(39, QStringLiteral("0"));
    fields[0] = "1"; // piece 1 in slot 1; piece 8 stays in the tray
    // The flags start at index 26, after 13 slots and 13 angles. Piece p has its flag at 25 + p:
    // index 26 is piece 1 and index 33 is piece 8.
    fields[26] = flag;
    fields[33] = flag;
    // Joining and splitting again sends the flag through record_fields() as a line from a file
    // would go, so the empty row is read from two separators side by side.
    form.load_solution_record(record_fields(fields.join(';')));
    QCOMPARE(form.session().state().piece_is_flipped[1], mirrored);
    // A piece in the tray takes its flag too; mirroring does not depend on lying in a slot.
    QCOMPARE(form.session().state().piece_is_flipped[8], mirrored);
    QVERIFY(!form.session().state().piece_is_flipped[2]);
}

void TestReplay::oneRecordAtEveryStep() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString file = fixture.data_folder() + "Player.txt";
    write_records(file, {known_record()});

    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(form.session().state().slideshow_running);
    QVERIFY(form.slideshow().ticking());
    // The interval is in milliseconds. The test calls step() itself and so does not wait for it.
    QCOMPARE(form.slideshow().step_interval(), 1000);
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Stop slideshow"));
    QCOMPARE(banner_text(form), QStringLiteral("Player\u2019s solutions"));
    QVERIFY(banner_shown(form));
    QVERIFY(!form.panel().PlayerSelectComboBox->isVisible());
    QVERIFY(!form.panel().FlipButton->isVisible());
    QVERIFY(!form.panel().NewGameButton->isVisible());
    QCOMPARE(form.roster().files().solutions, file);
    // An index of -1 means the title is up and no record has been shown yet.
    QCOMPARE(form.slideshow().index(), -1);

    // The first pass goes from -1 to 0. The next two wrap from the only record back to itself, and
    // each must lay the whole solution again.
    for (int step = 0; step < 3; ++step) {
        form.slideshow().step(+1);
        QCOMPARE(form.slideshow().index(), 0);
        QCOMPARE(banner_text(form), counter(1, 1));
        QCOMPARE(date_text(form), kKnownDate);
        QVERIFY(date_shown(form));
        verify_known_solution_on_board(form);
    }
    // In play a solved board is saved with a message. Here a solved board was laid three times, so
    // a save would show as a message or as a second line in the file.
    QVERIFY(fixture.messages.messages.isEmpty()); // nothing is saved while it runs
    QCOMPARE(file_lines(file), QStringList({known_record()}));
}

void TestReplay::stepsWrapAround() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", three_records());
    form.panel().ShowSavedSolutionsButton->click();

    // The steps run on from one another, starting at index -1. Back from the title goes to the
    // last record, so the index runs 2, 0, 1, 2, 0, 2, 1, and a step of 0 shows index 1 again; the
    // captions are one higher.
    const struct {
        int direction;
        int shown;
    } steps[] = {{-1, 3}, {+1, 1}, {+1, 2}, {+1, 3}, {+1, 1}, {-1, 3}, {-1, 2}, {0, 2}};
    for (const auto& step : steps) {
        form.slideshow().step(step.direction);
        QCOMPARE(banner_text(form), counter(step.shown, 3));
        QCOMPARE(date_text(form), kThreeDates[step.shown - 1]);
    }
}

// The picture depends on the exact spelling of the player's name: the same name in lower case gets
// its own title and file name, but no picture.
void TestReplay::titleAndPicture_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("picture");
    QTest::newRow("default player") << ""
                                    << "Player\u2019s solutions"
                                    << "Player.txt" << false;
    QTest::newRow("Selvandra") << "Selvandra"
                               << "Selvandra\u2019s solutions"
                               << "Selvandra.txt" << true;
    QTest::newRow("selvandra") << "selvandra"
                               << "selvandra\u2019s solutions"
                               << "selvandra.txt" << false;
}

void TestReplay::titleAndPicture() {
    QFETCH(QString, player);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(bool, picture);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // An empty name in the row stands for the player the game starts with, so nobody is added.
    if (!player.isEmpty())
        add_player(form, player);
    write_records(fixture.data_folder() + file, {known_record()});

    form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(banner_text(form), title);
    QCOMPARE(form.roster().files().solutions_file_name, file);
    // Checked here and again after the step, since the caption replaces the title in the banner
    // but the picture has to stay.
    QCOMPARE(form.panel().OutputImage->isVisible(), picture);
    form.slideshow().step(+1);
    QCOMPARE(banner_text(form), counter(1, 1));
    QCOMPARE(form.panel().OutputImage->isVisible(), picture);

    form.panel().ShowSavedSolutionsButton->click(); // ends it; the board keeps the last record
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    // Back at -1, the next slideshow starts with its title and the first record, not where this
    // one stopped.
    QCOMPARE(form.slideshow().index(), -1);
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    // The braces need one element type for the loop, so each pointer is cast to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(form.panel().OutputImage),
                       static_cast<QWidget*>(form.panel().OutputLabel),
                       static_cast<QWidget*>(form.panel().DateLabel)})
        QVERIFY(!w->isVisible());
    QVERIFY(form.panel().PlayerSelectComboBox->isVisible());
    QVERIFY(form.panel().FlipButton->isVisible());
    QVERIFY(form.panel().NewGameButton->isVisible());
    verify_known_solution_on_board(form);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestReplay::buttonOnACommandEntry_data() {
    QTest::addColumn<int>("entry");
    QTest::newRow("Add new player") << 0;
    QTest::newRow("Delete player") << 1;
}

// Only the two labels' ground changes colour.
void TestReplay::buttonOnACommandEntry() {
    QFETCH(int, entry);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // With a record on file, an empty collection cannot be the reason why the slideshow does not
    // start; only the chosen entry can.
    write_records(fixture.data_folder() + "Player.txt", {known_record()});
    choose_entry(form, entry);
    QCOMPARE(label_ground(form.panel().OutputLabel), qRgb(192, 192, 192));
    QCOMPARE(label_ground(form.panel().DateLabel), qRgb(192, 192, 192));

    form.ShowSavedSolutionsButtonClick();
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QVERIFY(!banner_shown(form));
    QVERIFY(banner_text(form).isEmpty());
    QVERIFY(name_box_shown(form));
    QCOMPARE(selector_entry(form), entry);
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(form.board().piece(p)->pos(), tray_at(p));
    // Both labels were (192, 192, 192) before the call. This change of ground is the one trace the
    // refused start leaves: selector, name box, banner and pieces stay as they were.
    QCOMPARE(label_ground(form.panel().OutputLabel), qRgb(133, 106, 86));
    QCOMPARE(label_ground(form.panel().DateLabel), qRgb(133, 106, 86));
    QVERIFY(fixture.messages.messages.isEmpty());
}

// With nothing saved the button says so at once and leaves the board; a file emptied while the
// title shows ends the slideshow at its first step, with the board still the player's.
void TestReplay::endsOnAnEmptyFile() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 9, 2, 0, false); // two spikes meet: a ring
    const Lie before = lie_of(form);
    // Laying the pieces may already have left messages, and the comparison below expects only the
    // one from the button.
    fixture.messages.messages.clear();

    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(!form.session().in_slideshow());
    QCOMPARE(fixture.messages.messages,
             QStringList{"No saved solutions yet: every board you solve is saved to Player\u2019s "
                         "collection, and the slideshow replays them."});
    QCOMPARE(lie_of(form), before);
    QVERIFY(form.board().rings().front()->isVisible());

    fixture.messages.messages.clear();
    // A record has to be there for the slideshow to start. The file is emptied after the start and
    // before the first step, so it is the step that finds nothing to show.
    write_records(fixture.data_folder() + "Player.txt", {known_record()});
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(form.session().state().slideshow_running);
    write_file(fixture.data_folder() + "Player.txt", "");
    form.slideshow().step(+1);
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QVERIFY(form.panel().PlayerSelectComboBox->isVisible());
    // Unlike the refused start above, ending at the first step says nothing to the player.
    QVERIFY(fixture.messages.messages.isEmpty());
    QCOMPARE(lie_of(form), before);
    QVERIFY(form.board().rings().front()->isVisible());
    // If starting or ending the slideshow had added an undo step of its own, this would take that
    // back and leave piece 9 in slot 2.
    form.undo(); // takes back piece 9, not a slideshow
    QCOMPARE(form.session().state().piece_slot_address[9], 0);
    QCOMPARE(form.session().state().piece_slot_address[1], 1);
}

void TestReplay::cancellingTheTitleKeepsTheBoard_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<bool>("escape"); // else the button again
    QTest::newRow("collision, button") << false << false;
    QTest::newRow("collision, Esc") << false << true;
    QTest::newRow("solved, Esc") << true << true;
}

// Called off during its title, the slideshow leaves the board as the player had it: pieces, ring
// or congratulation, and no step to undo.
void TestReplay::cancellingTheTitleKeepsTheBoard() {
    QFETCH(bool, solved);
    QFETCH(bool, escape);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", three_records());
    if (solved) {
        lay_solution(form, known_solution());
    } else {
        lay_piece(form, 1, 1, 0, false);
        lay_piece(form, 9, 2, 0, false);
    }
    const Lie before = lie_of(form);
    const QString shown = banner_text(form);
    fixture.messages.messages.clear();

    // A full minute, so the pause cannot run out during the test and the second press or Esc
    // surely arrives while the title shows.
    form.slideshow().set_title_pause(60000);
    form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(form.session().mode(), GameMode::SlideshowTitle);
    if (escape)
        key(form, Qt::Key_Escape);
    else
        form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(form.session().mode(), GameMode::Playing);
    QCOMPARE(lie_of(form), before);
    // Only the board with two clashing spikes has a ring. The solved one has its congratulation
    // and date to bring back instead, since the title took over the banner.
    QCOMPARE(form.board().rings().front()->isVisible(), !solved);
    QCOMPARE(banner_shown(form), solved);
    if (solved) {
        QCOMPARE(banner_text(form), shown);
        QCOMPARE(date_text(form), form.session().solution_date());
    }
    QVERIFY(fixture.messages.messages.isEmpty());
    form.undo(); // the last piece laid goes, not a slideshow's step
    // The undo must hit the last piece laid: piece 13 for the whole solution, piece 9 for the
    // pair.
    QCOMPARE(form.session().state().piece_slot_address[solved ? 13 : 9], 0);
}

void TestReplay::endsOnAMissingFile() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString file = fixture.data_folder() + "Player.txt";
    QVERIFY(QFile::remove(file));

    // A missing file is treated differently from an empty one: the start reports an error and goes
    // ahead, and the first step reports a second error and ends the slideshow.
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(form.session().state().slideshow_running); // it starts all the same
    QCOMPARE(fixture.messages.messages, QStringList({"Error: file not found:\r\n" + file}));
    // value() gives a default when the list is too short, so a lost message shows as a failed
    // comparison and not as an index out of range.
    QCOMPARE(fixture.messages.kinds.value(0), MessageKind::Error);
    form.slideshow().step(+1);
    QVERIFY(!form.session().state().slideshow_running);
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QCOMPARE(fixture.messages.messages.value(1),
             "Error: puzzle saved solutions file not found.\r\n" + file);
    // Neither the start nor the failed step may create the file again.
    QVERIFY(!QFile::exists(file));
}

void TestReplay::pauseResumeAndStepWithKeys() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", three_records());
    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QCOMPARE(banner_text(form), counter(1, 3));

    // Keys go to the window handle, so they take the same way as typed ones and reach whichever
    // widget has the focus. Esc stops only the timer: the slideshow is still on and its button
    // still offers to stop it.
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QVERIFY(!form.slideshow().ticking());
    QVERIFY(form.session().state().slideshow_running);
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Stop slideshow"));

    // Starting from record 1 of 3, Right and Page Down go forward and Page Up and Left go back,
    // wrapping at both ends: 2, 3, 1, 3, 2, 1.
    const struct {
        Qt::Key key;
        int shown;
    } steps[] = {{Qt::Key_Right, 2},  {Qt::Key_PageDown, 3}, {Qt::Key_Right, 1},
                 {Qt::Key_PageUp, 3}, {Qt::Key_Left, 2},     {Qt::Key_Left, 1}};
    for (const auto& step : steps) {
        QTest::keyClick(form.windowHandle(), step.key);
        QCOMPARE(banner_text(form), counter(step.shown, 3));
        QCOMPARE(date_text(form), kThreeDates[step.shown - 1]);
        // Stepping by hand while paused must not start the timer again.
        QVERIFY(!form.slideshow().ticking());
    }

    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QVERIFY(form.slideshow().ticking());
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QVERIFY(!form.slideshow().ticking());
    // Space only starts and stops the timer. Neither press steps, so record 1 still shows.
    QCOMPARE(banner_text(form), counter(1, 3));

    // The button ends the slideshow from its paused state as well, and the record last shown stays
    // on the board.
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(!form.session().state().slideshow_running);
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    verify_known_solution_on_board(form);
}

void TestReplay::newGameEndsIt() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", {known_record()});
    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    verify_known_solution_on_board(form);

    // The New game button is hidden while the slideshow runs, so its handler is called directly.
    form.NewGameButtonClick();
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QVERIFY(form.panel().NewGameButton->isVisible());
    QVERIFY(!banner_shown(form));
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(form.board().piece(p)->pos(), tray_at(p));
        QCOMPARE(form.session().state().piece_slot_address[p], 0);
    }
}

// The title pause is a wait on a timer: the window goes on painting and handling events, nothing
// but the slideshow button acts, and the first record comes one timer tick after the pause.
void TestReplay::titlePauseKeepsTheWindowGoing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", three_records());
    // Long enough for the checks and key presses below to happen during the title, short enough to
    // wait out afterwards.
    form.slideshow().set_title_pause(300);

    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY((form.session().mode() ==
             GameMode::SlideshowTitle)); // the click came back before the pause ended
    // The title has a mode of its own: slideshow_running turns true only when the pause is over,
    // so it alone does not tell whether the slideshow button was pressed.
    QVERIFY(!form.session().state().slideshow_running);
    QCOMPARE(banner_text(form), QStringLiteral("Player\u2019s solutions"));
    QVERIFY(banner_shown(form));

    press_piece(form, 3, QPoint(100, 100));
    release_piece(form, 3);
    QCOMPARE(form.session().state().selected_piece, 0);
    // Outside the title each of these keys has a use: Page Down steps, Space switches the timer
    // and D shows the diagnostic line. None of them may act here.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Space, Qt::Key_D})
        QTest::keyClick(form.windowHandle(), key);
    QVERIFY(!diagnostic_shown(form));
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(banner_text(form), QStringLiteral("Player\u2019s solutions"));

    // QTRY_VERIFY keeps the event loop running while it waits, so the pause's timer can fire. It
    // gives up after five seconds by default.
    QTRY_VERIFY(form.session().state().slideshow_running);
    QVERIFY(form.slideshow().ticking());
    QCOMPARE(form.slideshow().index(), -1); // no record yet: the first one is a second away
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Stop slideshow"));
    QVERIFY(date_shown(form));
}

void TestReplay::buttonDuringTheTitleEndsIt() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", three_records());
    form.slideshow().set_title_pause(100);

    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(!form.panel().PlayerSelectComboBox->isVisible());
    // The second click calls the slideshow off during its title, so the player's controls come
    // back without a record having been shown.
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(!(form.session().mode() == GameMode::SlideshowTitle));
    // Nothing is left to start the slideshow once the title's pause runs out.
    QVERIFY(!form.slideshow().title_showing());
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Show saved solutions"));
    QVERIFY(form.panel().PlayerSelectComboBox->isVisible());
    QVERIFY(form.panel().FlipButton->isVisible());
    QVERIFY(!banner_shown(form));
}

void TestReplay::captionFitsItsLabel_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("1 from 1") << 1;
    QTest::newRow("7188 from 7188") << 7188;
    QTest::newRow("12345 from 12345") << 12345;
}

// The whole caption shows: no text reaches the label's left or right edge.
void TestReplay::captionFitsItsLabel() {
    QFETCH(int, count);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // The text is set directly, so long captions can be tried without writing thousands of
    // records.
    form.panel().OutputLabel->setText(counter(count, count));
    form.panel().OutputLabel->show();
    const QImage shot = form.panel().OutputLabel->grab().toImage();
    // The caption's light green, (192, 220, 192), and its blends.
    const auto caption_colour = [](QRgb c) {
        // Green must lead both red and blue by more than 15. The caption's colour leads by 28 and
        // passes; the two grounds seen in buttonOnACommandEntry do not, as (192, 192, 192) leads
        // by 0 and (133, 106, 86) trails red by 27. Faint blends at the edge of a letter may fall
        // below the limit.
        return qGreen(c) - qRed(c) > 15 && qGreen(c) - qBlue(c) > 15;
    };
    // Both bounds start on the wrong side. If no text is found, right stays at -1 and left at the
    // width, so the condition right > left below fails for a blank label.
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (caption_colour(shot.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(left >= 10 && right < shot.width() - 10 && right > left,
             qPrintable(QStringLiteral("text from x %1 to %2").arg(left).arg(right)));
    if (count == 1)
        QCOMPARE(form.panel().OutputLabel->fitted_font().pixelSize(),
                 50); // shrunk only when needed
}

// D shows the diagnostic line; with no text yet it shows nothing at all.
void TestReplay::emptyDebugLabelShowsNothing() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QTest::keyClick(form.windowHandle(), Qt::Key_D);
    QVERIFY(diagnostic_shown(form));
    QVERIFY(diagnostic_text(form).isEmpty());
    // Grabbed through the central widget, so the picture holds what is painted at the label's
    // place and not just the label by itself.
    const QImage shot = form.centralWidget()->grab(form.panel().DebugLabel->geometry()).toImage();
    // The label is shown but has no text, so a white box at its place would be caught here.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY(shot.pixel(x, y) != qRgb(255, 255, 255));
}

void TestReplay::slideshowKeysDoNothingOutsideIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
}

void TestReplay::slideshowKeysDoNothingOutsideIt() {
    QFETCH(int, key);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_records(fixture.data_folder() + "Player.txt", {known_record()});
    // Taken before the key press, so the test asks only that the key does not move the index.
    const int index = form.slideshow().index();
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key));
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.slideshow().ticking());
    QCOMPARE(form.slideshow().index(), index);
    QVERIFY(!banner_shown(form));
    QVERIFY(!diagnostic_shown(form));
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(form.session().state().piece_slot_address[p], 0);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestReplay::repairDropsAnExchangedDuplicate() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Slots and angles of the two pieces are exchanged together while their flags, at 37 and 38,
    // stay. The repair still finds the same solution, so it treats pieces 12 and 13 as
    // interchangeable here. The dates differ as well, which does not make it a new solution.
    QStringList exchanged = record_fields(kKnownCode);
    exchanged.swapItemsAt(11, 12); // slots of pieces 12 and 13
    exchanged.swapItemsAt(24, 25); // their angles
    const QString file = fixture.data_folder() + "Player.txt";
    write_records(file, {known_record(), exchanged.join(';') + ";\"2026-12-16   11:00\""});
    const QByteArray before = file_bytes(file);

    form.FixButtonClick();
    QCOMPARE(fixture.messages.messages,
             QStringList({"#2 solution already exists in saved file as #1 solution.",
                          "Saved solutions fixed."}));
    // The result goes to fixed.txt in the working folder, keeping the earlier of the two records.
    // The player's own file must stay the same byte for byte.
    QCOMPARE(file_bytes(fixture.work_folder() + "/fixed.txt"), known_record().toUtf8() + "\r\n");
    QCOMPARE(file_bytes(file), before);
    // The repair works on records alone and leaves the pieces in the tray.
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(form.session().state().piece_slot_address[p], 0);
}

void TestReplay::repairLeavesOutAShortLine() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Only the date sets the second record apart from the first, so it is a duplicate. Duplicates
    // are dropped but not counted as damaged, which is why the closing message speaks of one
    // record and not two.
    write_records(fixture.data_folder() + "Player.txt",
                  {known_record(), known_record("later"), "1;2;3"});

    form.FixButtonClick();
    // The duplicate, then the short line, then what was done: the sound record is written.
    QCOMPARE(fixture.messages.messages,
             QStringList({"#2 solution already exists in saved file as #1 solution.",
                          "Record #3 has only 3 fields; a record needs 39.",
                          "Saved solutions fixed. 1 damaged record was left out."}));
    QCOMPARE(file_bytes(fixture.work_folder() + "/fixed.txt"), known_record().toUtf8() + "\r\n");
}

// The button writes each record with its date and keeps a find made with help as one; a line too
// long to be a record is one more damaged record.
void TestReplay::repairKeepsWhatARecordCarries() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString helped = known_record(kKnownDate + " (with help)");
    // 5000 characters are more than the 4096 bytes of 4 KiB. Such a line is reported for its
    // length, not for having too few fields as the short line is.
    write_records(fixture.data_folder() + "Player.txt", {helped, QString(5000, u'7')});

    form.FixButtonClick();
    QCOMPARE(fixture.messages.messages,
             QStringList({"Record #2 is longer than 4 KiB; no record is that long.",
                          "Saved solutions fixed. 1 damaged record was left out."}));
    QCOMPARE(file_bytes(fixture.work_folder() + "/fixed.txt"), helped.toUtf8() + "\r\n");
}

// The repair's refresh follows the start-up rule: an older working-folder copy is not used, a
// newer one is, and what it replaces is kept in backups/.
static void set_time(const QString& path, const QDateTime& when) {
    // setFileTime() needs an open file. ReadWrite opens it without emptying it, which WriteOnly
    // alone would do. Call this after writing, as a write sets a new time.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

void TestReplay::repairRefreshKeepsTheCollection() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString file = fixture.data_folder() + "Player.txt";
    const QString copy = fixture.work_folder() + "/Player.txt";
    write_records(file, {known_record()});
    // An empty copy, made a day old below: if the refresh took it, the player's only record would
    // be gone and the check on the file would show it.
    write_records(copy, {});
    set_time(copy, QDateTime::currentDateTime().addDays(-1));
    form.FixButtonClick();
    QCOMPARE(file_lines(file), QStringList{known_record()});
    QCOMPARE(file_bytes(fixture.work_folder() + "/fixed.txt"), known_record().toUtf8() + "\r\n");
    // Nothing was replaced, so nothing was backed up and the folder was not even made.
    QVERIFY(!QDir(fixture.data_folder() + "backups").exists());

    QStringList other = record_fields(kKnownCode);
    // Exchanges the slots of pieces 1 and 2, which makes a second record distinct from the first.
    other.swapItemsAt(0, 1);
    write_records(copy, {known_record(), other.join(';')});
    // Both times are set, as the file times left by the writes might lie too close together. The
    // copy is one minute old and the player's file an hour old, so the copy is the newer by 59
    // minutes.
    set_time(copy, QDateTime::currentDateTime().addSecs(-60));
    set_time(file, QDateTime::currentDateTime().addSecs(-3600));
    form.FixButtonClick();
    QCOMPARE(file_lines(file), (QStringList{known_record(), other.join(';')}));
    const QStringList backups = QDir(fixture.data_folder() + "backups").entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    // The backup must hold the player's file as it was before the refresh: one record, not the two
    // that replaced it.
    QCOMPARE(file_lines(fixture.data_folder() + "backups/" + backups.at(0)),
             QStringList{known_record()});
}

// Each step shows the file as it is now, but reads it again only when its size or time changed.
void TestReplay::slideshowReadsTheFileOnlyWhenItChanged() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString file = fixture.data_folder() + "Player.txt";
    write_records(file, {known_record("2026-12-15   10:30"), known_record("2026-12-16   11:00")});
    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QCOMPARE(date_text(form), QStringLiteral("2026-12-15   10:30"));

    // Same size, same time: the lines read before are shown.
    const QDateTime stamp = QFileInfo(file).lastModified();
    // The new dates are as long as the old ones, so the size stays the same, and with the old time
    // put back the change cannot be seen. The step goes on to index 1 of the lines read before.
    write_records(file, {known_record("2026-12-17   12:00"), known_record("2026-12-18   13:00")});
    set_time(file, stamp);
    form.slideshow().step(+1);
    QCOMPARE(date_text(form), QStringLiteral("2026-12-16   11:00"));

    // Another time: read again.
    set_time(file, stamp.addSecs(1));
    // From index 1 of two records the step wraps to index 0, now taken from the new lines.
    form.slideshow().step(+1);
    QCOMPARE(date_text(form), QStringLiteral("2026-12-17   12:00"));
    // Another size: read again, and the step shows the shorter file's last record.
    write_records(file, {known_record("2026-12-19   14:00")});
    // The same time as at the last read, so only the smaller size can show that the file changed.
    set_time(file, stamp.addSecs(1));
    form.slideshow().step(+1);
    QCOMPARE(date_text(form), QStringLiteral("2026-12-19   14:00"));

    // A file grown too large: the records in its first 16 MiB go on, and the player is told.
    const QByteArray record = (known_record("2026-12-20   15:00") + "\r\n").toUtf8();
    // The division rounds down and one more copy is added, so the file passes the limit by at most
    // one record. Were a record 100 bytes long, 167773 copies would make 16777300 bytes, 84 more
    // than 16 MiB.
    write_file(file, record.repeated(16 * 1024 * 1024 / record.size() + 1));
    form.slideshow().step(+1);
    // The size is worth a message but does not end the slideshow, unlike a missing or empty file.
    QVERIFY(form.session().state().slideshow_running);
    QCOMPARE(date_text(form), QStringLiteral("2026-12-20   15:00"));
    QVERIFY2(fixture.messages.messages.last().contains("larger than 16 MiB"),
             qPrintable(fixture.messages.messages.last()));
}

// Supplies main(), which creates the application object the widgets need and runs the tests. The
// .moc include after it is needed because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
