// Tests of play from the keyboard alone: the cursor, picking up and putting down, turning,
// mirroring, putting back, undo, what a screen reader hears, locks, and the Tab order.
#include <QAccessible>
#include <QTest>
#include <deque>
#include <functional>
#include <map>

#include "game_fixture.h"
#include "model/challenge.h"
#include "model/collisions.h"
#include "model/solution_catalog.h"
#include "storage/solution_record.h"
#include "ui/board_guides.h"
#include "ui/keyboard_cursor.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

const std::map<Heading, Qt::Key> kArrow{{Heading::Left, Qt::Key_Left},
                                        {Heading::Right, Qt::Key_Right},
                                        {Heading::Up, Qt::Key_Up},
                                        {Heading::Down, Qt::Key_Down}};

// Arrow keys along a shortest way to `target`; the first arrow only shows a hidden cursor.
void walk_to(PuzzleGameForm& form, Place target) {
    if (!form.board().cursor()->isVisible())
        key(form, Qt::Key_Up);
    // Breadth-first over the arrow steps, from the cursor's place.
    std::map<std::pair<bool, int>, std::pair<Place, Heading>> came_from;
    std::deque<Place> queue{form.board().cursor_place()};
    const auto id = [](Place p) { return std::make_pair(p.in_tray, p.number); };
    came_from[id(form.board().cursor_place())] = {form.board().cursor_place(), Heading::Up};
    while (!queue.empty()) {
        const Place at = queue.front();
        queue.pop_front();
        for (const auto& [heading, _] : kArrow) {
            const Place next = place_in_heading(at, heading);
            if (!came_from.count(id(next))) {
                came_from[id(next)] = {at, heading};
                queue.push_back(next);
            }
        }
    }
    std::vector<Heading> way;
    for (Place p = target; !(p == form.board().cursor_place());) {
        const auto& [from, heading] = came_from.at(id(p));
        way.insert(way.begin(), heading);
        p = from;
    }
    for (Heading h : way)
        key(form, kArrow.at(h));
    QCOMPARE(form.board().cursor_place(), target);
}

constexpr Place slot(int s) {
    return {false, s};
}
constexpr Place tray(int p) {
    return {true, p};
}

// Piece p carried from wherever it is to slot s with the keys.
void carry(PuzzleGameForm& form, int p, int s) {
    const int from = form.session().state().piece_slot_address[p];
    walk_to(form, from ? slot(from) : tray(p));
    key(form, Qt::Key_Return);
    QCOMPARE(form.board().held_piece(), p);
    walk_to(form, slot(s));
    key(form, Qt::Key_Return);
    QCOMPARE(form.board().held_piece(), 0);
}

QString name_of(QObject* object) {
    QCoreApplication::processEvents();
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT

  private slots:
    void wholeSolutionByKeysAlone();
    void turnKeys_data();
    void turnKeys();
    void occupiedSlotAndPuttingBack();
    void undoAfterKeyboardMoves();
    void screenReaderFollowsTheKeys();
    void keysDoNothingWhileLocked();
    void lettersGoIntoTheNameBox();
    void nameBoxKeepsTheKeysOverAClick();
    void givenPiecesStayPut();
    void slideshowKeysKeepTheirMeaning();
    void mousePressHidesTheCursor();
    void cursorGoesWithTheKeys();
    void tabGoesRoundTheControls();
};

