// Tests of moves as values, the undo/redo history and the list of every collision point.
#include <QTest>

#include <random>

#include "model/board_check.h"
#include "model/collisions.h"
#include "model/move_history.h"
#include "model/spikes.h"

using namespace plumbrix;

namespace {

BoardState fresh_board() {
    BoardState state;
    reset_game(state);
    return state;
}

// Any move, including ones that displace, re-place a piece in its own slot, turn pieces in the
// tray, use angles outside 0..300 and drop pieces anywhere.
Move random_move(std::mt19937& rng) {
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng); };
    const int p = pick(1, kPieceCount);
    Move m;
    switch (pick(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
        m = pick(0, 1) ? Move::place(p, pick(1, kSlotCount))
                       : Move::place_turned(p, pick(1, kSlotCount), 60 * pick(0, 5), pick(0, 1));
        break;
    case 4:
        m = Move::loose(p, {pick(0, 1240), pick(0, 660)});
        break;
    case 5:
        m = Move::to_tray(p);
        break;
    case 6:
    case 7:
        m = Move::settle(p, 60 * pick(-5, 6));
        break;
    case 8:
        m = Move::mirror(p);
        break;
    default:
        m = pick(0, 3) == 0 ? Move::new_game() : Move::mirror(p);
    }
    return m;
}

// What every move keeps: slots and pieces name each other, pieces in slots stand at the slot and
// every slot's spikes are those of its piece as it lies.
void verify_consistent(const BoardState& state) {
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (p == 0) {
            QCOMPARE(state.slot_spikes[s], SpikeRow{});
            continue;
        }
        QCOMPARE(state.piece_slot_address[p], s);
        QCOMPARE(state.piece_position[p], slot_position(s));
        QCOMPARE(state.slot_spikes[s],
                 oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]));
    }
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = state.piece_slot_address[p];
        QVERIFY(s == 0 || state.slot_content[s] == p);
    }
}

} // namespace

class TestMoves : public QObject {
    Q_OBJECT

  private slots:
    // Many random moves, each checked for consistency, then all reverted in reverse order: every
    // layout on the way back equals the one recorded before that move.
    void applyRevertRoundTrips() {
        for (unsigned seed : {1u, 2u, 3u, 42u, 5280u}) {
            std::mt19937 rng(seed);
            BoardState state = fresh_board();
            std::vector<AppliedMove> applied;
            std::vector<BoardLayout> layouts;
            for (int i = 0; i < 400; ++i) {
                layouts.push_back(layout_of(state));
                applied.push_back(apply(state, random_move(rng)));
                verify_consistent(state);
                QCOMPARE(applied.back().after, layout_of(state));
            }
            while (!applied.empty()) {
                const std::vector<PieceChange> changes = revert(state, applied.back());
                QCOMPARE(layout_of(state), layouts.back());
                for (const PieceChange& c : changes)
                    QCOMPARE(c.after.position, state.piece_position[c.piece]);
                applied.pop_back();
                layouts.pop_back();
            }
            QCOMPARE(layout_of(state), layout_of(fresh_board()));
        }
    }

    // A dragged piece has left its place before its drop becomes a move: undo returns it to
    // where it lay at the press, and says so in the changes.
    void undoOfDragReturnsToPressPlace() {
        BoardState state = fresh_board();
        MoveHistory history;
        history.play(state, Move::place(5, 3));
        state.piece_position[5] = {700, 400}; // dragged from slot 3 towards slot 8
        const StepResult drop = history.play(state, Move::place(5, 8).lifted(slot_position(3)));
        QCOMPARE(state.piece_position[5], slot_position(8));
        QCOMPARE(drop.changes.size(), size_t(1));
        QCOMPARE(drop.changes[0].before.position, slot_position(3));
        const StepResult back = history.undo(state);
        QCOMPARE(state.piece_slot_address[5], 3);
        QCOMPARE(state.piece_position[5], slot_position(3));
        QCOMPARE(back.changes.size(), size_t(1));
        QCOMPARE(back.changes[0].after.position, slot_position(3));
        QCOMPARE(back.check_slot, 3);
        // Dropped back where it lay, a piece makes no step to undo.
        state.piece_position[5] = {400, 80};
        history.play(state, Move::place(5, 3).lifted(slot_position(3)));
        QVERIFY(history.can_undo());
        history.undo(state);
        QVERIFY(!history.can_undo());
    }

    // A board changed without a move (a saved record laid out) is one step: undo restores the
    // board before it, redo the board after it, and a change of nothing is no step.
    void recordedChangeIsOneStep() {
        BoardState state = fresh_board();
        MoveHistory history;
        history.play(state, Move::place(5, 3));
        const BoardLayout before = layout_of(state);
        BoardState other = fresh_board();
        for (int p = 1; p <= kPieceCount; ++p)
            apply(other, Move::place_turned(p, p, 60 * (p % 6), p == 8));
        const BoardLayout after = layout_of(other);
        restore_layout(state, after);
        history.record(before, after);
        history.record(after, after);
        history.undo(state);
        QCOMPARE(layout_of(state), before);
        QVERIFY(history.can_undo()); // the drop before it
        history.redo(state);
        QCOMPARE(layout_of(state), after);
        QVERIFY(!history.can_redo());
    }

