// Tests of the window at start-up and of adding, selecting and deleting players.
#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "game_fixture.h"
#include "storage/test_support.h"

using namespace plumbrix;
using namespace plumbrix::testing;

// Drives a real game window through a GameFixture and checks three things against each other: what
// the player selector shows, what the files in the data folder hold, and which messages were
// recorded. Each test builds its own fixture, so no state passes between tests. Those about
// start-up first plant files in the data or working folder and then call restart(), because the
// fixture's own first start has already created the default files. The form returned by restart()
// is the one to use from then on. In the selector, entries 0 and 1 are the add and delete
// commands, entry 2 is the default Player and listed names follow from 3, while the players file
// opens with the chosen entry minus 2.
class TestStartupPlayers : public QObject {
    Q_OBJECT

  private slots:
    void firstStartCreatesTheDataFolder();
    void windowAtStartUp();
    void addSelectRestartAndDelete();
    void addingKeepsAnExistingSolutionsFile();
    void duplicateName();
    void refusedNames_data();
    void refusedNames();
    void startUpRefreshKeepsTheCollection();
    void refreshThatCannotKeepABackupSaysSo();
    void startUpRemovesStaleTemporaryFiles();
    void playersFileWriteFailureKeepsSelectorInStep();
    void nameListedTwiceIsListedOnce();
    void playersFileBeyondTheLimitsIsRefused();
    void refusedListedNameSaysWhy();
    void deletingAPlayerAsksFirst_data();
    void deletingAPlayerAsksFirst();
    void nameBoxIsLeftWithEscOrCancel_data();
    void nameBoxIsLeftWithEscOrCancel();
    void firstStartShowsWhereToBegin();
    void specialFileDoesNotHoldTheWindow_data();
    void specialFileDoesNotHoldTheWindow();
};

namespace {

// The visible button beside the name box that reads `text`, or null.
QAbstractButton* name_box_button(PuzzleGameForm& form, const QString& text) {
    // findChildren also searches nested widgets, so the button is found whatever panel holds it.
    // Visibility is tested as well as text, so a hidden button with the same label is passed over.
    for (QAbstractButton* button : form.centralWidget()->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == text)
            return button;
    // Callers use null in two ways: as a failure when the button is needed, and as proof that the
    // button has gone once the name box is closed.
    return nullptr;
}

} // namespace

// The smallest valid players file is the number 0, for the default Player, followed by no names.
// The raw bytes are compared so that the CRLF line end is checked too.
void TestStartupPlayers::firstStartCreatesTheDataFolder() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString folder = fixture.data_folder();
    QVERIFY(QDir(folder).exists());
    QCOMPARE(form.roster().data_folder(), folder);
    QCOMPARE(file_bytes(folder + "puzzle_game_players.txt"), QByteArray("0\r\n"));
    // Existence is tested separately because QFile::size() also returns 0 for a file that does not
    // exist, so the size check below would pass without the file.
    QVERIFY(QFile::exists(folder + "Player.txt"));
    QCOMPARE(QFile(folder + "Player.txt").size(), 0);
    QCOMPARE(form.roster().files().solutions, folder + "Player.txt");
    QVERIFY2(fixture.messages.messages.isEmpty(), qPrintable(fixture.messages.messages.join('|')));
    // Nothing was written into the working folder.
    QVERIFY(QDir(fixture.work_folder()).entryList(QDir::Files).isEmpty());
}