// A solution from the catalog with mirrored pieces, laid with arrows, Enter, R, [ and F only:
// odd pieces are turned and mirrored while held, even ones after they lie in their slot.
void TestKeyboardPlay::wholeSolutionByKeysAlone() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const auto& all = solution_catalog().solutions;
    const auto chosen = std::find_if(all.begin(), all.end(), [](const SolutionState& s) {
        return std::count(s.flipped.begin() + 1, s.flipped.end(), true) >= 1;
    });
    QVERIFY(chosen != all.end());
    const SolutionState solution = *chosen;

    for (int p = 1; p <= kPieceCount; ++p) {
        const int sixths = ((solution.angle[p] % 360) + 360) % 360 / 60;
        if (p % 2) {
            walk_to(form, tray(p));
            key(form, Qt::Key_Return);
            for (int i = 0; i < sixths; ++i)
                key(form, Qt::Key_R); // clockwise: +60 on a piece not mirrored
            if (solution.flipped[p])
                key(form, Qt::Key_F);
            walk_to(form, slot(solution.slot[p]));
            key(form, Qt::Key_Return);
        } else {
            carry(form, p, solution.slot[p]);
            if (solution.flipped[p])
                key(form, Qt::Key_F);
            // Counter-clockwise on screen: on a mirrored piece that adds 60 to its angle.
            const int presses = solution.flipped[p] ? sixths : (6 - sixths) % 6;
            for (int i = 0; i < presses; ++i)
                key(form, Qt::Key_BracketLeft);
        }
        QCOMPARE(form.session().state().piece_slot_address[p], solution.slot[p]);
        QCOMPARE(((form.session().state().piece_angle[p] % 360) + 360) % 360, sixths * 60);
        QCOMPARE(form.session().state().piece_is_flipped[p], solution.flipped[p]);
        QCOMPARE(form.board().piece(p)->pos(), slot_at(solution.slot[p]));
    }
    QCOMPARE(banner_text(form), kCongratulation);
    QVERIFY(banner_shown(form));
    QCOMPARE(fixture.messages.messages, QStringList({"Solution saved."}));
    const QStringList saved = file_lines(fixture.data_folder() + "Player.txt");
    QCOMPARE(saved.size(), 1);
    QVERIFY(canonical_key(solution_from_fields(record_fields(saved[0]))) ==
            canonical_key(solution));
}

void TestKeyboardPlay::turnKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("angle");
    QTest::newRow("R") << int(Qt::Key_R) << int(Qt::NoModifier) << false << 60;
    QTest::newRow("Shift+R") << int(Qt::Key_R) << int(Qt::ShiftModifier) << false << 300;
    QTest::newRow("]") << int(Qt::Key_BracketRight) << int(Qt::NoModifier) << false << 60;
    QTest::newRow("[") << int(Qt::Key_BracketLeft) << int(Qt::NoModifier) << false << 300;
    // A mirrored piece shows its angle the other way round: R still turns it clockwise.
    QTest::newRow("R, mirrored") << int(Qt::Key_R) << int(Qt::NoModifier) << true << 300;
    QTest::newRow("[, mirrored") << int(Qt::Key_BracketLeft) << int(Qt::NoModifier) << true << 60;
}

// The piece under the cursor turns with the turn animation and is checked on the board.
void TestKeyboardPlay::turnKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, mirrored);
    QFETCH(int, angle);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    carry(form, 1, 1);
    carry(form, 12, 6); // piece 12's spike at the top of slot 6 meets piece 1's: a collision
    QVERIFY(form.board().rings().front()->isVisible());
    if (mirrored)
        ::key(form, Qt::Key_F);
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    QVERIFY(form.board().turning());
    run_animations(form);
    QCOMPARE(form.session().state().piece_angle[12], angle);
    QCOMPARE(form.session().state().selected_piece, 12);
    QCOMPARE(form.board().rings().front()->isVisible(),
             !all_collisions(form.session().state()).empty());
}

// Enter on an occupied slot does what a drop there does: the occupant goes to the tray. Esc puts
// a held piece back where it came from, turned as it was turned while held.
void TestKeyboardPlay::occupiedSlotAndPuttingBack() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    carry(form, 3, 5);
    carry(form, 4, 5);
    QCOMPARE(form.session().state().slot_content[5], 4);
    QCOMPARE(form.session().state().piece_slot_address[3], 0);
    QCOMPARE(form.board().piece(3)->pos(), tray_at(3));

    // Held, carried over slot 1 and turned, then Esc: back in slot 5, turned.
    walk_to(form, slot(5));
    key(form, Qt::Key_Return);
    QVERIFY(form.board().cursor()->holding());
    walk_to(form, slot(1));
    QCOMPARE(form.board().piece(4)->pos(), slot_at(1) + ui::KeyboardCursor::kLift);
    key(form, Qt::Key_R);
    QCOMPARE(form.board().piece(4)->pos(), slot_at(1) + ui::KeyboardCursor::kLift); // still held
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QVERIFY(form.board().gliding()); // it glides back
    run_animations(form);
    QCOMPARE(form.board().held_piece(), 0);
    QVERIFY(!form.board().cursor()->holding());
    QCOMPARE(form.session().state().slot_content[5], 4);
    QCOMPARE(form.session().state().slot_content[1], 0);
    QCOMPARE(form.session().state().piece_angle[4], 60);
    QCOMPARE(form.board().piece(4)->pos(), slot_at(5));

    // From the tray, and put down on a tray place: back to its own place in the tray.
    walk_to(form, tray(7));
    key(form, Qt::Key_Return);
    walk_to(form, slot(2));
    key(form, Qt::Key_Escape);
    QCOMPARE(form.board().piece(7)->pos(), tray_at(7));
    walk_to(form, tray(7));
    key(form, Qt::Key_Return);
    walk_to(form, tray(1));
    QCOMPARE(form.board().piece(7)->pos(), tray_at(1) + ui::KeyboardCursor::kLift);
    key(form, Qt::Key_Return);
    QCOMPARE(form.board().held_piece(), 0);
    QCOMPARE(form.board().piece(7)->pos(), tray_at(7));
    QCOMPARE(form.session().state().piece_position[7], tray_position(7));
    // A key while a piece still glides lets it land first, with its board check.
    walk_to(form, tray(8));
    key(form, Qt::Key_Return);
    walk_to(form, slot(12));
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QVERIFY(form.board().gliding());
    QTest::keyClick(form.windowHandle(), Qt::Key_R);
    QVERIFY(!form.board().gliding());
    QCOMPARE(form.board().piece(8)->pos(), slot_at(12));
    QCOMPARE(form.session().state().piece_angle[8], 60);
    run_animations(form);
    // Enter on an empty place picks up nothing.
    walk_to(form, slot(13));
    key(form, Qt::Key_Return);
    QCOMPARE(form.board().held_piece(), 0);
}

