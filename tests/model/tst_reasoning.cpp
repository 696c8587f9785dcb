// Tests of the reasoning rules on partly filled challenge boards, and of the levels they grade.
#include <QTest>

#include <algorithm>

#include "model/challenge.h"
#include "model/challenge_levels.h"
#include "model/reasoning.h"
#include "model/solution_catalog.h"
#include "model/spikes.h"

using namespace plumbrix;

namespace {

// The givens of challenge `number` plus its solution's pieces in the slots `laid`.
SolutionState board_of(int number, std::initializer_list<int> laid = {}) {
    const Challenge c = challenge_series().challenge(number);
    SolutionState board = c.givens;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (std::find(laid.begin(), laid.end(), c.solution.slot[p]) == laid.end())
            continue;
        board.slot[p] = c.solution.slot[p];
        board.angle[p] = c.solution.angle[p];
        board.flipped[p] = c.solution.flipped[p];
    }
    return board;
}

// The choice challenge `number`'s solution makes in slot s.
Choice solution_choice(int number, int s) {
    const SolutionState sol = challenge_series().challenge(number).solution;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (sol.slot[p] != s)
            continue;
        const SpikeRow row = oriented_spikes(p, sol.angle[p], sol.flipped[p]);
        int bits = 0;
        for (int k = 1; k <= kSpikeCount; ++k)
            bits |= row[k] << (k - 1);
        const auto& patterns = kind_patterns(kind_of(p));
        for (size_t i = 0; i < patterns.size(); ++i)
            if (patterns[i].corners == bits)
                return {s, kind_of(p), int(i)};
    }
    return {};
}

} // namespace

class TestReasoning : public QObject {
    Q_OBJECT
  private slots:
    void patternsAreDistinctAndComplete();
    void candidatesKeepTheSolution();
    void eachRuleFiresWhereNoEasierOneDoes_data();
    void eachRuleFiresWhereNoEasierOneDoes();
    void reasonsHoldOnlyWhereFound();
    void deadEndsNameTheirCause();
    void levelsFollowTheRules();
    void explainedPlacementsAreShortAndRight();
    void longerChainsShortenExplanations();
};

// Every piece's turns and mirrors give each pattern once, and pieces 12 and 13 are one kind.
void TestReasoning::patternsAreDistinctAndComplete() {
    const std::array<size_t, kKindCount + 1> expected = {0, 1, 6, 6, 3, 6, 6, 2, 12, 6, 6, 3, 6};
    for (int k = 1; k <= kKindCount; ++k) {
        const auto& patterns = kind_patterns(k);
        QCOMPARE(patterns.size(), expected[size_t(k)]);
        for (const Pattern& p : patterns)
            QCOMPARE(p.corners, [&] {
                const SpikeRow row = oriented_spikes(k, p.angle, p.flipped);
                int bits = 0;
                for (int c = 1; c <= kSpikeCount; ++c)
                    bits |= row[c] << (c - 1);
                return bits;
            }());
    }
    QCOMPARE(kind_of(13), 12);
    QCOMPARE(reasoning_board(SolutionState{})->left[12], 2);
}

// The two facts never rule out what a solution lays: on boards made of part of a solution every
// empty slot keeps the solution's piece among its candidates.
void TestReasoning::candidatesKeepTheSolution() {
    const SolutionCatalog& catalog = solution_catalog();
    for (size_t i = 0; i < catalog.solutions.size(); i += 211) {
        const SolutionState& sol = catalog.solutions[i];
        for (unsigned laid : {0x0000u, 0x0123u, 0x1A5Au, 0x3F00u, 0x1FFEu}) {
            SolutionState board;
            for (int p = 1; p <= kPieceCount; ++p) {
                if (!(laid & (1u << p)))
                    continue;
                board.slot[p] = sol.slot[p];
                board.angle[p] = sol.angle[p];
                board.flipped[p] = sol.flipped[p];
            }
            const ReasoningBoard b = *reasoning_board(board);
            const Candidates cands = candidates(b);
            QVERIFY(!dead_end(b, cands));
            for (int p = 1; p <= kPieceCount; ++p) {
                if (laid & (1u << p))
                    continue;
                const SpikeRow row = oriented_spikes(p, sol.angle[p], sol.flipped[p]);
                int bits = 0;
                for (int k = 1; k <= kSpikeCount; ++k)
                    bits |= row[k] << (k - 1);
                const auto& patterns = kind_patterns(kind_of(p));
                const auto at = std::find_if(patterns.begin(), patterns.end(),
                                             [&](const Pattern& x) { return x.corners == bits; });
                QVERIFY(cands[sol.slot[p]][kind_of(p)] & (1u << (at - patterns.begin())));
            }
        }
    }
}

