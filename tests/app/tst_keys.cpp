// Tests that keys belong to the game or to the name box, never to the player selector unasked.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "game_fixture.h"
#include "model/places.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

const QString kEmptyName = QStringLiteral("Please type the player\u2019s name.");

// The window as the player gets it: the game's only window, active, focus where Qt put it.
void activate(PuzzleGameForm& form) {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

void type_keys(PuzzleGameForm& form, const QList<int>& keys) {
    for (int key : keys)
        QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key));
}

// A turn of the mouse wheel over the closed selector.
void wheel_over_selector(PuzzleGameForm& form, int delta) {
    QComboBox* selector = form.panel().PlayerSelectComboBox;
    const QPointF at(selector->width() / 2.0, selector->height() / 2.0);
    QWheelEvent wheel(at, selector->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(selector, &wheel);
}

// Two players besides the default one; one of them starts with the game's D key.
void start_with_two_players(GameFixture& fixture) {
    write_file(fixture.data_folder() + "puzzle_game_players.txt", "0\r\nDora\r\nAnn\r\n");
    write_file(fixture.data_folder() + "Dora.txt", "");
    write_file(fixture.data_folder() + "Ann.txt", "");
    fixture.restart();
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

  private slots:
    void keysAtStartUpLeaveThePlayer();
    void keysDuringASlideshowLeaveThePlayer();
    void tabThenSpaceOpensTheList();
    void nameBoxTakesEveryLetter();
    void namesAreTrimmed_data();
    void namesAreTrimmed();
    void dWithAnyModifierTogglesTheDiagnosticLine_data();
    void dWithAnyModifierTogglesTheDiagnosticLine();
    void nameBoxKeysNeverReachTheBoard_data();
    void nameBoxKeysNeverReachTheBoard();
};

void TestKeys::keysAtStartUpLeaveThePlayer() {
    GameFixture fixture;
    start_with_two_players(fixture);
    PuzzleGameForm& form = fixture.form();
    activate(form);
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    const QByteArray before = file_bytes(players);
    QCOMPARE(selector_entry(form), 2);

    type_keys(form, {Qt::Key_D});
    QVERIFY(diagnostic_shown(form)); // the game had the key
    type_keys(form, {Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Home, Qt::Key_End, Qt::Key_Down,
                     Qt::Key_Up, Qt::Key_A, Qt::Key_D});
    wheel_over_selector(form, -120);
    wheel_over_selector(form, 120);

    QCOMPARE(selector_entry(form), 2);
    QVERIFY(!form.panel().PlayerSelectComboBox->view()->isVisible());
    QCOMPARE(file_bytes(players), before);
    for (QWidget* w : {static_cast<QWidget*>(form.panel().FlipButton),
                       static_cast<QWidget*>(form.panel().NewGameButton),
                       static_cast<QWidget*>(form.panel().ShowSavedSolutionsButton)})
        QVERIFY(w->isVisible());
    QVERIFY(!name_box_shown(form));
    QVERIFY(fixture.messages.messages.isEmpty());
}

// The slideshow's keys step through the records; the player and the button stay as they are.
void TestKeys::keysDuringASlideshowLeaveThePlayer() {
    GameFixture fixture;
    start_with_two_players(fixture);
    PuzzleGameForm& form = fixture.form();
    write_file(fixture.data_folder() + "Player.txt",
               (known_record() + "\r\n" + known_record("2026-01-01   08:00") + "\r\n").toUtf8());
    activate(form);
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    const QByteArray before = file_bytes(players);

    form.panel().ShowSavedSolutionsButton->click();
    type_keys(form, {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageDown,
                     Qt::Key_D, Qt::Key_Home, Qt::Key_A});
    QVERIFY(banner_text(form).startsWith("2 from 2"));
    QCOMPARE(selector_entry(form), 2);
    QCOMPARE(file_bytes(players), before);
    QVERIFY(form.panel().ShowSavedSolutionsButton->isVisible());
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Stop slideshow"));
    QVERIFY(!name_box_shown(form));
}

// The selector still serves the keyboard once Tab has given it the focus: Space opens its list.
// It is the last stop before the board, so Shift+Tab from the board reaches it.
void TestKeys::tabThenSpaceOpensTheList() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    activate(form);
    QVERIFY(!form.panel().PlayerSelectComboBox->hasFocus());
    type_keys(form, {Qt::Key_Backtab});
    QVERIFY(form.panel().PlayerSelectComboBox->hasFocus());
    type_keys(form, {Qt::Key_PageDown});
    QCOMPARE(selector_entry(form), 2);
    type_keys(form, {Qt::Key_Space});
    QVERIFY(form.panel().PlayerSelectComboBox->view()->isVisible());
    form.panel().PlayerSelectComboBox->hidePopup();
}

// The name box takes the focus when it shows; every letter goes into the name and none reaches
// the game; Enter presses the button, and the keys go back to the game.
void TestKeys::nameBoxTakesEveryLetter() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    activate(form);
    choose_entry(form, 0);
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());
    QTest::mouseClick(form.panel().AddDeletePlayerButton, Qt::LeftButton); // no name yet: refused
    QCOMPARE(fixture.messages.messages, QStringList({kEmptyName}));
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());

    for (char c : QByteArray("Dad d"))
        QTest::keyClick(form.windowHandle(), c);
    QCOMPARE(typed_name(form), QStringLiteral("Dad d"));
    QVERIFY(!diagnostic_shown(form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(selector_text(form), QStringLiteral("Dad d"));
    QCOMPARE(file_lines(fixture.data_folder() + "puzzle_game_players.txt"),
             QStringList({"1", "Dad d"}));
    QVERIFY(!name_box_shown(form));

    type_keys(form, {Qt::Key_D});
    QVERIFY(diagnostic_shown(form));
    QCOMPARE(selector_text(form), QStringLiteral("Dad d"));
}

void TestKeys::namesAreTrimmed_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::newRow("add, spaces around") << 0 << "  Ann ";
    QTest::newRow("add, spaces only") << 0 << "   ";
    QTest::newRow("add, nothing") << 0 << "";
    QTest::newRow("delete, spaces around") << 1 << " Ann  ";
    QTest::newRow("delete, spaces only") << 1 << "  ";
    QTest::newRow("delete, nothing") << 1 << "";
}

