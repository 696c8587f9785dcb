// Tests of the menu bar, the keys it shows, the buttons' tooltips, the keyboard shortcuts window,
// the Players menu beside the selector, full screen, About and Scores.
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "game_fixture.h"
#include "model/challenge.h"
#include "storage/settings.h"
#include "ui/board_guides.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// Every action the menus hold, submenus included.
QSet<QAction*> menu_actions(const QMenu* menu) {
    // A set, so an action that two menus share counts once. An entry that opens a submenu is
    // replaced by what the submenu holds, and separators are left out, so the result can be
    // compared directly with the game's own list of actions.
    QSet<QAction*> found;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            found += menu_actions(action->menu());
        else if (!action->isSeparator())
            found.insert(action);
    }
    return found;
}

// The & that marks a menu key is taken out before comparing, so callers give the plain title, such
// as "Game".
QMenu* menu_titled(PuzzleGameForm& form, const QString& title) {
    for (QMenu* menu : filled_menus(form))
        if (menu->title().remove('&') == title)
            return menu;
    // Callers hand the result straight to menu_actions, which reads through the pointer, so they
    // must ask for a title that exists.
    return nullptr;
}

// The texts come as the actions store them: a player called A&B reads "A&&B" here, because a
// single & would mark a menu key.
QStringList texts(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << action->text();
    return names;
}

// Gives the position of the first checked entry, or -1 if none is. It stops there and can't tell
// whether a second one is checked too.
int checked_entry(const QList<QAction*>& actions) {
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->isChecked())
            return int(i);
    return -1;
}

// Two players besides the default one.
void start_with_two_players(GameFixture& fixture) {
    // The first line is the position of the selected player, with 0 for the default one; the names
    // of the added players follow, one to a line.
    write_file(fixture.data_folder() + "puzzle_game_players.txt", "0\r\nDora\r\nA&B\r\n");
    write_file(fixture.data_folder() + "Dora.txt", "");
    write_file(fixture.data_folder() + "A&B.txt", "");
    // The restart comes last so that the game starts with these files in place. Callers take the
    // form from the fixture after this, not before.
    fixture.restart();
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot of the same name. A test that needs the window makes its own GameFixture,
// so none relies on what an earlier one left on the board.
class TestMenus : public QObject {
    Q_OBJECT

  private slots:
    void ctrlNStartsANewGame();
    void ctrlQClosesTheWindowAndKeepsItsPlace();
    void menuBarHoldsEveryAction();
    void menusFollowTheMode();
    void restartChallengePutsBackTheGivenPieces();
    void buttonTooltipsNameTheirKeys_data();
    void buttonTooltipsNameTheirKeys();
    void shortcutsWindowListsEveryKey();
    void boardKeysAreTheOnesTheBoardAnswers();
    void playersMenuFollowsTheSelector();
    void viewEntriesFollowWhatTheyShow();
    void fullScreenToggles();
    void aboutNamesTheVersionAndTheTerms();
    void scoresShowTheFileAsItIsWhenOpened();
};

// Checks the key by its effect: the piece leaves slot 1 for the tray, where its slot address is 0,
// and a single undo brings it back to slot 1.
void TestMenus::ctrlNStartsANewGame() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_piece(form, 1, 1, 0, false);
    key(form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form.session().state().piece_slot_address[1], 0);
    QCOMPARE(form.board().piece(1)->pos(), tray_at(1));
    key(form, Qt::Key_Z, Qt::ControlModifier); // one move to undo, as the button's new game
    QCOMPARE(form.session().state().piece_slot_address[1], 1);
}

void TestMenus::ctrlQClosesTheWindowAndKeepsItsPlace() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // Moved away from where it opened, so that a place which was never saved, or saved too early,
    // can't pass for the right one.
    const QRect place = form.geometry().translated(20, 10);
    form.setGeometry(place);
    // Lets the move reach the window before the key closes it.
    QCoreApplication::processEvents();
    key(form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
    // The settings are read back from the disk, so the place must have been written by the time
    // the window has closed.
    QCOMPARE(load_settings(fixture.data_folder() + kSettingsFileName).window,
             std::optional<QRect>(place));
}