// A partly filled challenge board for each rule: the rule fires there, no easier rule does, and
// what it concludes agrees with the challenge's one solution.
void TestReasoning::eachRuleFiresWhereNoEasierOneDoes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("laid");
    QTest::addColumn<int>("rule");
    QTest::newRow("only one fits here") << 1 << QList<int>{1, 2} << 1;
    QTest::newRow("only one place for this piece") << 19 << QList<int>{} << 2;
    QTest::newRow("point counting, one slot must give") << 5 << QList<int>{1, 5} << 3;
    QTest::newRow("point counting, one slot gives") << 126 << QList<int>{9} << 3;
    QTest::newRow("one step ahead, slot left empty") << 825 << QList<int>{} << 4;
    QTest::newRow("one step ahead, piece left out") << 5394 << QList<int>{4, 7} << 4;
    QTest::newRow("a chain") << 6937 << QList<int>{} << 5;
}

void TestReasoning::eachRuleFiresWhereNoEasierOneDoes() {
    QFETCH(int, number);
    QFETCH(QList<int>, laid);
    QFETCH(int, rule);
    SolutionState board = board_of(number);
    const SolutionState sol = challenge_series().challenge(number).solution;
    for (int s : laid)
        for (int p = 1; p <= kPieceCount; ++p)
            if (sol.slot[p] == s) {
                board.slot[p] = s;
                board.angle[p] = sol.angle[p];
                board.flipped[p] = sol.flipped[p];
            }
    const ReasoningBoard b = *reasoning_board(board);
    if (rule > 1)
        QVERIFY(!next_deduction(b, Rule(rule - 1)));
    const std::optional<Deduction> d = next_deduction(b, Rule(rule));
    QVERIFY(d);
    QCOMPARE(int(d->rule), rule);
    QVERIFY(holds(b, *d));
    if (d->places) {
        QCOMPARE(d->choice, solution_choice(number, d->choice.slot));
    } else {
        QVERIFY(!d->ruled_out.empty());
        for (const Choice& c : d->ruled_out)
            QVERIFY(!(c == solution_choice(number, c.slot)));
    }
    switch (Rule(rule)) {
    case Rule::OnlyOneFits:
        // Slot 8: corners 1, 2, 4, 5 and 6 are taken or only slot 8's to give, so its one
        // candidate spikes exactly the needed ones among them.
        QCOMPARE(d->choice.slot, 8);
        QCOMPARE(d->taken_corners | d->needed_corners, 0x3B);
        QCOMPARE(kind_patterns(d->choice.kind)[size_t(d->choice.pattern)].corners & 0x3B,
                 d->needed_corners);
        break;
    case Rule::OnlyOnePlace:
        QCOMPARE(d->kind_slots, std::vector<int>{d->choice.slot});
        QCOMPARE(d->choice.kind, 7);
        break;
    case Rule::PointCounting:
        QVERIFY(is_slot(d->slot));
        QVERIFY(d->corner >= 1 && d->corner <= kSpikeCount);
        QCOMPARE(d->every_candidate, number == 5);
        break;
    case Rule::OneStepAhead:
        QVERIFY(d->chain.empty());
        QCOMPARE(d->dead_end.what, number == 825 ? DeadEnd::What::Slot : DeadEnd::What::Kind);
        break;
    case Rule::Chain:
        QVERIFY(!d->chain.empty());
        QVERIFY(std::all_of(d->chain.begin(), d->chain.end(),
                            [](const Deduction& x) { return x.rule <= Rule::PointCounting; }));
        QVERIFY(d->dead_end);
        break;
    }
}

// A deduction's reason is checked again on the board it is replayed on: a rule-1 placement no
// longer holds once its slot is filled, and a chain no longer holds once its candidate is out.
void TestReasoning::reasonsHoldOnlyWhereFound() {
    ReasoningBoard b = *reasoning_board(board_of(6937));
    const Deduction chain = *next_deduction(b);
    QCOMPARE(chain.rule, Rule::Chain);
    ReasoningBoard after = b;
    apply(after, chain);
    QVERIFY(!holds(after, chain));
    QVERIFY(
        !(candidates(after)[chain.choice.slot][chain.choice.kind] & (1u << chain.choice.pattern)));

    ReasoningBoard one = *reasoning_board(board_of(1, {1, 2}));
    const Deduction fits = *next_deduction(one);
    QVERIFY(fits.places);
    apply(one, fits);
    QVERIFY(!holds(one, fits));
}

