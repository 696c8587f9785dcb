// Tests of hints, checked against the solver, and of a collection's progress figures.
#include <QTest>

#include <algorithm>

#include "model/board_check.h"
#include "model/challenge.h"
#include "model/hint.h"
#include "model/move_history.h"
#include "model/progress.h"
#include "model/spikes.h"
#include "storage/progress_text.h"

using namespace plumbrix;

namespace {

// The pieces in slots as the solver takes a partial board; `without` stay off the board.
SolutionState partial_of(const BoardState& state, const std::vector<int>& without = {}) {
    SolutionState partial;
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (p == 0 || std::find(without.begin(), without.end(), p) != without.end())
            continue;
        partial.slot[p] = s;
        partial.angle[p] = state.piece_angle[p];
        partial.flipped[p] = state.piece_is_flipped[p];
    }
    return partial;
}

// Lays the given pieces of a solution on a fresh board through moves.
BoardState board_with(const SolutionState& sol, const std::vector<int>& pieces) {
    BoardState state;
    reset_game(state);
    for (int p : pieces)
        apply(state, Move::place_turned(p, sol.slot[p], sol.angle[p], sol.flipped[p]));
    return state;
}

// Every set of at most `size` pieces taken from `pieces`.
void for_each_subset(const std::vector<int>& pieces, int size, std::vector<int>& chosen,
                     size_t from, const std::function<void(const std::vector<int>&)>& visit) {
    visit(chosen);
    if (int(chosen.size()) == size)
        return;
    for (size_t i = from; i < pieces.size(); ++i) {
        chosen.push_back(pieces[i]);
        for_each_subset(pieces, size, chosen, i + 1, visit);
        chosen.pop_back();
    }
}

// No set of fewer than `fewest` placed pieces frees the board (the solver finds no completion
// with them taken off).
void verify_none_smaller_frees(const BoardState& state, int fewest) {
    std::vector<int> placed;
    for (int s = 1; s <= kSlotCount; ++s)
        if (state.slot_content[s] != 0)
            placed.push_back(state.slot_content[s]);
    std::vector<int> chosen;
    for_each_subset(placed, fewest - 1, chosen, 0, [&](const std::vector<int>& removed) {
        QVERIFY2(!complete_solution(partial_of(state, removed)), "a smaller set frees the board");
    });
}

} // namespace

class TestHint : public QObject {
    Q_OBJECT

  private slots:
    // From an empty board, hint after hint reaches a solved board; with a collection that holds
    // every solution but one, the hints lead to that one.
    void hintsLeadToASolvedBoard_data() {
        QTest::addColumn<int>("missing"); // the one solution the collection lacks; -1: empty
        QTest::newRow("empty collection") << -1;
        QTest::newRow("all but one") << 4321;
    }
    void hintsLeadToASolvedBoard() {
        QFETCH(int, missing);
        const SolutionCatalog& catalog = solution_catalog();
        HeldSolutions held;
        if (missing >= 0) {
            held.assign(catalog.solutions.size(), true);
            held[size_t(missing)] = false;
        }
        BoardState state;
        reset_game(state);
        MoveHistory history;
        for (int placed = 0; placed < kPieceCount; ++placed) {
            const Hint hint = find_hint(state, held);
            QCOMPARE(hint.outcome, HintOutcome::Place);
            QVERIFY(hint.new_solution);
            QVERIFY(history.play(state, hint.move).done);
        }
        QCOMPARE(find_hint(state, held).outcome, HintOutcome::Solved);
        const CheckResult check = check_board(state, 1, state.piece_slot_address[1]);
        QCOMPARE(check.outcome, CheckOutcome::Solved);
        if (missing >= 0)
            QCOMPARE(canonical_key(solution_of(state)),
                     solution_key(catalog.solutions[size_t(missing)]));
    }