    // One game through drops, a displacement, a turn, a mirror and New game; undone to the
    // start step by step, then redone to the end.
    void undoRedoThroughAGame() {
        BoardState state = fresh_board();
        MoveHistory history;
        QVERIFY(!history.can_undo() && !history.can_redo());
        const std::vector<Move> moves = {Move::place(5, 3).lifted(tray_position(5)),
                                         Move::place(7, 3).lifted(tray_position(7)),
                                         Move::settle(7, 120),
                                         Move::mirror(7),
                                         Move::place(2, 6),
                                         Move::new_game()};
        std::vector<BoardLayout> layouts{layout_of(state)};
        for (const Move& m : moves) {
            QVERIFY(history.play(state, m).done);
            layouts.push_back(layout_of(state));
        }
        // The displacement sent 5 to its tray, and undoing it brings 5 back into slot 3.
        QCOMPARE(layouts[2].piece_position[5], tray_position(5));
        QCOMPARE(layouts[2].slot_content[3], 7);

        for (size_t i = moves.size(); i > 0; --i) {
            QVERIFY(history.can_undo());
            const StepResult r = history.undo(state);
            QVERIFY(r.done);
            QCOMPARE(layout_of(state), layouts[i - 1]);
            QCOMPARE(r.changes, changed_pieces(layouts[i], layouts[i - 1]));
        }
        QVERIFY(!history.undo(state).done);
        for (size_t i = 1; i <= moves.size(); ++i) {
            QVERIFY(history.redo(state).done);
            QCOMPARE(layout_of(state), layouts[i]);
        }
        QVERIFY(!history.redo(state).done);

        // Undoing New game brings the board back; a new move then forgets what was undone.
        history.undo(state);
        QCOMPARE(state.slot_content[6], 2);
        QVERIFY(history.can_redo());
        history.play(state, Move::to_tray(2));
        QVERIFY(!history.can_redo());
        QCOMPARE(state.slot_content[6], 0);
    }

    // A jump (a challenge's new game: all but piece 5 back to the tray) is one step: undone, the
    // board of before comes back whole, and redone, the board it led to; a jump to the board as
    // it stands records nothing.
    void jumpIsOneStep() {
        BoardState state = fresh_board();
        MoveHistory history;
        for (const Move& m :
             {Move::place(5, 3), Move::place(7, 6), Move::settle(7, 60), Move::place(2, 9)})
            history.play(state, m);
        const BoardLayout before = layout_of(state);
        BoardState kept = state;
        apply(kept, Move::to_tray(7));
        apply(kept, Move::to_tray(2));
        kept.selected_piece = kept.selected_slot = 0;
        const BoardLayout after = layout_of(kept);

        const StepResult r = history.jump(state, Move::new_game(), after);
        QVERIFY(r.done);
        QCOMPARE(layout_of(state), after);
        QCOMPARE(r.changes, changed_pieces(before, after));
        verify_consistent(state);
        QVERIFY(!history.jump(state, Move::new_game(), after).done);
        QVERIFY(history.undo(state).done);
        QCOMPARE(layout_of(state), before);
        QVERIFY(history.redo(state).done);
        QCOMPARE(layout_of(state), after);
    }

    void collisionsOncePerPoint_data() {
        QTest::addColumn<QVector<int>>("spikes"); // (slot, corner) pairs carrying a spike
        QTest::addColumn<QVector<int>>("points"); // the points reported, as (slot, corner) pairs
        QTest::newRow("no collision") << QVector<int>{1, 2, 3, 3} << QVector<int>{};
        QTest::newRow("two collisions")
            << QVector<int>{1, 2, 2, 6, 3, 3, 4, 5} << QVector<int>{1, 2, 3, 3};
        // Slots 1, 5 and 6 meet at one point.
        QTest::newRow("three spikes on one point")
            << QVector<int>{1, 4, 5, 2, 6, 6} << QVector<int>{1, 4};
        QTest::newRow("two of three, not at the first slot")
            << QVector<int>{5, 2, 6, 6} << QVector<int>{1, 4};
    }
    void collisionsOncePerPoint() {
        QFETCH(QVector<int>, spikes);
        QFETCH(QVector<int>, points);
        BoardState state;
        for (int i = 0; i < spikes.size(); i += 2)
            state.slot_spikes[spikes[i]][spikes[i + 1]] = 1;
        const std::vector<CollisionPoint> found = all_collisions(state);
        QCOMPARE(int(found.size()) * 2, points.size());
        for (size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].slot, points[int(2 * i)]);
            QCOMPARE(found[i].corner, points[int(2 * i + 1)]);
            const Point at = slot_position(found[i].slot);
            const Point offset = collision_ring_offset(found[i].corner);
            QCOMPARE(found[i].ring, (Point{at.x + offset.x, at.y + offset.y}));
        }
        // The first point is the one the board check reports.
        const CheckResult check = run_contacts(state);
        QCOMPARE(check.outcome == CheckOutcome::Collision, !found.empty());
        if (!found.empty()) {
            QCOMPARE(check.contact.slot_1, found[0].slot);
            QCOMPARE(check.contact.spike_1, found[0].corner);
        }
    }
};

QTEST_APPLESS_MAIN(TestMoves)
#include "tst_moves.moc"