// A new action without a menu entry, or an entry for something that is no action, fails here.
void TestMenus::menuBarHoldsEveryAction() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // A menu's entries are there when it shows, made or not before.
    QMenu* help = form.menuBar()->actions().last()->menu();
    // popup() returns at once, where exec() would wait for the menu to close. This check stands
    // before the first call of filled_menus, so that helper can't have had a hand in the entries
    // found here.
    help->popup(form.mapToGlobal(QPoint(0, 0)));
    QVERIFY(help->actions().contains(form.actions().about));
    help->close();
    QStringList titles;
    QSet<QAction*> in_menus;
    QCOMPARE(filled_menus(form).size(), form.menuBar()->actions().size()); // each is a menu
    for (QMenu* menu : filled_menus(form)) {
        titles << menu->title().remove('&');
        in_menus += menu_actions(menu);
    }
    QCOMPARE(titles, QStringList({"Game", "View", "Players", "Help"}));
    const QList<QAction*> all = form.actions().all();
    QVERIFY(!all.contains(nullptr));
    const QList<QAction*> players = form.player_actions();
    // Comparing sets finds a missing entry as well as a surplus one, whatever the order. The
    // players' entries are added to the expected side because they stand in the menus beside the
    // fixed actions.
    QCOMPARE(in_menus, QSet<QAction*>(all.begin(), all.end()) +
                           QSet<QAction*>(players.begin(), players.end()));
    // The keys the brief asks for, as the menus show them.
    const GameActions& a = form.actions();
    QCOMPARE(a.new_game->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(a.quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(a.full_screen->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(a.shortcuts->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Question));
    QVERIFY(menu_actions(menu_titled(form, "Game")).contains(a.quit));
    QVERIFY(menu_actions(menu_titled(form, "Help")).contains(a.about));
}

// The menus stay during a slideshow; what the mode forbids is greyed in them as on the keys.
void TestMenus::menusFollowTheMode() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(fixture.data_folder() + "Player.txt", (known_record() + "\r\n").toUtf8());
    const GameActions& a = form.actions();
    press_piece(form, 3, QPoint(100, 100)); // selected: Flip has a piece to mirror
    // Flip is still enabled after the release, so the piece stays selected once it is let go.
    release_piece(form, 3);
    QVERIFY(a.hint->isEnabled() && a.flip->isEnabled() && a.add_player->isEnabled());
    QVERIFY(!a.restart_challenge->isEnabled() && !a.leave_challenge->isEnabled());

    form.panel().ShowSavedSolutionsButton->click();
    // Waits for the mode, checking it again and again, so a slideshow that starts a moment after
    // the click passes too.
    QTRY_COMPARE(form.session().mode(), GameMode::SlideshowRunning);
    QVERIFY(form.menuBar()->isVisible());
    for (QAction* off : {a.hint, a.flip, a.undo, a.add_player, a.delete_player})
        QVERIFY2(!off->isEnabled(), qPrintable(off->text()));
    for (QAction* player : form.player_actions())
        QVERIFY(!player->isEnabled());
    for (QAction* on : {a.show_saved_solutions, a.next_record, a.quit, a.shortcuts})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    // Triggering a disabled action does nothing, so the window closing shows that Quit really
    // works in this mode.
    a.quit->trigger(); // leaving is never refused
    QVERIFY(!form.isVisible());
}

// Lays one free piece beside the given ones, restarts, and compares every piece with the
// challenge's givens. Leaving the challenge then has to clear its number and grey the restart
// entry.
void TestMenus::restartChallengePutsBackTheGivenPieces() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const int number = challenge_series().first_of_level(1);
    const Challenge c = challenge_series().challenge(number);
    form.start_challenge(number);
    const GameActions& a = form.actions();
    QVERIFY(a.restart_challenge->isEnabled());
    // Pieces are numbered from 1. The loop stops at the first one that is not given: with 1 and 2
    // given, it ends at 3. It counts on the challenge leaving at least one piece free.
    int free_piece = 1;
    while (c.is_given(free_piece))
        ++free_piece;
    // The piece goes to its own slot in the solution, so it does not compete with a given piece
    // for a place.
    lay_piece(form, free_piece, c.solution.slot[free_piece], 0, false);
    QVERIFY(form.session().state().piece_slot_address[free_piece] != 0);

    a.restart_challenge->trigger();
    // Pieces may still be travelling after the restart; the animations are run to their end before
    // the state is compared.
    run_animations(form);
    QCOMPARE(form.challenge_number(), number);
    // This covers both sides of the restart: the given pieces are still in their slots, and the
    // piece laid above is back to what the givens hold for it.
    for (int p = 1; p <= kPieceCount; ++p)
        QCOMPARE(form.session().state().piece_slot_address[p], c.givens.slot[p]);
    a.leave_challenge->trigger();
    // Challenge number 0 means that no challenge is being played.
    QCOMPARE(form.challenge_number(), 0);
    QVERIFY(!a.restart_challenge->isEnabled());
}

