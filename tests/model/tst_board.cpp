// Tests of the shared board state operations and of the board check with its duplicate guard.
#include <QTest>

#include "model/board_check.h"
#include "model/board_state.h"
#include "model/record_loader.h"

using namespace plumbrix;

namespace {

// A real solution, in canonical form: piece 8 is the only mirrored piece.
SolutionState known_solution() {
    // Entry p - 1 belongs to piece p, so piece 3 lies in slot 1 at 0 degrees and piece 8 in slot 9
    // at 60. The slots are a permutation of 1 to 13, which leaves none empty, and piece 12's slot
    // 7 comes before piece 13's slot 8, as canonical form wants for the two identical pieces.
    const int slot_of[13] = {10, 13, 1, 12, 3, 4, 2, 9, 11, 5, 6, 7, 8};
    const int angles[13] = {0, 120, 0, 120, 180, 240, 0, 60, 180, 0, 120, 300, 0};
    SolutionState sol;
    for (int p = 1; p <= kPieceCount; ++p) {
        sol.slot[p] = slot_of[p - 1];
        sol.angle[p] = angles[p - 1];
    }
    sol.flipped[8] = true;
    return sol;
}

// A state with something in every field, so that operations show what they leave alone.
BoardState busy_state() {
    BoardState state;
    // This has to come first: the loop below looks up each slot's piece in slot_content and so
    // needs a solution that fills the whole board.
    place_solution(state, known_solution());
    // These rows are filler, not the spikes as the pieces lie: piece 8 is mirrored at 60 in slot
    // 9, yet its row is taken at 0 and not mirrored. The tests compare them only with themselves
    // or with empty rows.
    for (int s = 1; s <= kSlotCount; ++s)
        state.slot_spikes[s] = oriented_spikes(state.slot_content[s], 0, false);
    state.slot_spike_sum = state.slot_spikes;
    // Piece 3 is not mirrored in the solution, so the flag makes it a second mirrored piece beside
    // 8. It lies in slot 1, which keeps the selected piece and the selected slot below in
    // agreement.
    state.piece_is_flipped[3] = true;
    state.selected_piece = 3;
    state.selected_slot = 1;
    return state;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. Each test builds its own state, so their order does
// not matter.
class TestBoard : public QObject {
    Q_OBJECT

  private slots:
    void resetGameSendsEverythingToTheTray();
    void clearBoardKeepsFlipsAndAddresses();
    void returnPieceToTray();
    void removePieceFromSlot();
    void duplicateGuard_data();
    void duplicateGuard();
    void checkWithSlotZeroChangesNothing();
    void knownSolutionIsSolved();
    void fullBoardWithCollisionIsNotSolved();
    void incompleteBoard();
    void collisionTextNamesTheSpikesThatMeet_data();
    void collisionTextNamesTheSpikesThatMeet();
};

void TestBoard::resetGameSendsEverythingToTheTray() {
    BoardState state = busy_state();
    reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        QCOMPARE(state.piece_slot_address[p], 0);
        QCOMPARE(state.piece_angle[p], 0);
        QCOMPARE(state.piece_is_flipped[p], false);
        QCOMPARE(state.piece_position[p], tray_position(p));
    }
    for (int s = 1; s <= kSlotCount; ++s) {
        QCOMPARE(state.slot_content[s], 0);
        QCOMPARE(state.slot_spikes[s], SpikeRow{});
        QCOMPARE(state.slot_spike_sum[s], SpikeRow{});
    }
}

// Clearing works on the slot side and the angles but not on the addresses: afterwards piece 3
// still names slot 1 although slot_content[1] is 0. Code that runs after clear_board cannot rely
// on the two arrays matching.
void TestBoard::clearBoardKeepsFlipsAndAddresses() {
    const BoardState before = busy_state();
    BoardState state = before;
    clear_board(state);
    QCOMPARE(state.piece_is_flipped, before.piece_is_flipped);
    QCOMPARE(state.piece_slot_address, before.piece_slot_address);
    QCOMPARE(state.piece_position, before.piece_position);
    QCOMPARE(state.selected_piece, 3);
    QCOMPARE(state.selected_slot, 1);
    QCOMPARE(state.slot_content, PerSlot<int>{});
    QCOMPARE(state.piece_angle, PerPiece<int>{});
    QCOMPARE(state.slot_spikes, PerSlot<SpikeRow>{});
    QCOMPARE(state.slot_spike_sum, PerSlot<SpikeRow>{});
}

void TestBoard::returnPieceToTray() {
    const BoardState before = busy_state();
    BoardState state = before;
    // Piece numbers run from 1 to 13, so 0, 14 and -1 lie just outside both ends or mean no piece;
    // the call must ignore them rather than index the arrays with them.
    return_piece_to_tray(state, 0);
    return_piece_to_tray(state, 14);
    return_piece_to_tray(state, -1);
    QCOMPARE(state.piece_slot_address, before.piece_slot_address);
    QCOMPARE(state.piece_position, before.piece_position);
    QCOMPARE(state.piece_is_flipped, before.piece_is_flipped);

    return_piece_to_tray(state, 8); // lies in slot 9, mirrored, at 60
    QCOMPARE(state.piece_slot_address[8], 0);
    QCOMPARE(state.piece_is_flipped[8], false);
    // The mirror flag is dropped on the way to the tray but the angle is kept, unlike reset_game,
    // which sets both back.
    QCOMPARE(state.piece_angle[8], 60);
    QCOMPARE(state.piece_position[8], tray_position(8));
    QCOMPARE(state.slot_content[9], 8); // the caller writes the slot's new content
}

void TestBoard::removePieceFromSlot() {
    const BoardState before = busy_state(); // piece 3 selected, lying in slot 1
    BoardState state = before;
    // Slot 0 names no slot: piece 3 still loses its address and the selected slot is reset, but
    // slot_content[1] goes on holding 3.
    remove_piece_from_slot(state, 0);
    QCOMPARE(state.piece_slot_address[3], 0);
    QCOMPARE(state.selected_slot, 0);
    QCOMPARE(state.slot_content, before.slot_content);
    QCOMPARE(state.slot_spikes, before.slot_spikes);

    // The first call has already changed the address and the selection, so the second case starts
    // again from the saved state.
    state = before;
    remove_piece_from_slot(state, 1);
    QCOMPARE(state.piece_slot_address[3], 0);
    QCOMPARE(state.slot_content[1], 0);
    QCOMPARE(state.slot_spikes[1], SpikeRow{});
    QCOMPARE(state.slot_spikes[2], before.slot_spikes[2]);
    QCOMPARE(state.selected_slot, 0);
}

void TestBoard::duplicateGuard_data() {
    QTest::addColumn<QList<int>>("slot_content");       // pairs: slot, piece
    QTest::addColumn<QList<int>>("piece_slot_address"); // pairs: piece, slot
    QTest::addColumn<QString>("text");
    QTest::newRow("one piece in two slots")
        << QList<int>{2, 8, 6, 8} << QList<int>{}
        << "Error: slot_content duplicates for slots: 2, 6, slot_content = 8";
    QTest::newRow("two pieces claim one slot")
        << QList<int>{} << QList<int>{4, 7, 9, 7}
        << "Error: piece_slot_address duplicates for pieces: 4, 9, piece_slot_address = 7";
    // Slots 5 and 9 share piece 2, and pieces 1 and 3 share slot 4. The address pair starts at
    // index 1 and the slot pair at 5, so the address pair is reported.
    QTest::newRow("lower first index wins over the kind of duplicate")
        << QList<int>{5, 2, 9, 2} << QList<int>{1, 4, 3, 4}
        << "Error: piece_slot_address duplicates for pieces: 1, 3, piece_slot_address = 4";
    // Both pairs start at index 1, so the tie is settled by the kind of duplicate, and the slot
    // pair is named.
    QTest::newRow("slot duplicate first at equal index")
        << QList<int>{1, 6, 11, 6} << QList<int>{1, 3, 12, 3}
        << "Error: slot_content duplicates for slots: 1, 11, slot_content = 6";
}

void TestBoard::duplicateGuard() {
    QFETCH(QList<int>, slot_content);
    QFETCH(QList<int>, piece_slot_address);
    QFETCH(QString, text);
    BoardState state;
    // The list is flat, two numbers per entry, and an empty list leaves the array at its defaults.
    // The guard must not take those repeated defaults for duplicates.
    for (qsizetype i = 0; i + 1 < slot_content.size(); i += 2)
        state.slot_content[slot_content[i]] = slot_content[i + 1];
    for (qsizetype i = 0; i + 1 < piece_slot_address.size(); i += 2)
        state.piece_slot_address[piece_slot_address[i]] = piece_slot_address[i + 1];
    state.piece_angle[1] = 60;
    const CheckResult r = check_board(state, 1, 5);
    QCOMPARE(r.outcome, CheckOutcome::Duplicate);
    QCOMPARE(QString::fromStdString(r.debug_text), text);
    QCOMPARE(state.slot_spikes[5], SpikeRow{}); // stopped before any spike was computed
}

// Slot 6 holds piece 11, so the copy puts 11 into slot 2 as well. A guard that ran would answer
// Duplicate; Skipped with an empty text shows that slot 0 is tested before it.
void TestBoard::checkWithSlotZeroChangesNothing() {
    BoardState state = busy_state();
    state.slot_content[2] = state.slot_content[6]; // even a duplicate is not looked at
    const BoardState before = state;
    const CheckResult r = check_board(state, 5, 0);
    QCOMPARE(r.outcome, CheckOutcome::Skipped);
    QVERIFY(r.debug_text.empty());
    QCOMPARE(state.slot_spikes, before.slot_spikes);
    QCOMPARE(state.slot_spike_sum, before.slot_spike_sum);
}

void TestBoard::knownSolutionIsSolved() {
    BoardState state;
    place_solution(state, known_solution());
    QCOMPARE(check_placed_solution(state).outcome, CheckOutcome::Solved);
    // A solved board puts at most one spike on each point: no two corners of a contact both
    // carry one, and the run's sums never exceed 1.
    for (const SpikeContact& c : spike_contacts()) {
        // The bound is at most 1 and not exactly 1 because a contact covers two slots only: where
        // three slots share a point, both corners of a contact can be bare while the third slot
        // carries the spike.
        QVERIFY2(state.slot_spikes[c.slot_1][c.spike_1] + state.slot_spikes[c.slot_2][c.spike_2] <=
                     1,
                 qPrintable(QStringLiteral("slot %1 spike %2 meets slot %3 spike %4")
                                .arg(c.slot_1)
                                .arg(c.spike_1)
                                .arg(c.slot_2)
                                .arg(c.spike_2)));
        QVERIFY(state.slot_spike_sum[c.slot_1][c.spike_1] <= 1);
    }
}

// Unmirroring piece 8 keeps its number of spikes but moves some to corners that were bare. In a
// solution another slot already fills the point of such a corner, so the moved spike must collide,
// and with no empty slot the outcome cannot be Incomplete.
void TestBoard::fullBoardWithCollisionIsNotSolved() {
    SolutionState sol = known_solution();
    sol.flipped[8] = false; // piece 8 has no mirror symmetry
    BoardState state;
    place_solution(state, sol);
    const CheckResult r = check_placed_solution(state);
    QCOMPARE(r.outcome, CheckOutcome::Collision);
    QVERIFY(QString::fromStdString(r.debug_text).startsWith("collision at slot "));
}

// Taking piece 4 out empties slot 12. Removing a piece cannot create a collision, so the check
// must report the gap and still give the text for a board without collisions.
void TestBoard::incompleteBoard() {
    SolutionState sol = known_solution();
    sol.slot[4] = 0;
    BoardState state;
    place_solution(state, sol);
    const CheckResult r = check_placed_solution(state);
    QCOMPARE(r.outcome, CheckOutcome::Incomplete);
    QCOMPARE(r.debug_text, std::string(kNoCollisionsText));
    QCOMPARE(state.piece_position[4], tray_position(4));
}

// At a point of three slots whose first slot is empty, the contacts add the other two into the
// empty slot's sum; the text must still name the two slots whose spikes meet there.
void TestBoard::collisionTextNamesTheSpikesThatMeet_data() {
    QTest::addColumn<QList<int>>("pieces"); // piece, slot, angle; the others in the tray
    QTest::addColumn<QString>("text");
    QTest::newRow("slot 1 empty, slots 2 and 6 meet")
        << QList<int>{2, 2, 0, 1, 6, 0, 12, 7, 0}
        << QStringLiteral("collision at slot 2 spike 5(111011) and slot 6 spike 1(111111)");
    // The digits in brackets are the slot's row from spike 1 to spike 6: piece 12 at 300 shows
    // 000001, its one spike at corner 6, which is the spike the text names.
    QTest::newRow("slot 8 empty, slots 12 and 13 meet")
        << QList<int>{1, 12, 0, 12, 13, 300}
        << QStringLiteral("collision at slot 12 spike 2(111111) and slot 13 spike 6(000001)");
    QTest::newRow("both slots of the contact hold a spike")
        << QList<int>{2, 1, 0, 1, 2, 0}
        << QStringLiteral("collision at slot 1 spike 2(111011) and slot 2 spike 6(111111)");
}

void TestBoard::collisionTextNamesTheSpikesThatMeet() {
    QFETCH(QList<int>, pieces);
    QFETCH(QString, text);
    SolutionState sol;
    // Three numbers make one piece: {1, 12, 0} puts piece 1 into slot 12 at angle 0. Pieces that
    // are not listed keep the default slot and stay off the board.
    for (qsizetype i = 0; i + 2 < pieces.size(); i += 3) {
        sol.slot[pieces[i]] = pieces[i + 1];
        sol.angle[pieces[i]] = pieces[i + 2];
    }
    BoardState state;
    place_solution(state, sol);
    const CheckResult r = check_placed_solution(state);
    QCOMPARE(r.outcome, CheckOutcome::Collision);
    QCOMPARE(QString::fromStdString(r.debug_text), text);
}

// The model needs no application object, so this main creates none. The .moc include after it
// supplies the meta-object code that Q_OBJECT requires for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
