// Tests of the solver: every solution once, checked by the referee and by a naive second search.
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

#include "model/board_check.h"
#include "model/record_loader.h"
#include "model/solver.h"
#include "naive_search.h"

using namespace plumbrix;
using namespace plumbrix::test;

// Checks the list from enumerate_solutions() against the referee, a naive search and the board's
// symmetries, which must map the list onto itself. The tests share one list, built on first use by
// all_solutions(), and change only copies of its entries. The later tests turn to
// complete_solution(): they strip listed solutions down to some pieces, have the rest filled in,
// and also hand it boards that must be refused. Row indexes in those tests are positions in the
// shared list.
Q_DECLARE_METATYPE(BoardSymmetry)

namespace {

// The number of solutions and of classes under the board's symmetries, as found by this solver
// and, independently, by the naive search below.
constexpr int kSolutionCount = 7188;
// 1797 * 4 = 7188: a solution and its images under the two mirrors and the half turn make a class
// of at most four, so this count means that no solution is its own image.
constexpr int kClassCount = 1797;

const std::vector<SolutionState>& all_solutions() {
    // The search runs at the first call only; later calls get the same vector, so references to
    // its entries stay valid from one test to the next.
    static const std::vector<SolutionState> solutions = enumerate_solutions();
    return solutions;
}

bool solved(const SolutionState& sol) {
    BoardState state;
    place_solution(state, sol);
    return check_placed_solution(state).outcome == CheckOutcome::Solved;
}

// A solution with only the given pieces left on the board.
SolutionState keep_pieces(SolutionState sol, std::initializer_list<int> pieces) {
    for (int p = 1; p <= kPieceCount; ++p) {
        if (std::find(pieces.begin(), pieces.end(), p) == pieces.end()) {
            // Slot 0 means the piece is off the board. Angle and flip are cleared with it, so
            // nothing of the old placement stays behind.
            sol.slot[p] = 0;
            sol.angle[p] = 0;
            sol.flipped[p] = false;
        }
    }
    return sol;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

  private slots:
    void everySolutionIsSolvedAndCanonical();
    void solutionsAreDistinct();
    void naiveSearchFindsTheSameSolutions();
    void symmetriesKeepTheBoard_data();
    void symmetriesKeepTheBoard();
    void symmetricImagesAreSolutions();
    void classesUnderSymmetry();
    void completesPartialBoards_data();
    void completesPartialBoards();
    void completionKeepsGivenPieces();
    void refusesBoardsThatCannotBeCompleted();
};

void TestSolver::everySolutionIsSolvedAndCanonical() {
    const auto& solutions = all_solutions();
    QCOMPARE(int(solutions.size()), kSolutionCount);
    for (const SolutionState& sol : solutions) {
        QVERIFY(solved(sol));
        SolutionState again = sol;
        // Normalizing works in place, hence the copy. An unchanged copy and an empty report
        // together show that the solver already gave the canonical form.
        const NormalizeReport report = normalize_orientation(again);
        QCOMPARE(again, sol);
        QVERIFY(report.messages.empty());
    }
}

void TestSolver::solutionsAreDistinct() {
    std::set<SolutionKey> keys;
    std::set<Layout> layouts;
    for (const SolutionState& sol : all_solutions()) {
        keys.insert(solution_key(sol));
        layouts.insert(layout_of(sol));
    }
    QCOMPARE(int(keys.size()), kSolutionCount);
    // Distinct codes also lay distinct spikes: no solution is counted twice in another form.
    QCOMPARE(int(layouts.size()), kSolutionCount);
}

void TestSolver::naiveSearchFindsTheSameSolutions() {
    NaiveSearch naive;
    QCOMPARE(naive.point_count(), 40);
    std::vector<Layout> found = naive.run();
    std::vector<Layout> expected;
    for (const SolutionState& sol : all_solutions())
        expected.push_back(layout_of(sol));
    // The two searches may find layouts in different orders, so both lists are sorted first. They
    // stay vectors rather than sets, so a layout found twice by the naive search would still fail
    // the comparison.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(int(found.size()), kSolutionCount);
    QVERIFY(found == expected);
}

void TestSolver::symmetriesKeepTheBoard_data() {
    QTest::addColumn<BoardSymmetry>("symmetry");
    QTest::addColumn<bool>("mirrorX");
    QTest::addColumn<bool>("mirrorY");
    QTest::newRow("left-right") << BoardSymmetry::MirrorLeftRight << true << false;
    QTest::newRow("top-bottom") << BoardSymmetry::MirrorTopBottom << false << true;
    QTest::newRow("half turn") << BoardSymmetry::HalfTurn << true << true;
}

// Every corner goes where the board's drawn picture, mirrored or turned about the centre of
// slot 7, puts it.
void TestSolver::symmetriesKeepTheBoard() {
    QFETCH(BoardSymmetry, symmetry);
    QFETCH(bool, mirrorX);
    QFETCH(bool, mirrorY);
    const Point centre = slot_centre(7);
    for (int s = 1; s <= kSlotCount; ++s) {
        for (int k = 1; k <= kSpikeCount; ++k) {
            // The binding holds copies, which the mirrors below change in place. A point 80 px
            // left of the centre lands 80 px right of it; the half turn is both mirrors applied
            // together.
            auto [x, y] = corner_point(s, k);
            if (mirrorX)
                x = 2 * centre.x - x;
            if (mirrorY)
                y = 2 * centre.y - y;
            const auto [ix, iy] =
                corner_point(symmetric_slot(symmetry, s), symmetric_corner(symmetry, k));
            // The tolerance covers floating-point error only. Slot and corner are mapped together,
            // so a mistake in either mapping moves the point much further than this.
            QVERIFY2(std::hypot(ix - x, iy - y) < 1e-6,
                     qPrintable(QString("slot %1 corner %2").arg(s).arg(k)));
        }
    }
}

void TestSolver::symmetricImagesAreSolutions() {
    std::set<SolutionKey> keys;
    for (const SolutionState& sol : all_solutions())
        keys.insert(solution_key(sol));
    // An image may stand anywhere in the list, so the set of keys has to be complete before the
    // first lookup.
    for (const SolutionState& sol : all_solutions()) {
        for (BoardSymmetry g : kBoardSymmetries) {
            const SolutionState image = symmetric_image(sol, g);
            QVERIFY(keys.count(solution_key(image)) == 1);
            QCOMPARE(symmetric_image(image, g), sol); // each symmetry undoes itself
        }
    }
}

void TestSolver::classesUnderSymmetry() {
    QCOMPARE(count_symmetry_classes(all_solutions()), kClassCount);
}

void TestSolver::completesPartialBoards_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("empty board") << 0 << QList<int>{};
    QTest::newRow("one piece") << 100 << QList<int>{8};
    // Piece 13 has the same spikes as piece 12. The result is compared by piece number, so the
    // completion must leave 13 itself in the given slot and not put 12 there.
    QTest::newRow("identical piece 13 alone") << 2000 << QList<int>{13};
    QTest::newRow("half the board") << 3000 << QList<int>{1, 3, 5, 7, 9, 11};
    // 7187 is the last valid index, kSolutionCount - 1.
    QTest::newRow("all but one") << 7187 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("full solution") << 5000 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

void TestSolver::completesPartialBoards() {
    QFETCH(int, index);
    QFETCH(QList<int>, pieces);
    const SolutionState& source = all_solutions()[index];
    SolutionState partial;
    for (int p : pieces) {
        partial.slot[p] = source.slot[p];
        partial.angle[p] = source.angle[p];
        partial.flipped[p] = source.flipped[p];
    }
    const std::optional<SolutionState> full = complete_solution(partial);
    QVERIFY(full.has_value());
    QVERIFY(solved(*full));
    // The source solution need not come back: a partial board may have several completions, so
    // only the given pieces are compared with it.
    for (int p : pieces) {
        QCOMPARE(full->slot[p], partial.slot[p]);
        QCOMPARE(full->angle[p], partial.angle[p]);
        QCOMPARE(full->flipped[p], partial.flipped[p]);
    }
}

void TestSolver::completionKeepsGivenPieces() {
    // A solution laid in a non-canonical way: piece 13 before piece 12, piece 2 mirrored, angles
    // outside 0..300. The completion keeps those values and still solves the board.
    SolutionState sol = all_solutions()[42];
    // Pieces 12 and 13 are identical, so exchanging their places leaves the spikes on the board as
    // they were and changes only the numbering.
    std::swap(sol.slot[12], sol.slot[13]);
    std::swap(sol.angle[12], sol.angle[13]);
    sol.angle[13] -= 360;
    if (sol.angle[2] == 0) {
        sol.flipped[2] = true;
    } else {
        // Piece 2 lacks only the spike at corner 4, and the flip mirrors the turned piece about
        // the axis through corners 1 and 4. At 60 degrees the gap is at corner 5; at 300 it is at
        // corner 3, which the flip takes back to 5. At 0 the gap lies on the axis, so the flip
        // alone changes nothing.
        sol.angle[2] = 360 - sol.angle[2];
        sol.flipped[2] = true;
    }
    // Confirms that the rewritten board is still a solution; otherwise a failed completion below
    // would prove nothing.
    QVERIFY(solved(sol));
    const SolutionState partial = keep_pieces(sol, {2, 13});
    const std::optional<SolutionState> full = complete_solution(partial);
    QVERIFY(full.has_value());
    QVERIFY(solved(*full));
    QCOMPARE(full->slot[13], sol.slot[13]);
    // The raw value must survive, not merely an equivalent angle: 60 was turned into -300 above
    // and has to come back as -300.
    QCOMPARE(full->angle[13], sol.angle[13]);
    QCOMPARE(full->angle[2], sol.angle[2]);
    QCOMPARE(full->flipped[2], true);
}

void TestSolver::refusesBoardsThatCannotBeCompleted() {
    const SolutionState& sol = all_solutions()[0];

    SolutionState collision = keep_pieces(sol, {1, 2});
    // Piece 1 carries a spike at every corner: next to it, any piece with a spike collides.
    collision.slot[1] = 7;
    // Neighbouring slots share two corners and piece 2 lacks one spike, so at least one shared
    // corner collides whatever its angle.
    collision.slot[2] = 6;
    QVERIFY(!complete_solution(collision).has_value());

    SolutionState shared_slot = keep_pieces(sol, {4, 5});
    shared_slot.slot[5] = shared_slot.slot[4];
    QVERIFY(!complete_solution(shared_slot).has_value());

    // No collision, but no solution puts piece 1 in this slot.
    for (int s = 1; s <= kSlotCount; ++s) {
        // The expected answer comes from the full list, so the loop checks both directions:
        // refusal where no solution has piece 1 in the slot, completion where one does. Its angle
        // can be left alone, as piece 1 looks the same at each turn.
        const bool possible = std::any_of(all_solutions().begin(), all_solutions().end(),
                                          [&](const SolutionState& x) { return x.slot[1] == s; });
        SolutionState alone;
        alone.slot[1] = s;
        QCOMPARE(complete_solution(alone).has_value(), possible);
    }
}

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