// Buttons are named by strings because these rows are made before the test has a window. The keys
// stand in brackets after the text, and the last two rows expect a tooltip without any.
void TestMenus::buttonTooltipsNameTheirKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("new game") << "NewGameButton"
                              << "New game (Ctrl+N)";
    QTest::newRow("undo") << "UndoButton"
                          << "Undo (Ctrl+Z)";
    // Redo has two shortcuts; both are shown, separated by a comma, in the order listed.
    QTest::newRow("redo") << "RedoButton"
                          << "Redo (Ctrl+Shift+Z, Ctrl+Y)";
    QTest::newRow("hint") << "HintButton"
                          << "Hint (H)";
    QTest::newRow("collection") << "CollectionButton"
                                << "Collection (G)";
    QTest::newRow("help") << "HelpButton"
                          << "How to play (F1)";
    QTest::newRow("flip") << "FlipButton"
                          << "Mirror the selected piece";
    QTest::newRow("challenges") << "ChallengesButton"
                                << "Choose a challenge: a board with some pieces given";
}

void TestMenus::buttonTooltipsNameTheirKeys() {
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const ui::SidePanel& panel = form.panel();
    // Turns a row's string into the button of this window. A new row needs its button here as
    // well: value() gives a null pointer for a name it doesn't know, and the next check reads
    // through it.
    const QMap<QString, QAbstractButton*> buttons = {
        {"NewGameButton", panel.NewGameButton},
        {"UndoButton", panel.UndoButton},
        {"RedoButton", panel.RedoButton},
        {"HintButton", panel.HintButton},
        {"CollectionButton", panel.CollectionButton},
        {"HelpButton", panel.HelpButton},
        {"FlipButton", panel.FlipButton},
        {"ChallengesButton", panel.ChallengesButton},
    };
    QCOMPARE(buttons.value(button)->toolTip(), tooltip);
    // Every button the player can reach says what it does.
    for (QAbstractButton* any : form.centralWidget()->findChildren<QAbstractButton*>())
        if (any != panel.FixButton)
            QVERIFY2(!any->toolTip().isEmpty(), qPrintable(any->text()));
}

