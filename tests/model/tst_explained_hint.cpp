// Tests of explained hints: the move checked against the solver on challenge boards, the kinds of
// answer, and the sentences a player reads.
#include <QTest>

#include <algorithm>

#include "model/challenge.h"
#include "model/explained_hint.h"
#include "model/move_history.h"
#include "model/solver.h"
#include "model/spikes.h"
#include "storage/hint_text.h"

using namespace plumbrix;

namespace {

// Challenge `number`'s givens and its solution's pieces in the slots `laid`, laid by moves.
BoardState challenge_board(int number, std::vector<int> laid = {}) {
    const Challenge c = challenge_series().challenge(number);
    BoardState state;
    reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        const bool wanted =
            c.is_given(p) || std::find(laid.begin(), laid.end(), c.solution.slot[p]) != laid.end();
        if (wanted)
            apply(state, Move::place_turned(p, c.solution.slot[p], c.solution.angle[p],
                                            c.solution.flipped[p]));
    }
    return state;
}

SolutionState partial_of(const BoardState& state) {
    SolutionState partial;
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (!is_piece(p))
            continue;
        partial.slot[p] = s;
        partial.angle[p] = state.piece_angle[p];
        partial.flipped[p] = state.piece_is_flipped[p];
    }
    return partial;
}

} // namespace

class TestExplainedHint : public QObject {
    Q_OBJECT
  private slots:
    void followingHintsSolvesChallenges();
    void kindsOfAnswer();
    void blockedBoardsSayWhyAndWhatToTakeOff();
    void sentencesReadAsThePlayerSeesThem();
};

// On boards met on the way through challenges, every hint is a move of the one completion (a
// challenge has exactly one): laid, the board still has that completion. Most are explained by
// the rules in at most four sentences.
void TestExplainedHint::followingHintsSolvesChallenges() {
    const ChallengeSeries& series = challenge_series();
    int hints = 0;
    int explained = 0;
    for (int n = 1; n <= series.size(); n += 401) {
        BoardState state = challenge_board(n);
        for (int step = 0; step < kSlotCount; ++step) {
            const ExplainedHint hint = explain_hint(state, {});
            if (hint.kind == ExplainedHint::Kind::Solved)
                break;
            QVERIFY2(hint.kind != ExplainedHint::Kind::Blocked &&
                         hint.kind != ExplainedHint::Kind::Open,
                     qPrintable(QStringLiteral("challenge %1 step %2").arg(n).arg(step)));
            ++hints;
            explained += hint.kind == ExplainedHint::Kind::Explained ? 1 : 0;
            QVERIFY(hint.steps.size() <= 4);
            QCOMPARE(hint.completions, 1);
            apply(state, hint.move);
            QVERIFY(count_completions(partial_of(state), 2).completions == 1);
            QVERIFY(!hint_sentences(hint, state).isEmpty());
        }
        // Full, and alike in every slot (pieces 12 and 13 may have traded places).
        QVERIFY(std::all_of(state.slot_content.begin() + 1, state.slot_content.end(),
                            [](int p) { return p != 0; }));
        QVERIFY(agrees_with_givens(series.challenge(n).solution, partial_of(state)));
    }
    QVERIFY2(explained * 100 >= hints * 90,
             qPrintable(QStringLiteral("%1 of %2 explained").arg(explained).arg(hints)));
}