    // Piece 13 where the solution has 12 (and 12 where it has 13), and pieces at other angles
    // that show the same spikes: the board still counts as that solution, short one piece. With
    // piece 12 left off, the free slot is the one the solution gives 13, and 12 goes there.
    void interchangeablePiecesAndEqualAngles_data() {
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("slotOf"); // the solution's piece whose slot is left free
        QTest::newRow("piece 3") << 3 << 3;
        QTest::newRow("piece 12") << 12 << 13;
    }
    void interchangeablePiecesAndEqualAngles() {
        QFETCH(int, missing);
        QFETCH(int, slotOf);
        const SolutionState sol = solution_catalog().solutions[100];
        SolutionState laid = sol;
        std::swap(laid.slot[12], laid.slot[13]);
        std::swap(laid.angle[12], laid.angle[13]);
        laid.angle[1] = 240;
        laid.flipped[1] = true;
        laid.angle[7] += 120;
        laid.angle[4] += 180;
        std::vector<int> pieces;
        for (int p = 1; p <= kPieceCount; ++p)
            if (p != missing)
                pieces.push_back(p);
        BoardState state = board_with(laid, pieces);
        const Hint hint = find_hint(state, {});
        QCOMPARE(hint.outcome, HintOutcome::Place);
        QCOMPARE(hint.move.piece, missing);
        QCOMPARE(hint.move.slot, sol.slot[slotOf]);
        apply(state, hint.move);
        QCOMPARE(check_board(state, missing, hint.move.slot).outcome, CheckOutcome::Solved);
    }