// Pins the whole look of an untouched window: title, size, selector entries, tray layout, and
// which controls are shown or hidden. A deliberate change of layout has to be made here as well.
void TestStartupPlayers::windowAtStartUp() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();

    QCOMPARE(form.windowTitle(), QStringLiteral("Plumbrix Puzzle No. 5280"));
    QCOMPARE(form.centralWidget()->size(), QSize(1440, 860));

    QComboBox* selector = form.panel().PlayerSelectComboBox;
    QCOMPARE(selector->count(), 3);
    QCOMPARE(selector->itemText(0), QStringLiteral("Add new player"));
    QCOMPARE(selector->itemText(1), QStringLiteral("Delete player"));
    QCOMPARE(selector->itemText(2), QStringLiteral("Player"));
    QCOMPARE(selector->currentIndex(), 2);

    // Pieces are numbered from 1 and lie in two tray rows, seven above and six below, 200 pixels
    // apart. Piece 9, for example, lies at ((9 - 8) * 200, 660) = (200, 660). The lower row ends
    // at 660 + 200 = 860, exactly the height of the central widget. A slot address of 0 marks a
    // piece that is not on the board.
    for (int p = 1; p <= 13; ++p) {
        const QPoint tray = p <= 7 ? QPoint((p - 1) * 200, 460) : QPoint((p - 8) * 200, 660);
        QCOMPARE(form.board().piece(p)->pos(), tray);
        QCOMPARE(form.board().piece(p)->size(), QSize(200, 200));
        QVERIFY(form.board().piece(p)->isVisible());
        QCOMPARE(form.session().state().piece_slot_address[p], 0);
    }
    // The first start shows where to begin, in the status line.
    QCOMPARE(status_text(form),
             QStringLiteral("Drag a piece from the tray onto the board; press F1 for help."));
    const QList<QWidget*> hidden = {
        form.panel().DebugLabel,       form.panel().FixButton,
        form.panel().OutputImage,      form.panel().OutputLabel,
        form.panel().DateLabel,        form.board().rings().front(),
        form.panel().PlayerNameEdit,   form.panel().AddDeletePlayerButton,
        form.panel().CancelNameButton, form.panel().PieceRotationTrackBar};
    // A failure prints just the widget's class name, which several entries of the list may share,
    // so the name narrows the search without always settling it.
    for (QWidget* w : hidden)
        QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
    const QList<QWidget*> shown = {form.panel().FlipButton, form.panel().NewGameButton,
                                   form.panel().ShowSavedSolutionsButton,
                                   form.panel().PlayerSelectComboBox, form.board().ground()};
    for (QWidget* w : shown)
        QVERIFY(w->isVisible());
    QCOMPARE(form.board().rings().front()->size(), QSize(34, 34));
    QCOMPARE(form.session().state().selected_piece, 0);
    QVERIFY(!form.session().state().slideshow_running);
    QVERIFY(!form.board().gliding());
    QVERIFY(!form.board().turning());
    QVERIFY(!form.slideshow().ticking());
}