// Every keyboard move is one undo step, a turn made while the piece was held included.
void TestKeyboardPlay::undoAfterKeyboardMoves() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const Lie start = lie_of(form);
    carry(form, 3, 5);
    const Lie one = lie_of(form);
    carry(form, 4, 5); // 3 back to the tray
    const Lie two = lie_of(form);
    walk_to(form, slot(5));
    key(form, Qt::Key_Return);
    key(form, Qt::Key_R);
    walk_to(form, slot(9));
    key(form, Qt::Key_Return);
    const Lie three = lie_of(form);
    key(form, Qt::Key_F);

    const auto undo = [&] { key(form, Qt::Key_Z, Qt::ControlModifier); };
    undo();
    QCOMPARE(lie_of(form), three);
    undo(); // the move into slot 9: back in slot 5, still turned
    QCOMPARE(form.session().state().slot_content[5], 4);
    QCOMPARE(form.session().state().piece_angle[4], 60);
    QCOMPARE(form.board().piece(4)->pos(), slot_at(5));
    undo();
    QCOMPARE(lie_of(form), two);
    undo();
    QCOMPARE(lie_of(form), one);
    undo();
    QCOMPARE(lie_of(form), start);
    QVERIFY(!form.history().can_undo());
}

void TestKeyboardPlay::screenReaderFollowsTheKeys() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QObject* piece = form.board().piece(3);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, in the tray"));
    walk_to(form, tray(3));
    QCOMPARE(name_of(form.board().cursor()),
             QStringLiteral("Keyboard cursor, tray place 3, piece 3"));
    key(form, Qt::Key_Return);
    QCOMPARE(name_of(form.board().cursor()),
             QStringLiteral("Keyboard cursor, tray place 3, holding piece 3"));
    walk_to(form, slot(5));
    key(form, Qt::Key_Return);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5"));
    key(form, Qt::Key_R);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5, turned 60 degrees"));
    key(form, Qt::Key_F);
    QCOMPARE(name_of(piece), QStringLiteral("Piece 3, slot 5, turned 60 degrees, mirrored"));
    QCOMPARE(name_of(form.panel().BoardStatus), QStringLiteral("1 of 13 slots filled"));
}