// A challenge the rules cannot finish gets what its one completion lays; the empty board, where
// completions differ everywhere, gets one move of a completion.
void TestExplainedHint::kindsOfAnswer() {
    const ExplainedHint stuck = explain_hint(challenge_board(7104), {});
    QCOMPARE(stuck.kind, ExplainedHint::Kind::Shared);
    QCOMPARE(stuck.completions, 1);
    const Challenge c = challenge_series().challenge(7104);
    QCOMPARE(
        c.solution.slot[stuck.move.piece] == stuck.move.slot ||
            (stuck.move.piece >= 12 && c.solution.slot[25 - stuck.move.piece] == stuck.move.slot),
        true);

    BoardState empty;
    reset_game(empty);
    const ExplainedHint open = explain_hint(empty, {});
    QCOMPARE(open.kind, ExplainedHint::Kind::Open);
    QCOMPARE(open.completions, int(solution_catalog().solutions.size()));
    QCOMPARE(open.move.kind, MoveKind::Place);

    BoardState full = challenge_board(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    QCOMPARE(explain_hint(full, {}).kind, ExplainedHint::Kind::Solved);
}

// A collision is named at its point; a board whose slot 1 can take no piece says so. Both name
// the pieces to take off, and a challenge's given pieces are never among them.
void TestExplainedHint::blockedBoardsSayWhyAndWhatToTakeOff() {
    BoardState clash;
    reset_game(clash);
    apply(clash, Move::place_turned(1, 1, 0, false));
    apply(clash, Move::place_turned(2, 2, 0, false));
    const ExplainedHint collision = explain_hint(clash, {});
    QCOMPARE(collision.kind, ExplainedHint::Kind::Blocked);
    QVERIFY(collision.collision);
    QCOMPARE(collision.slot, 1);
    QCOMPARE(collision.corner, 2);
    QVERIFY(!collision.take_off.empty());

    // Piece 1 in slot 2 and piece 2 in slot 5 leave slot 1 needing spikes at its two outer
    // corners alone, and piece 10, the one that shows them, lies in slot 13.
    BoardState stuck;
    reset_game(stuck);
    apply(stuck, Move::place_turned(1, 2, 0, false));
    apply(stuck, Move::place_turned(2, 5, 0, false));
    apply(stuck, Move::place_turned(10, 13, 0, false));
    const ExplainedHint dead = explain_hint(stuck, {});
    QCOMPARE(dead.kind, ExplainedHint::Kind::Blocked);
    QVERIFY(!dead.collision);
    QCOMPARE(dead.dead_end.what, DeadEnd::What::Slot);
    QCOMPARE(dead.dead_end.slot, 1);
    QVERIFY(!dead.take_off.empty());
    PerPiece<bool> fixed{};
    fixed[10] = true;
    const ExplainedHint kept = explain_hint(stuck, {}, fixed);
    QVERIFY(std::find(kept.take_off.begin(), kept.take_off.end(), 10) == kept.take_off.end());
}

void TestExplainedHint::sentencesReadAsThePlayerSeesThem() {
    // Challenge 1 with slots 1 and 2 laid: slot 8 has one candidate left.
    const BoardState one = challenge_board(1, {1, 2});
    const ExplainedHint fits = explain_hint(one, {});
    QCOMPARE(fits.kind, ExplainedHint::Kind::Explained);
    QCOMPARE(fits.steps.size(), size_t(1));
    const QStringList text = hint_sentences(fits, one);
    QCOMPARE(text.size(), 1);
    QVERIFY2(text.front().startsWith(QStringLiteral("Slot ")) &&
                 text.front().contains(QStringLiteral("; of the pieces left only piece ")) &&
                 text.front().endsWith(QStringLiteral(", fits.")),
             qPrintable(text.front()));

    const ExplainedHint stuck = explain_hint(challenge_board(7104), {});
    QCOMPARE(hint_sentences(stuck, challenge_board(7104)),
             QStringList{QStringLiteral("The one completion puts piece %1 in slot %2.")
                             .arg(stuck.move.piece)
                             .arg(stuck.move.slot)});

    BoardState clash;
    reset_game(clash);
    apply(clash, Move::place_turned(1, 1, 0, false));
    apply(clash, Move::place_turned(2, 2, 0, false));
    const QStringList blocked = hint_sentences(explain_hint(clash, {}), clash);
    QCOMPARE(blocked.size(), 2);
    QCOMPARE(blocked.front(), QStringLiteral("Two spikes meet at corner 2 of slot 1."));
    QVERIFY(blocked.back().startsWith(QStringLiteral("Take off piece")));
}

QTEST_APPLESS_MAIN(TestExplainedHint)
#include "tst_explained_hint.moc"