// Follows two added players through selection, a restart and a deletion. The form is held by
// pointer, not by reference, because it has to be pointed at the form that restart() returns
// halfway through.
void TestStartupPlayers::addSelectRestartAndDelete() {
    GameFixture fixture;
    PuzzleGameForm* form = &fixture.form();
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";

    choose_entry(*form, 0);
    QVERIFY(name_box_shown(*form));
    QVERIFY(form->panel().AddDeletePlayerButton->isVisible());
    QCOMPARE(form->panel().AddDeletePlayerButton->text(), QStringLiteral("Add player"));
    QVERIFY(!form->panel().FlipButton->isVisible());
    QVERIFY(!form->panel().NewGameButton->isVisible());
    QVERIFY(!form->panel().ShowSavedSolutionsButton->isVisible());

    add_player(*form, "Ann");
    // The number on the first line counts listed names from 1, so adding Ann also selects her: 1
    // stands for the first name below it.
    QCOMPARE(file_lines(players), QStringList({"1", "Ann"}));
    QCOMPARE(selector_text(*form), QStringLiteral("Ann"));
    QCOMPARE(form->roster().files().solutions, fixture.data_folder() + "Ann.txt");
    QVERIFY(QFile::exists(fixture.data_folder() + "Ann.txt"));
    QVERIFY(!name_box_shown(*form));
    QVERIFY(form->panel().FlipButton->isVisible());
    QVERIFY(form->panel().ShowSavedSolutionsButton->isVisible());

    add_player(*form, "Bob");
    QCOMPARE(file_lines(players), QStringList({"2", "Ann", "Bob"}));
    // Bob is the second listed name, so his entry is 2 + 2 = 4 and the file's first line reads 2.
    QCOMPARE(selector_entry(*form), 4);

    choose_entry(*form, 2);
    // Choosing an entry rewrites the number at once and keeps the names. Without that, the choice
    // would be lost at the restart below.
    QCOMPARE(file_lines(players), QStringList({"0", "Ann", "Bob"}));
    QCOMPARE(form->roster().files().solutions_file_name, QStringLiteral("Player.txt"));
    choose_entry(*form, 4);
    QCOMPARE(file_lines(players), QStringList({"2", "Ann", "Bob"}));
    QCOMPARE(form->roster().files().solutions_file_name, QStringLiteral("Bob.txt"));
    QVERIFY(fixture.messages.messages.isEmpty());

    form = &fixture.restart();
    // Five entries: the two commands, the default Player, Ann and Bob.
    QCOMPARE(form->panel().PlayerSelectComboBox->count(), 5);
    QCOMPARE(selector_text(*form), QStringLiteral("Bob"));
    QCOMPARE(form->roster().files().solutions, fixture.data_folder() + "Bob.txt");
    QVERIFY(fixture.messages.messages.isEmpty());

    // Ann's solved challenges go with her, kept in the backups like her solutions.
    QVERIFY(QDir().mkpath(fixture.data_folder() + "challenges"));
    write_file(fixture.data_folder() + "challenges/Ann.txt", "3\r\n");
    write_file(fixture.data_folder() + "Ann.txt", "");
    delete_player(*form, "Ann");
    // Bob was the chosen player before this deletion, yet the number becomes 0: a completed
    // deletion falls back to the default Player and does not return to the earlier choice.
    QCOMPARE(file_lines(players), QStringList({"0", "Bob"}));
    QVERIFY(!QFile::exists(fixture.data_folder() + "Ann.txt"));
    QVERIFY(!QFile::exists(fixture.data_folder() + "challenges/Ann.txt"));
    // The backup's name carries a varying part between the old file name and "Z.bak", so it is
    // matched with a wildcard and counted. A size of 1 shows that exactly one backup was made.
    QCOMPARE(
        QDir(fixture.data_folder() + "challenges/backups").entryList({"Ann.txt.*Z.bak"}).size(), 1);
    QVERIFY(QFile::exists(fixture.data_folder() + "Bob.txt"));
    QCOMPARE(selector_entry(*form), 2);
    QCOMPARE(form->panel().PlayerSelectComboBox->count(), 4);
    QCOMPARE(form->roster().files().solutions_file_name, QStringLiteral("Player.txt"));
    QVERIFY(!name_box_shown(*form));
    QVERIFY(form->panel().FlipButton->isVisible());
    QCOMPARE(fixture.messages.messages, QStringList({"Player Ann deleted."}));
}

// The solutions file is there before its player is listed. Adding the name must take the file over
// as it stands, since creating it afresh would wipe out the saved record.
void TestStartupPlayers::addingKeepsAnExistingSolutionsFile() {
    GameFixture fixture;
    const QString file = fixture.data_folder() + "Ann.txt";
    write_file(file, known_record().toUtf8() + "\r\n");
    add_player(fixture.form(), "Ann");
    QCOMPARE(file_lines(file), QStringList({known_record()}));
}

void TestStartupPlayers::duplicateName() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    add_player(form, "Ann");
    // Taken after the first add, so the comparison below shows that the refused second add did not
    // even rewrite the number on the first line.
    const QByteArray before = file_bytes(players);

    add_player(form, "Ann");
    // Comparing the whole list also shows that the first, successful add gave no message.
    QCOMPARE(fixture.messages.messages,
             QStringList({"Player with Ann name already exists.\r\n"
                          "Please choose another name or delete old Ann player."}));
    QCOMPARE(file_bytes(players), before);
    QCOMPARE(form.panel().PlayerSelectComboBox->count(), 4);
    QCOMPARE(selector_entry(form), 0); // still adding
    QVERIFY(name_box_shown(form));
}