// While the selector waits for a name, a mouse press is held, or the title of a slideshow shows,
// no key changes the board or shows the cursor.
void TestKeyboardPlay::keysDoNothingWhileLocked() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(form.roster().files().solutions, known_record().toUtf8() + "\r\n");
    carry(form, 3, 5);
    const Lie before = lie_of(form);
    const Place at = form.board().cursor_place();
    const auto try_every_key = [&](const std::function<void()>& after_keys = {}) {
        for (int k : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_R, Qt::Key_BracketLeft,
                      Qt::Key_F, Qt::Key_Return, Qt::Key_Escape})
            key(form, k);
        if (after_keys)
            after_keys();
        QCOMPARE(lie_of(form), before);
        QCOMPARE(form.board().cursor_place(), at);
        QCOMPARE(form.board().held_piece(), 0);
    };

    choose_entry(form, ui::PlayerSelector::kAddPlayerEntry);
    // The letters make a name and Return adds that player, who has a board of their own: the
    // board left comes back with its player.
    try_every_key([&] { choose_entry(form, ui::PlayerSelector::kDefaultPlayerEntry); });

    press_piece(form, 6, QPoint(100, 100));
    form.board().cursor()->show(); // the press hid it; the keys must not act even so
    try_every_key();
    release_piece(form, 6);
    run_animations(form);

    form.slideshow().set_title_pause(60000);
    form.panel().ShowSavedSolutionsButton->click();
    const Lie title = lie_of(form);
    for (int k : {Qt::Key_Right, Qt::Key_Return, Qt::Key_R, Qt::Key_F})
        key(form, k);
    QCOMPARE(lie_of(form), title);
    QCOMPARE(form.board().cursor_place(), at);
    form.panel().ShowSavedSolutionsButton->click(); // ends it
}

// R, F and [ are letters of a name while the name box has the focus.
void TestKeyboardPlay::lettersGoIntoTheNameBox() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    carry(form, 3, 5);
    const Lie before = lie_of(form);
    choose_entry(form, ui::PlayerSelector::kAddPlayerEntry);
    for (int k : {Qt::Key_F, Qt::Key_R, Qt::Key_BracketLeft, Qt::Key_Left, Qt::Key_Up})
        key(form, k);
    QCOMPARE(typed_name(form), QStringLiteral("fr["));
    QCOMPARE(lie_of(form), before);
    QCOMPARE(form.board().cursor_place(), slot(5));
    // Enter adds the player typed, and goes no further: the piece under the cursor stays.
    form.panel().PlayerNameEdit->setText(QStringLiteral("Ann"));
    key(form, Qt::Key_Return);
    QCOMPARE(form.roster().selected_name(), QStringLiteral("Ann"));
    QCOMPARE(form.board().held_piece(), 0);
    QCOMPARE(form.session().state().piece_slot_address, PerPiece<int>{}); // Ann's own board
    choose_entry(form, ui::PlayerSelector::kDefaultPlayerEntry);
    QCOMPARE(lie_of(form), before);
}

// A click on the board while a name is typed leaves the keys with the name box: Esc still closes
// it, and the board is the player's again.
void TestKeyboardPlay::nameBoxKeepsTheKeysOverAClick() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    activate(form);
    choose_entry(form, ui::PlayerSelector::kAddPlayerEntry);
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());
    press_window(form, centre_of(7)); // an empty slot
    release_window(form, centre_of(7));
    QVERIFY(form.panel().PlayerNameEdit->hasFocus());
    key(form, Qt::Key_Escape);
    QCOMPARE(form.session().mode(), GameMode::Playing);
    QVERIFY(!name_box_shown(form));
}

// A challenge's given pieces cannot be picked up, turned or mirrored by keys, and a held piece
// is not put down on one.
void TestKeyboardPlay::givenPiecesStayPut() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const ChallengeSeries& series = challenge_series();
    const int number = series.first_of_level(kChallengeLevelCount);
    const Challenge c = series.challenge(number);
    form.start_challenge(number);
    int given = 1;
    while (!c.is_given(given))
        ++given;
    int free_piece = 1;
    while (c.is_given(free_piece))
        ++free_piece;
    const Lie before = lie_of(form);
    walk_to(form, slot(c.givens.slot[given]));
    for (int k : {Qt::Key_Return, Qt::Key_R, Qt::Key_BracketLeft, Qt::Key_F})
        key(form, k);
    QCOMPARE(form.board().held_piece(), 0);
    QCOMPARE(lie_of(form), before);

    walk_to(form, tray(free_piece));
    key(form, Qt::Key_Return);
    walk_to(form, slot(c.givens.slot[given]));
    key(form, Qt::Key_Return);
    QCOMPARE(form.board().held_piece(), free_piece); // refused: still held
    QCOMPARE(form.session().state().slot_content[c.givens.slot[given]], given);
    key(form, Qt::Key_Escape);
    QCOMPARE(lie_of(form), before);
}