// The window reads the actions: every key of every action is listed beside the action's name,
// and every key the board answers beside what it does there.
void TestMenus::shortcutsWindowListsEveryKey() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    // The window is not made until it is first asked for, so there is none before the key.
    QVERIFY(!form.windows().shortcuts());
    key(form, Qt::Key_Question, Qt::ControlModifier);
    ui::ShortcutsWindow* window = form.windows().shortcuts();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Not modal, so the game's window goes on taking input while the list is open.
    QVERIFY(!window->isModal());

    QSet<QString> rows; // "keys|text"
    // The iterator goes down into child items too, so rows grouped under a heading are found like
    // those at the top level.
    for (QTreeWidgetItemIterator it(window->list()); *it; ++it)
        rows.insert((*it)->text(0) + '|' + (*it)->text(1));
    for (const QAction* action : form.actions().all())
        if (!action->shortcuts().isEmpty())
            QVERIFY2(rows.contains(ui::keys_text(action->shortcuts()) + '|' + action->text()),
                     qPrintable(action->text()));
    for (const ui::BoardKey& board : ui::board_keys())
        QVERIFY2(rows.contains(ui::keys_text(board.keys) + '|' + board.text),
                 qPrintable(board.text));
    // The loops above build their expected rows with keys_text, the same function they check
    // against, so they would not notice a change in its format. This row is written out in full to
    // pin it down.
    QVERIFY(rows.contains(QStringLiteral("Ctrl+Shift+Z, Ctrl+Y|Redo")));

    // The whole window, frame included, must fit in the part of the screen that is free of panels
    // and task bars.
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    activate(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// A listed key does on the board what the list says; Ctrl and Alt keep a key from the board.
void TestMenus::boardKeysAreTheOnesTheBoardAnswers() {
    for (const ui::BoardKey& board : ui::board_keys())
        for (const QKeySequence& listed : board.keys) {
            // Only the first combination of the sequence is looked at, so a board key has to be a
            // single stroke, not a series of them.
            const QKeyCombination combination = listed[0];
            QVERIFY(ui::board_key_for(combination.key(), combination.keyboardModifiers()) ==
                    board.does);
            QVERIFY(!ui::board_key_for(combination.key(), Qt::ControlModifier));
            QVERIFY(!ui::board_key_for(combination.key(), Qt::AltModifier));
        }
    // Shift, unlike Ctrl and Alt, does not keep an arrow key from the board. The next line is the
    // opposite case: a plain key that the board has no use for gives an empty answer.
    QVERIFY(ui::board_key_for(Qt::Key_Left, Qt::ShiftModifier) == ui::BoardKey::Does::MoveCursor);
    QVERIFY(!ui::board_key_for(Qt::Key_A, Qt::NoModifier));
}

// Changes the player from the selector, from the menu, by adding and by deleting, and after each
// change compares the two lists, which must agree on who is selected.
void TestMenus::playersMenuFollowsTheSelector() {
    GameFixture fixture;
    start_with_two_players(fixture);
    PuzzleGameForm& form = fixture.form();
    QComboBox* selector = form.panel().PlayerSelectComboBox;
    // An & in a name is shown as itself, not taken for a menu key.
    QCOMPARE(texts(form.player_actions()), QStringList({"Player", "Dora", "A&&B"}));
    QCOMPARE(checked_entry(form.player_actions()), 0);
    // checked_entry stops at the first checked entry, so the exclusive group is what makes sure
    // there is no second one.
    QVERIFY(form.player_actions().first()->actionGroup()->isExclusive());

    // The selector starts with two entries of its own, add at 0 and delete at 1, so its players
    // begin at 2. Dora is entry 3 there and entry 1 in the menu; A&B is 4 and 2.
    choose_entry(form, 3); // Dora, in the selector
    QCOMPARE(checked_entry(form.player_actions()), 1);

    form.player_actions()[2]->trigger(); // A&B, in the menu
    QCOMPARE(form.roster().selected(), 2);
    QCOMPARE(selector->currentIndex(), 4);
    QCOMPARE(checked_entry(form.player_actions()), 2);
    // The file carries the name as it was typed, with one &; the doubled one belongs to the menu
    // text alone.
    QCOMPARE(form.roster().files().solutions, fixture.data_folder() + "A&B.txt");

    // Add player... opens the name box as the selector's entry does; a new player is listed.
    form.actions().add_player->trigger();
    QCOMPARE(selector->currentIndex(), 0);
    QVERIFY(name_box_shown(form));
    QCOMPARE(form.session().mode(), GameMode::TypingName);
    QCOMPARE(checked_entry(form.player_actions()), 2); // still the player selected
    form.panel().PlayerNameEdit->setText("Eve");
    form.panel().AddDeletePlayerButton->click();
    QCOMPARE(texts(form.player_actions()), QStringList({"Player", "Dora", "A&&B", "Eve"}));
    // A player just added is also selected, so the check mark moves to the fourth entry.
    QCOMPARE(checked_entry(form.player_actions()), 3);

    form.actions().delete_player->trigger();
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(form.panel().AddDeletePlayerButton->text(), QStringLiteral("Delete player"));
    // The name to delete is typed, not taken from the selection: Eve is selected here, and Dora
    // goes.
    form.panel().PlayerNameEdit->setText("Dora");
    form.panel().AddDeletePlayerButton->click();
    QCoreApplication::processEvents(); // the old entries go
    QCOMPARE(texts(form.player_actions()), QStringList({"Player", "A&&B", "Eve"}));
    // The line above asks the form for its list; this one reads the Players menu itself, third in
    // the bar, where an entry left over from before the deletion would show up.
    QCOMPARE(texts(form.findChild<QMenuBar*>()->actions()[2]->menu()->actions().mid(0, 3)),
             QStringList({"Player", "A&&B", "Eve"}));
}

// The key and the menu entry have to stay in step in both directions, also when the line is hidden
// by something other than the entry itself.
void TestMenus::viewEntriesFollowWhatTheyShow() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const GameActions& a = form.actions();
    QVERIFY(a.corner_points->isCheckable() && a.diagnostics->isCheckable());
    QVERIFY(!a.corner_points->isChecked());
    key(form, Qt::Key_C);
    QVERIFY(form.board().guides()->isVisible());
    QVERIFY(a.corner_points->isChecked());
    a.corner_points->trigger();
    QVERIFY(!form.board().guides()->isVisible());
    QVERIFY(!a.corner_points->isChecked());

    key(form, Qt::Key_D);
    QVERIFY(diagnostic_shown(form));
    QVERIFY(a.diagnostics->isChecked());
    lay_piece(form, 1, 1, 0, false); // the board check hides the line
    QVERIFY(!diagnostic_shown(form));
    QVERIFY(!a.diagnostics->isChecked());

    // The choice of corner points is kept, and the entry shows it at the next start.
    a.corner_points->trigger();
    // Corner points were switched off above, so the trigger turns them on again, and the restarted
    // game has to find that choice saved.
    QVERIFY(fixture.restart().actions().corner_points->isChecked());
}