// Qt Test runs refusedNames() once for each row. The entry column is the selector entry to start
// from, 0 for adding and 1 for deleting, so the same kind of name can be tried through both
// commands.
void TestStartupPlayers::refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entry");
    QTest::newRow("parent folder, add") << "../x" << 0;
    QTest::newRow("parent folder, delete") << "../x" << 1;
    QTest::newRow("separator") << "a/b" << 0;
    QTest::newRow("the default player's file") << "Player" << 0;
    QTest::newRow("the players file") << "puzzle_game_players" << 0;
}

// A name that would put the player's file outside the data folder, or onto one of the game's own
// files, is refused with a message and touches no file.
void TestStartupPlayers::refusedNames() {
    QFETCH(QString, name);
    QFETCH(int, entry);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    // The data folder lies two levels below data_home, so "../x" with ".txt" added would lead to
    // this very file. Its content must still be "keep" at the end, whether the name was given to
    // add or to delete.
    write_file(fixture.data_home() + "/Dravento/x.txt", "keep");
    const QByteArray before = file_bytes(players);

    choose_entry(form, entry);
    form.panel().PlayerNameEdit->setText(name);
    form.panel().AddDeletePlayerButton->click();

    QCOMPARE(fixture.messages.messages.size(), 1);
    // The messages for a duplicate name and for a completed deletion both begin with "Player ", so
    // this shows that the name itself was refused and not handled as an ordinary one.
    QVERIFY(!fixture.messages.messages[0].startsWith("Player "));
    QCOMPARE(file_bytes(players), before);
    QCOMPARE(form.panel().PlayerSelectComboBox->count(), 3);
    // The selector stays on the command that was chosen, so the name can be corrected without
    // starting again.
    QCOMPARE(selector_entry(form), entry);
    QCOMPARE(file_bytes(fixture.data_home() + "/Dravento/x.txt"), QByteArray("keep"));
    QVERIFY(!QFile::exists(fixture.data_home() + "/Dravento/Plumbrix_Puzzle_No_5280/a/b.txt"));
    QCOMPARE(QFile(fixture.data_folder() + "Player.txt").size(), 0);
}