// In a slideshow the arrows, Esc and Space step, pause and resume it; no piece moves by key.
void TestKeyboardPlay::slideshowKeysKeepTheirMeaning() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    write_file(form.roster().files().solutions,
               (known_record() + "\r\n" + known_record("2026-01-01   08:00") + "\r\n").toUtf8());
    walk_to(form, slot(1));
    form.panel().ShowSavedSolutionsButton->click();
    form.slideshow().step(+1);
    QVERIFY(banner_text(form).startsWith("1 from 2"));
    QVERIFY(!form.board().cursor()->isVisible());
    const Lie shown = lie_of(form);
    key(form, Qt::Key_Right);
    QVERIFY(banner_text(form).startsWith("2 from 2"));
    key(form, Qt::Key_Left);
    QVERIFY(banner_text(form).startsWith("1 from 2"));
    QCOMPARE(form.board().cursor_place(), slot(1));
    key(form, Qt::Key_Escape);
    QVERIFY(!form.slideshow().ticking());
    key(form, Qt::Key_Space);
    QVERIFY(form.slideshow().ticking());
    for (int k : {Qt::Key_Return, Qt::Key_R, Qt::Key_F, Qt::Key_BracketRight})
        key(form, k);
    QCOMPARE(lie_of(form), shown);
    QCOMPARE(form.board().held_piece(), 0);
    QVERIFY(!form.board().cursor()->isVisible());
}

// A mouse press on the board hides the cursor and puts a held piece back; a press on the held
// piece itself ends there.
void TestKeyboardPlay::mousePressHidesTheCursor() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    walk_to(form, tray(2));
    key(form, Qt::Key_Return);
    walk_to(form, slot(3));
    press_piece(form, 2, QPoint(100, 100));
    release_piece(form, 2);
    run_animations(form);
    QVERIFY(!form.board().cursor()->isVisible());
    QCOMPARE(form.board().held_piece(), 0);
    QCOMPARE(form.board().piece(2)->pos(), tray_at(2));
    QCOMPARE(form.session().state().piece_slot_address[2], 0);
    QVERIFY(!form.history().can_undo());

    key(form, Qt::Key_Right); // shows it again, on the selected piece
    QVERIFY(form.board().cursor()->isVisible());
    QCOMPARE(form.board().cursor_place(), tray(2));
}

// The keys gone elsewhere (a button, a message), the cursor is hidden rather than left dimmed over
// what shows there; a held piece keeps it, dimmed. An arrow on the board shows it again.
void TestKeyboardPlay::cursorGoesWithTheKeys() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    walk_to(form, slot(2));
    QVERIFY(form.board().cursor()->isVisible());
    form.panel().HintButton->setFocus(Qt::TabFocusReason);
    QVERIFY(!form.board().cursor()->isVisible());

    form.board().ground()->parentWidget()->setFocus(Qt::MouseFocusReason); // back to the board
    walk_to(form, tray(2));
    key(form, Qt::Key_Return);
    form.panel().HintButton->setFocus(Qt::TabFocusReason);
    QVERIFY(form.board().cursor()->isVisible());
    QCOMPARE(form.board().held_piece(), 2);
}

// Tab goes from the board through the buttons in reading order, then the selector, and back to
// the board, which shows the cursor when Tab reaches it; a focused button shows a frame.
void TestKeyboardPlay::tabGoesRoundTheControls() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    carry(form, 3, 5); // Undo has something to do
    form.board().cursor()->hide();
    QCOMPARE(form.focusWidget(), form.centralWidget());
    const QImage unfocused = form.panel().FlipButton->grab().toImage();

    const QList<QWidget*> expected{
        form.panel().ChallengesButton,     form.panel().FlipButton,
        form.panel().NewGameButton,        form.panel().ShowSavedSolutionsButton,
        form.panel().HelpButton,           form.panel().UndoButton,
        form.panel().CollectionButton,     form.panel().HintButton,
        form.panel().PlayerSelectComboBox, form.centralWidget()};
    QList<QWidget*> visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
        if (visited.back() == form.panel().FlipButton)
            QVERIFY(form.panel().FlipButton->grab().toImage() != unfocused);
    }
    QCOMPARE(visited, expected);
    QVERIFY(form.board().cursor()->isVisible());

    // Enter presses a focused button; arrows there leave the cursor alone.
    const Place at = form.board().cursor_place();
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.panel().PlayerSelectComboBox);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.panel().FlipButton);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QVERIFY(form.session().state().piece_is_flipped[3]); // Flip acted on the selected piece
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    QCOMPARE(form.board().cursor_place(), at);
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboard_play.moc"