// A board that cannot be completed shows why at once: piece 1 in slot 2 and piece 2 in slot 5
// leave slot 1 only its two outer corners, which it alone can give, and the one piece with two
// neighbouring spikes lies elsewhere.
void TestReasoning::deadEndsNameTheirCause() {
    SolutionState board;
    board.slot[1] = 2;
    board.slot[2] = 5;
    board.slot[10] = 13;
    const ReasoningBoard b = *reasoning_board(board);
    const DeadEnd end = dead_end(b, candidates(b));
    QCOMPARE(end.what, DeadEnd::What::Slot);
    QCOMPARE(end.slot, 1);
    board.slot[10] = 0; // piece 10 turned 60 degrees fits there
    const ReasoningBoard open = *reasoning_board(board);
    QVERIFY(!dead_end(open, candidates(open)));

    // Two spikes on one point: no reasoning board at all.
    SolutionState clash;
    clash.slot[1] = 1;
    clash.slot[2] = 2;
    QVERIFY(!reasoning_board(clash));
}

// The kept table of levels is what the rules grade: a spread sample of every block (grading all
// 7188 takes the grader some 13 s of CPU), and the four the rules cannot finish.
void TestReasoning::levelsFollowTheRules() {
    const ChallengeSeries& series = challenge_series();
    for (int n = 1; n <= series.size(); n += 53) {
        const int graded = reasoning_level(series.challenge(n).givens);
        QVERIFY2(graded == challenge_level(n),
                 qPrintable(QStringLiteral("challenge %1 graded %2").arg(n).arg(graded)));
    }
    for (int n : {7104, 7133, 7174, 7185}) {
        QCOMPARE(reasoning_level(series.challenge(n).givens), 0);
        QCOMPARE(challenge_level(n), kChallengeLevelCount);
    }
    for (const auto& [n, level] : std::vector<std::pair<int, int>>{{1, 1}, {19, 2}, {6937, 4}})
        QCOMPARE(reasoning_level(series.challenge(n).givens), level);
}

// The explanation of the next placement ends in a placement of the solution, every step holds
// where it stands, and every step before the placement is needed: replayed without it, the rest
// no longer follows.
void TestReasoning::explainedPlacementsAreShortAndRight() {
    const ChallengeSeries& series = challenge_series();
    // 3355 and 3527 are told by ruling out the other ways of one slot or piece (fewer steps than
    // the ladder takes to its first placement).
    for (int n : {1, 19, 825, 3000, 3355, 3527, 5394}) {
        const ReasoningBoard b = *reasoning_board(series.challenge(n).givens);
        const std::vector<Deduction> steps = explain_next_placement(b);
        QVERIFY2(!steps.empty(), qPrintable(QString::number(n)));
        QVERIFY(steps.back().places);
        ReasoningBoard replay = b;
        for (const Deduction& d : steps) {
            QVERIFY(holds(replay, d));
            apply(replay, d);
        }
        QCOMPARE(steps.back().choice, solution_choice(n, steps.back().choice.slot));
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            ReasoningBoard r = b;
            bool all_hold = true;
            for (size_t j = 0; j < steps.size(); ++j) {
                if (j == i)
                    continue;
                all_hold = all_hold && holds(r, steps[j]);
                apply(r, steps[j]);
            }
            QVERIFY2(!all_hold, qPrintable(QStringLiteral("%1: step %2 not needed").arg(n).arg(i)));
        }
    }
}

// Ways ruled out by chains of more than four forced steps still make a short explanation: the
// first hints of challenges 3571 and 4192 (level 4) are told in four and three sentences.
void TestReasoning::longerChainsShortenExplanations() {
    for (int n : {3571, 4192}) {
        const ReasoningBoard b = *reasoning_board(challenge_series().challenge(n).givens);
        const std::vector<Deduction> steps = explain_next_placement(b, 12, 4);
        QVERIFY2(!steps.empty() && steps.size() <= 4,
                 qPrintable(QStringLiteral("%1: %2 steps").arg(n).arg(steps.size())));
        QVERIFY(std::any_of(steps.begin(), steps.end(),
                            [](const Deduction& d) { return d.chain.size() > 4; }));
        QCOMPARE(steps.back().choice, solution_choice(n, steps.back().choice.slot));
    }
}

QTEST_APPLESS_MAIN(TestReasoning)
#include "tst_reasoning.moc"