// ReadWrite opens the file without emptying it, and setFileTime() needs an open file. Call this
// after the last write to the path, since a later write would bring the time up to now. A QVERIFY
// that fails here marks the test as failed but returns just from this helper, so the calling test
// runs on.
static void set_time(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// A half-line copy is not used; a copy stamped in the future is not used either, and the game says
// so once per start.
void TestStartupPlayers::startUpRefreshKeepsTheCollection() {
    GameFixture fixture;
    const QString file = fixture.data_folder() + "Player.txt";
    const QByteArray collection = (known_record() + "\r\n").toUtf8().repeated(3);
    write_file(file, collection);
    // The game's file is made a day old so that the copy written next to the program is clearly
    // newer. Otherwise the copy could be passed over for its age and the test would show nothing
    // about its broken content.
    set_time(file, QDateTime::currentDateTime().addDays(-1));
    write_file(fixture.work_folder() + "/Player.txt", collection.left(40));
    // This copy lists Ann while the file in the data folder does not, so taking it by mistake
    // would show up as an extra line in the comparison below.
    write_file(fixture.work_folder() + "/puzzle_game_players.txt", "0\r\nAnn\r\n");
    set_time(fixture.work_folder() + "/puzzle_game_players.txt",
             QDateTime::currentDateTime().addDays(3));
    fixture.messages.messages.clear();

    fixture.restart();
    QCOMPARE(file_bytes(file), collection);
    QCOMPARE(file_lines(fixture.data_folder() + "puzzle_game_players.txt"), QStringList{"0"});
    // Two copies are passed over but one message is given: it is about the future date, and the
    // cut solutions copy is skipped silently.
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY2(fixture.messages.messages[0].contains("dated in the future") &&
                 fixture.messages.messages[0].contains("puzzle_game_players.txt"),
             qPrintable(fixture.messages.messages[0]));
}

// A newer copy is used only once the old file is kept in backups/: when that cannot be written,
// the copy is not used and the game says why, at start-up and before a repair.
void TestStartupPlayers::refreshThatCannotKeepABackupSaysSo() {
    GameFixture fixture;
    const QString file = fixture.data_folder() + "Player.txt";
    const QByteArray old_collection = (known_record() + "\r\n").toUtf8();
    write_file(file, old_collection);
    set_time(file, QDateTime::currentDateTime().addDays(-1));
    // A plain file takes the name of the backups folder, so the folder cannot be created and
    // keeping the old file must fail.
    write_file(fixture.data_folder() + "backups", "a file where the folder would be");
    // The copy is newer and holds two whole records against one, so it would be taken if the
    // backup could be made. That leaves the failed backup as the reason for refusing it.
    write_file(fixture.work_folder() + "/Player.txt", old_collection.repeated(2));
    fixture.messages.messages.clear();

    PuzzleGameForm& form = fixture.restart();
    QCOMPARE(file_bytes(file), old_collection);
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY2(fixture.messages.messages[0].contains("could not be used") &&
                 fixture.messages.messages[0].contains(fixture.work_folder() + "/Player.txt"),
             qPrintable(fixture.messages.messages[0]));

    fixture.messages.messages.clear();
    // click() works on an enabled button even while it is hidden. The repair tries the refresh
    // first, so the refusal is the first message. Others may follow it, which is why the count is
    // not checked here.
    form.panel().FixButton->click();
    QVERIFY2(!fixture.messages.messages.isEmpty() &&
                 fixture.messages.messages[0].contains("could not be used"),
             qPrintable(fixture.messages.messages.join('|')));
    QCOMPARE(file_bytes(file), old_collection);
}

// Two conditions must both hold before a file is removed: the temporary name and enough age. The
// file of 120 seconds goes, the one just written stays because another running copy may still be
// saving through it, and the old file with an ordinary name stays whatever its age.
void TestStartupPlayers::startUpRemovesStaleTemporaryFiles() {
    GameFixture fixture;
    const QString stale = fixture.data_folder() + ".plumbrix-tmp-Ab12Cd";
    const QString fresh = fixture.data_folder() + ".plumbrix-tmp-Ef34Gh";
    const QString players_own = fixture.data_folder() + "Player.txt.backup";
    write_file(stale, "half a save");
    set_time(stale, QDateTime::currentDateTime().addSecs(-120));
    write_file(players_own, "the player's own copy");
    set_time(players_own, QDateTime::currentDateTime().addSecs(-120));
    write_file(fresh, "a save of another running copy");
    fixture.restart();
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::exists(players_own));
}

// When the players file cannot be written, the new name is not in the selector either, and the
// window stays in adding mode with the previous player's file.
void TestStartupPlayers::playersFileWriteFailureKeepsSelectorInStep() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // A folder under the lock file's name keeps the lock from being taken, so writing the players
    // file fails while the data folder itself stays writable.
    QVERIFY(QDir().mkdir(fixture.data_folder() + "puzzle_game_players.txt.lock"));
    add_player(form, "Ann");
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY2(fixture.messages.messages[0].contains("is a folder"),
             qPrintable(fixture.messages.messages[0]));
    QCOMPARE(form.panel().PlayerSelectComboBox->count(), 3);
    QCOMPARE(selector_entry(form), 0);
    QVERIFY(name_box_shown(form));
    QCOMPARE(form.roster().files().solutions, fixture.data_folder() + "Player.txt");
    // A failed add must leave no solutions file behind for a player who is not listed.
    QVERIFY(!QFile::exists(fixture.data_folder() + "Ann.txt"));
    QCOMPARE(file_lines(fixture.data_folder() + "puzzle_game_players.txt"), QStringList{"0"});
}