void TestMenus::fullScreenToggles() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QAction* full = form.actions().full_screen;
    QVERIFY(full->isCheckable());
    // The first turn starts from a normal window, the second from a maximised one. Leaving full
    // screen must bring back the state before it, not simply a normal window.
    for (bool maximised : {false, true}) {
        if (maximised)
            form.showMaximized();
        key(form, Qt::Key_F11);
        QVERIFY(form.isFullScreen());
        QVERIFY(full->isChecked());
        key(form, Qt::Key_F11);
        QVERIFY(!form.isFullScreen());
        QVERIFY(!full->isChecked());
        QCOMPARE(form.isMaximized(), maximised);
    }
    // Closed in full screen, the window opens as it was before it filled the screen.
    key(form, Qt::Key_F11);
    // The second turn left the window maximised, so that is what has to be saved, although the
    // window is closed while it fills the screen.
    QVERIFY(form.close());
    QVERIFY(load_settings(fixture.data_folder() + kSettingsFileName).window_maximized);
}

// The version is the project's, and the terms are those the package states.
void TestMenus::aboutNamesTheVersionAndTheTerms() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.actions().about->trigger();
    ui::AboutWindow* about = form.windows().about();
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->isModal());
    const QString text = about->text()->text();
    QVERIFY(text.contains(QStringLiteral("Plumbrix Puzzle No. 5280")));
    QVERIFY(text.contains(QStringLiteral("Version " PLUMBRIX_VERSION)));
    QFile copyright(QStringLiteral(PLUMBRIX_PACKAGING_DIR "/copyright.in"));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is
    // found however the file wraps it. The same sentence is then sought in the window, so changing
    // the terms in one place alone fails.
    const QString stated = QString::fromUtf8(copyright.readAll()).simplified();
    QVERIFY(stated.contains(QStringLiteral("All rights reserved. No licence to copy, change or "
                                           "redistribute this program has been granted yet.")));
    QVERIFY(text.contains(QStringLiteral("All rights reserved. No licence to copy, change or "
                                         "redistribute this program has been granted yet.")));
    activate(*about);
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
    QVERIFY(!about->isVisible());
}

// Ctrl+I reads the selected player's scores file then, not at start-up: a time recorded after the
// start shows, and opening again shows the file as it is by then.
void TestMenus::scoresShowTheFileAsItIsWhenOpened() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QAction* scores = form.actions().scores;
    QCOMPARE(scores->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QVERIFY(menu_actions(menu_titled(form, "Game")).contains(scores));
    QVERIFY(!form.windows().scores());
    const QString path = fixture.data_folder() + "scores/Player.txt";
    // Neither the window nor the file exists yet, so whatever shows later must have been read
    // after the start.
    QVERIFY(!QFile::exists(path));

    QVERIFY(QDir().mkpath(fixture.data_folder() + "scores"));
    write_file(path, "level 3;83412;17;2475;2026-12-17   13:40\r\n");
    key(form, Qt::Key_I, Qt::ControlModifier);
    ui::ScoresWindow* window = form.windows().scores();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->tables().size(), 1);
    // The second field is a time in milliseconds: 83412 is 83 whole seconds, shown as 1:23.
    QCOMPARE(window->tables().at(0)->topLevelItem(0)->text(1), QString("1:23"));

    write_file(path, "level 3;83412;17;2475;2026-12-17   13:40\r\n"
                     "free;3725000;60;0;2026-12-17   15:00\r\n");
    key(form, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(form.windows().scores(), window); // the same window, its content read again
    // One table for each kind of game in the file: "level 3" and now "free". The new time,
    // 3725000, is 3725 seconds, or 1 hour, 2 minutes and 5 seconds; with an hour in front, the
    // minutes get two digits.
    QCOMPARE(window->tables().size(), 2);
    QCOMPARE(window->tables().at(1)->topLevelItem(0)->text(1), QString("1:02:05"));
    // The key is sent to the widget itself, so the window needn't be made active first, as it is
    // where a key goes through windowHandle().
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// Makes the QApplication that widgets need and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