// Names lose their outer spaces; a name with nothing left is refused with a message.
void TestKeys::namesAreTrimmed() {
    QFETCH(int, entry);
    QFETCH(QString, typed);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QString players = fixture.data_folder() + "puzzle_game_players.txt";
    if (entry == 1)
        add_player(form, "Ann");
    const QByteArray before = file_bytes(players);

    choose_entry(form, entry);
    form.panel().PlayerNameEdit->setText(typed);
    form.panel().AddDeletePlayerButton->click();
    if (typed.trimmed().isEmpty()) {
        // Nothing to delete is a name no player has.
        QCOMPARE(fixture.messages.messages,
                 QStringList(entry == 0 ? kEmptyName
                                        : QStringLiteral("Unable to delete player with name .\r\n"
                                                         " was not found.\r\nHint: please write "
                                                         "the name case-sensitive.")));
        QCOMPARE(file_bytes(players), before);
        QVERIFY(name_box_shown(form));
    } else if (entry == 0) {
        QCOMPARE(file_lines(players), QStringList({"1", "Ann"}));
        QVERIFY(QFile::exists(fixture.data_folder() + "Ann.txt"));
    } else {
        QCOMPARE(file_lines(players), QStringList({"0"}));
        QVERIFY(!QFile::exists(fixture.data_folder() + "Ann.txt"));
    }
}

void TestKeys::dWithAnyModifierTogglesTheDiagnosticLine_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+Shift") << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Meta") << Qt::KeyboardModifiers(Qt::MetaModifier);
}

// D shows and hides the diagnostic line whatever modifier keys are held; no other command of the
// game takes D with a modifier, so none is lost to it.
void TestKeys::dWithAnyModifierTogglesTheDiagnosticLine() {
    QFETCH(Qt::KeyboardModifiers, held);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    activate(form);
    for (const QAction* action : form.QWidget::actions())
        for (const QKeySequence& keys : action->shortcuts())
            QVERIFY2(keys[0].key() != Qt::Key_D || keys[0].keyboardModifiers() == Qt::NoModifier,
                     qPrintable(action->text()));
    QVERIFY(!form.panel().DebugLabel->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_D, held);
    QVERIFY(form.panel().DebugLabel->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_D, held);
    QVERIFY(!form.panel().DebugLabel->isVisible());
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestKeys::nameBoxKeysNeverReachTheBoard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const QList<std::pair<const char*, int>> keys = {{"Left", Qt::Key_Left},
                                                     {"Right", Qt::Key_Right},
                                                     {"Up", Qt::Key_Up},
                                                     {"Down", Qt::Key_Down},
                                                     {"Space", Qt::Key_Space},
                                                     {"Enter", Qt::Key_Return},
                                                     {"keypad Enter", Qt::Key_Enter},
                                                     {"Esc", Qt::Key_Escape},
                                                     {"H", Qt::Key_H},
                                                     {"R", Qt::Key_R},
                                                     {"F", Qt::Key_F},
                                                     {"[", Qt::Key_BracketLeft},
                                                     {"]", Qt::Key_BracketRight},
                                                     {"N", Qt::Key_N},
                                                     {"G", Qt::Key_G},
                                                     {"PageUp", Qt::Key_PageUp},
                                                     {"PageDown", Qt::Key_PageDown},
                                                     {"0", Qt::Key_0},
                                                     {"1", Qt::Key_1},
                                                     {"9", Qt::Key_9}};
    for (const auto& [name, key] : keys)
        QTest::newRow(name) << key << int(Qt::NoModifier);
    QTest::newRow("Shift+R") << int(Qt::Key_R) << int(Qt::ShiftModifier);
}

// While the name box is open with the keys, no key it is given moves, turns, picks up, puts
// back or selects a piece, nor moves the keyboard cursor: not even one the name box has no use
// for, and not Esc, which closes the box.
void TestKeys::nameBoxKeysNeverReachTheBoard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    activate(form);
    lay_piece(form, 1, 1, 0, false);
    type_keys(form, {Qt::Key_Right});  // the cursor shows, on piece 1
    type_keys(form, {Qt::Key_Return}); // the piece under it is held
    run_animations(form);
    const Lie lie = lie_of(form);
    const int held = form.board().held_piece();
    QVERIFY(held != 0);
    const Place cursor = form.board().cursor_place();
    const int selected = form.session().state().selected_piece;
    const int moves = form.session().tally().moves;

    form.actions().add_player->trigger();
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    run_animations(form);
    QCOMPARE(name_box_shown(form), key != Qt::Key_Escape);
    QCOMPARE(lie_of(form), lie);
    QCOMPARE(form.board().held_piece(), held);
    QCOMPARE(form.board().cursor_place(), cursor);
    QCOMPARE(form.session().state().selected_piece, selected);
    QCOMPARE(form.session().tally().moves, moves);
    QCOMPARE(form.session().mode(),
             key == Qt::Key_Escape ? GameMode::Playing : GameMode::TypingName);
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