void TestStartupPlayers::nameListedTwiceIsListedOnce() {
    GameFixture fixture;
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    // The number 3 points at the second Ann. Once the repeated name is dropped, just two names
    // remain, so the choice has to be carried over to the first Ann and not left pointing past the
    // end of the list.
    write_file(players, "3\r\nAnn\r\nBob\r\nAnn\r\n");
    PuzzleGameForm* form = &fixture.restart();
    QCOMPARE(form->panel().PlayerSelectComboBox->count(), 5);
    QCOMPARE(selector_text(*form), QStringLiteral("Ann"));
    delete_player(*form, "Ann");
    // One deletion is enough: the repeat has gone from the file too, and Ann does not come back.
    QCOMPARE(file_lines(players), (QStringList{"0", "Bob"}));
    QCOMPARE(form->panel().PlayerSelectComboBox->count(), 4);
}

// A players file with a name of a megabyte is not read (nor listed): the game says why.
void TestStartupPlayers::playersFileBeyondTheLimitsIsRefused() {
    GameFixture fixture;
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    // The second line is 1,048,576 bytes long, far above the 4 KiB (4096 bytes) that the message
    // gives as the limit.
    const QByteArray bytes = "1\r\n" + QByteArray(1024 * 1024, 'n') + "\r\n";
    write_file(players, bytes);
    fixture.messages.messages.clear();
    PuzzleGameForm& form = fixture.restart();
    QCOMPARE(form.panel().PlayerSelectComboBox->count(), 3);
    QCOMPARE(selector_entry(form), 2);
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY2(fixture.messages.messages[0].contains("Line 2 is longer than 4 KiB"),
             qPrintable(fixture.messages.messages[0]));
    // The refused file stays byte for byte as it was. The game falls back to the default Player
    // without writing that choice over a list it could not read.
    QCOMPARE(file_bytes(players), bytes);
}

// A hand-edited players file may list a name that cannot be a file name: selecting it, saving
// and the slideshow say why, never "file not found" with an empty path.
void TestStartupPlayers::refusedListedNameSaysWhy() {
    GameFixture fixture;
    // The number 1 selects the bad name during start-up, so the first of the three messages comes
    // before anything is clicked.
    write_file(fixture.data_folder() + "puzzle_game_players.txt", "1\r\n../Ann\r\n");
    PuzzleGameForm& form = fixture.restart();
    QCOMPARE(selector_text(form), QStringLiteral("../Ann"));
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(!form.session().state().slideshow_running);
    // Laying a complete solution makes the game try to save it, which is the third action that
    // needs the file name.
    lay_solution(form, known_solution());
    const QStringList& messages = fixture.messages.messages;
    // One message for each step, in order: selection at start-up, the slideshow, the save. The
    // check on messages[2] below depends on this order.
    QCOMPARE(messages.size(), 3);
    for (const QString& message : messages) {
        QVERIFY2(message.contains("cannot contain \"/\""), qPrintable(message));
        QVERIFY2(!message.contains("file not found") && !message.contains(" to :"),
                 qPrintable(message));
    }
    QVERIFY(messages[2].startsWith("Unable to save the solution:\r\n"));
}

void TestStartupPlayers::deletingAPlayerAsksFirst_data() {
    QTest::addColumn<bool>("agreed");
    QTest::newRow("Delete") << true;
    QTest::newRow("Cancel") << false;
}