    // Pieces laid wrong block the board: the hint names the fewest pieces whose removal lets the
    // solver complete it, and the solver finds no smaller set.
    void blockedBoardNamesFewestPieces_data() {
        QTest::addColumn<QVector<int>>("wrong"); // pieces turned away from the solution's lie
        QTest::newRow("one") << QVector<int>{2};
        QTest::newRow("two") << QVector<int>{2, 5};
        QTest::newRow("three") << QVector<int>{2, 3, 5};
        QTest::newRow("many") << QVector<int>{2, 3, 5, 6, 9, 10, 8};
    }
    void blockedBoardNamesFewestPieces() {
        QFETCH(QVector<int>, wrong);
        SolutionState laid = solution_catalog().solutions[2000];
        for (int p : wrong)
            laid.angle[p] += 60;
        const BoardState state = board_with(laid, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
        const Hint hint = find_hint(state, {});
        if (hint.outcome == HintOutcome::Hopeless) {
            QVERIFY(wrong.size() > 3);
            verify_none_smaller_frees(state, 4);
            return;
        }
        QCOMPARE(hint.outcome, HintOutcome::Blocked);
        const int fewest = int(hint.blocking.size());
        QVERIFY(fewest >= 1 && fewest <= std::min(3, int(wrong.size())));
        QVERIFY(complete_solution(partial_of(state, hint.blocking)));
        verify_none_smaller_frees(state, fewest);
    }

    // A piece held fixed is never among the pieces to take off: on a board with one piece
    // turned wrong, the pieces a hint names are held, time after time; each new hint names
    // others, whose removal leaves a completion (which keeps the held pieces, as they stay).
    void fixedPiecesAreNeverBlocking() {
        SolutionState laid = solution_catalog().solutions[2000];
        laid.angle[2] += 60;
        const BoardState state = board_with(laid, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
        PerPiece<bool> fixed{};
        int rounds = 0;
        for (Hint hint = find_hint(state, {}); hint.outcome == HintOutcome::Blocked;
             hint = find_hint(state, {}, fixed), ++rounds) {
            QVERIFY(complete_solution(partial_of(state, hint.blocking)));
            for (int p : hint.blocking) {
                QVERIFY(!fixed[p]);
                fixed[p] = true;
            }
        }
        QVERIFY(rounds >= 2);
    }

    // In a challenge of every level, hint after hint from the given pieces alone lays only the
    // other pieces and ends at the challenge's solution.
    void hintsInAChallengeKeepTheGivens_data() {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= kChallengeLevelCount; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void hintsInAChallengeKeepTheGivens() {
        QFETCH(int, level);
        const ChallengeSeries& series = challenge_series();
        const Challenge c = series.challenge(series.first_of_level(level));
        PerPiece<bool> fixed{};
        std::vector<int> given;
        for (int p = 1; p <= kPieceCount; ++p)
            if (c.is_given(p)) {
                fixed[p] = true;
                given.push_back(p);
            }
        BoardState state = board_with(c.givens, given);
        for (int step = 0; step < kPieceCount; ++step) {
            const Hint hint = find_hint(state, {}, fixed);
            if (hint.outcome == HintOutcome::Solved)
                break;
            QCOMPARE(hint.outcome, HintOutcome::Place);
            QVERIFY(!fixed[hint.move.piece]);
            apply(state, hint.move);
        }
        QCOMPARE(find_hint(state, {}, fixed).outcome, HintOutcome::Solved);
        QVERIFY(agrees_with_givens(c.solution, partial_of(state)));
    }

    void progressOfAHandBuiltCollection() {
        const SolutionCatalog& catalog = solution_catalog();
        QCOMPARE(int(catalog.solutions.size()), 7188);
        QCOMPARE(symmetry_classes().class_count, count_symmetry_classes(catalog.solutions));

        // A, its mirror image, a solution of another class, A again as laid by a player (12 and
        // 13 exchanged, other angles showing the same spikes) and a record that is no solution.
        const SolutionState a = catalog.solutions[10];
        const SolutionState mirror = symmetric_image(a, BoardSymmetry::MirrorLeftRight);
        QVERIFY(mirror != a);
        std::vector<SolutionKey> images{solution_key(a)};
        for (BoardSymmetry g : kBoardSymmetries)
            images.push_back(solution_key(symmetric_image(a, g)));
        const auto other = std::find_if(
            catalog.solutions.begin(), catalog.solutions.end(), [&](const SolutionState& s) {
                return std::find(images.begin(), images.end(), solution_key(s)) == images.end();
            });
        SolutionState replayed = a;
        std::swap(replayed.slot[12], replayed.slot[13]);
        std::swap(replayed.angle[12], replayed.angle[13]);
        replayed.angle[1] = -60;
        replayed.angle[7] += 240;
        SolutionState broken = a;
        std::swap(broken.slot[1], broken.slot[2]);

        const std::vector<SolutionKey> keys = {solution_key(a), solution_key(mirror),
                                               solution_key(*other), canonical_key(replayed),
                                               canonical_key(broken)};
        const Progress progress = collection_progress(held_solutions(keys));
        QCOMPARE(progress, (Progress{3, 7188, 2, symmetry_classes().class_count}));
        QCOMPARE(progress_text(progress),
                 QStringLiteral("3 of 7188 solutions found \u00b7 2 of %1 up to symmetry")
                     .arg(symmetry_classes().class_count));
        QCOMPARE(collection_progress(held_solutions({})).solutions_found, 0);
    }

    // The figures worked out from the keys alone agree with the catalog's, for every solution
    // at once and for keys that name no solution.
    void progressWithoutTheCatalog() {
        const SolutionCatalog& catalog = solution_catalog();
        QCOMPARE(int(catalog.solutions.size()), kSolutionCount);
        QCOMPARE(symmetry_classes().class_count, kSymmetryClassCount);
        std::vector<SolutionKey> every;
        for (const SolutionState& s : catalog.solutions)
            every.push_back(solution_key(s));

        const SolutionState a = catalog.solutions[10];
        const SolutionState b = catalog.solutions[4000];
        SolutionState partial = a;
        partial.slot[5] = 0;
        SolutionState two_in_a_slot = a;
        two_in_a_slot.slot[1] = a.slot[2];
        SolutionState swapped = a;
        std::swap(swapped.slot[1], swapped.slot[2]);
        SolutionState not_canonical = a;
        not_canonical.angle[3] += 360;
        SolutionState turned = a; // a key canonical_key never gives, as the catalog sees it
        turned.angle[1] = (a.angle[1] + 60) % 360;

        const std::vector<std::pair<const char*, std::vector<SolutionKey>>> cases = {
            {"none", {}},
            {"every solution", every},
            {"one solution twice, its mirror image, another",
             {solution_key(a), solution_key(a),
              solution_key(symmetric_image(a, BoardSymmetry::MirrorLeftRight)), solution_key(b)}},
            {"no solutions",
             {solution_key(partial), solution_key(two_in_a_slot), canonical_key(swapped),
              solution_key(not_canonical), solution_key(turned), SolutionKey{}}},
        };
        for (const auto& [name, keys] : cases) {
            const Progress expected = collection_progress(held_solutions(keys));
            if (collection_progress(keys) != expected)
                QFAIL(name);
        }
        QCOMPARE(collection_progress(every), (Progress{7188, 7188, 1797, 1797}));
    }
};

QTEST_APPLESS_MAIN(TestHint)
#include "tst_hint.moc"