// Nothing is deleted before the player has read what goes (Ann's two records and one solved
// challenge) and where it is kept, and agreed; Cancel leaves Ann listed, chosen and untouched.
void TestStartupPlayers::deletingAPlayerAsksFirst() {
    QFETCH(bool, agreed);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString data = fixture.data_folder();
    add_player(form, "Ann");
    add_player(form, "Bob");
    choose_entry(form, 3); // Ann
    // The blank line between the records is deliberate. The question must speak of 2 saved
    // solutions, so empty lines are not to be counted as records.
    const QByteArray records =
        (known_record() + "\r\n\r\n" + known_record("2027-01-01   09:00") + "\r\n").toUtf8();
    write_file(data + "Ann.txt", records);
    QVERIFY(QDir().mkpath(data + "challenges"));
    write_file(data + "challenges/Ann.txt", "9\r\n");
    const QStringList players_before = file_lines(data + "puzzle_game_players.txt");

    // Sets the reply given to the coming question. It has to be set before delete_player(), which
    // runs through the question to the outcome.
    fixture.messages.answer = agreed;
    delete_player(form, "Ann");
    QCOMPARE(fixture.messages.questions,
             QStringList{"Delete player Ann?\r\nAnn\u2019s 2 saved solutions and 1 solved "
                         "challenge will be moved to the backups folders:\r\n" +
                         data + "backups/\r\n" + data + "challenges/backups/"});
    // Both answers close the name box and return to play, so these checks stand before the two
    // outcomes part.
    QVERIFY(!name_box_shown(form));
    QCOMPARE(form.session().mode(), GameMode::Playing);
    if (agreed) {
        QCOMPARE(fixture.messages.messages, QStringList{"Player Ann deleted."});
        QCOMPARE(selector_text(form), QStringLiteral("Player"));
        QVERIFY(!QFile::exists(data + "Ann.txt"));
        QCOMPARE(QDir(data + "backups").entryList({"Ann.txt.*Z.bak"}).size(), 1);
        QCOMPARE(QDir(data + "challenges/backups").entryList({"Ann.txt.*Z.bak"}).size(), 1);
        // The rest checks what Cancel leaves in place and does not apply once Ann is deleted.
        return;
    }
    QVERIFY(fixture.messages.messages.isEmpty());
    QCOMPARE(selector_text(form), QStringLiteral("Ann"));
    QCOMPARE(form.roster().selected_name(), QStringLiteral("Ann"));
    QCOMPARE(file_lines(data + "puzzle_game_players.txt"), players_before);
    QCOMPARE(file_bytes(data + "Ann.txt"), records);
    QCOMPARE(file_bytes(data + "challenges/Ann.txt"), QByteArray("9\r\n"));
    // An existing but empty backups folder is accepted. What matters is that no backup of Ann's
    // file was made before the player agreed.
    QVERIFY(!QDir(data + "backups").exists() ||
            QDir(data + "backups").entryList({"Ann.txt.*"}).isEmpty());
    // A name not listed is refused as before, without a question.
    fixture.messages.questions.clear();
    delete_player(form, "Zed");
    QVERIFY(fixture.messages.questions.isEmpty());
    QCOMPARE(fixture.messages.messages.size(), 1);
    QVERIFY(fixture.messages.messages[0].startsWith("Unable to delete player with name Zed."));
}

// Crosses the two commands with the two ways out, since adding and deleting must both be left
// cleanly by either of them.
void TestStartupPlayers::nameBoxIsLeftWithEscOrCancel_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("escape"); // else the Cancel button
    QTest::newRow("adding, Esc") << 0 << true;
    QTest::newRow("adding, Cancel") << 0 << false;
    QTest::newRow("deleting, Esc") << 1 << true;
    QTest::newRow("deleting, Cancel") << 1 << false;
}

// Esc or Cancel in the name box goes back to the player who was chosen, with nothing changed,
// and the keys go back to the game.
void TestStartupPlayers::nameBoxIsLeftWithEscOrCancel() {
    QFETCH(int, entry);
    QFETCH(bool, escape);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    add_player(form, "Ann");
    add_player(form, "Bob");
    choose_entry(form, 3); // Ann
    // Read after Ann is chosen, so it holds her number. The same bytes at the end show that
    // neither opening the name box nor leaving it changed the stored choice.
    const QByteArray players = file_bytes(fixture.data_folder() + "puzzle_game_players.txt");

    choose_entry(form, entry);
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());
    // Ann is already listed, so the typed text would betray a wrongly submitted name: adding would
    // report a duplicate and deleting would ask its question. Both lists are checked to be empty
    // below.
    QTest::keyClicks(form.panel().PlayerNameEdit, "Ann");
    if (escape) {
        key(form, Qt::Key_Escape);
    } else {
        QAbstractButton* cancel = name_box_button(form, "Cancel");
        QVERIFY(cancel);
        cancel->click();
    }
    QVERIFY(!name_box_shown(form));
    QVERIFY(!name_box_button(form, "Cancel"));
    QCOMPARE(form.session().mode(), GameMode::Playing);
    QCOMPARE(selector_text(form), QStringLiteral("Ann"));
    QVERIFY(form.panel().FlipButton->isVisible());
    QCOMPARE(file_bytes(fixture.data_folder() + "puzzle_game_players.txt"), players);
    QVERIFY(fixture.messages.messages.isEmpty());
    QVERIFY(fixture.messages.questions.isEmpty());
    // If the focus stayed in the closed name box, the game's keys would not reach the board.
    QVERIFY(form.centralWidget()->hasFocus());
}

// The very first start shows one line on where to begin in the status line, over the board's
// status; it goes with the first move, and a later start does not show it.
void TestStartupPlayers::firstStartShowsWhereToBegin() {
    const QString start_line =
        QStringLiteral("Drag a piece from the tray onto the board; press F1 for help.");
    GameFixture fixture;
    PuzzleGameForm* form = &fixture.form();
    QCOMPARE(status_text(*form), start_line);
    // The hint belongs to the status line alone, so no banner may be up at the same time.
    QVERIFY(!banner_shown(*form));
    place_by_mouse(*form, 3, 5);
    // Lets pending events run before the status is read, so that an update queued by the move has
    // been shown.
    QCoreApplication::processEvents();
    QCOMPARE(status_text(*form), QStringLiteral("1 of 13 slots filled"));

    form = &fixture.restart(); // today's challenge passes over the status instead
    QCoreApplication::processEvents();
    QVERIFY2(status_text(*form).startsWith(QStringLiteral("Today\u2019s challenge")),
             qPrintable(status_text(*form)));
}

// The three files are read at different points of start-up, and each has its own opening words for
// the message, so every one gets a row of its own.
void TestStartupPlayers::specialFileDoesNotHoldTheWindow_data() {
    QTest::addColumn<QString>("file"); // in the data folder
    QTest::addColumn<QString>("told"); // how the message about it begins
    QTest::newRow("players file") << "puzzle_game_players.txt"
                                  << "Unable to read the players file:";
    QTest::newRow("settings") << "settings.ini"
                              << "Unable to read the settings:";
    QTest::newRow("solutions file") << "Player.txt"
                                    << "Unable to read the solutions file:";
}

// A FIFO where a data file should be (with no program writing into it): the window comes up at
// once, says which file is no file, and plays on.
void TestStartupPlayers::specialFileDoesNotHoldTheWindow() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    GameFixture fixture;
    const QString path = fixture.data_folder() + file;
    // A FIFO cannot be created under a name that is already taken, and the first start may have
    // left a regular file there. The result is not checked because the file need not exist.
    QFile::remove(path);
    test::WaitedForFifo fifo(path);
    QVERIFY(fifo.made());
    fixture.messages.messages.clear();
    // Opening a FIFO for reading normally blocks until some program opens it for writing. The
    // clock starts before the restart, so such a wait would show up in the limit of 6000 ms below,
    // which also covers the move by mouse.
    QElapsedTimer taken;
    taken.start();

    PuzzleGameForm& form = fixture.restart();
    QVERIFY(form.isVisible());
    QCOMPARE(fixture.messages.messages,
             QStringList{told + "\r\n" + path + "\r\nIt is a FIFO, not a regular file."});
    QCOMPARE(selector_text(form), QStringLiteral("Player"));
    // A move shows that the window really plays on and was not merely drawn: piece 3 must end up
    // in slot 5.
    place_by_mouse(form, 3, 5);
    QCOMPARE(lie_of(form).slot[3], 5);
    QVERIFY2(taken.elapsed() < 6000, "the window waited for a writer");
    // The FIFO must still be in place. The game may report it, but must not delete it or put a
    // regular file there.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

// Supplies main(), which creates the application object and runs the private slots as tests. The
// .moc include after it is needed because a class with Q_OBJECT is defined in this .cpp file and
// not in a header.
QTEST_MAIN(TestStartupPlayers)
#include "tst_startup_players.moc"
