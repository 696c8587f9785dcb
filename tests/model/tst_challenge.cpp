// Tests of the challenge series: one completion each, by a naive search; levels; a fixed series.
#include <QTest>

#include "model/challenge.h"
#include "naive_search.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// The given pieces of a challenge plus the pieces `more` of its solution.
SolutionState with_pieces(const Challenge& c, std::initializer_list<int> more) {
    SolutionState board = c.givens;
    for (int p : more) {
        board.slot[p] = c.solution.slot[p];
        board.angle[p] = c.solution.angle[p];
        board.flipped[p] = c.solution.flipped[p];
    }
    return board;
}

SolutionState without_piece(SolutionState board, int p) {
    board.slot[p] = 0;
    board.angle[p] = 0;
    board.flipped[p] = false;
    return board;
}

// First, last and evenly spread challenges of every block: the naive search is too slow for all.
std::vector<int> sample_numbers() {
    std::vector<int> numbers;
    for (int block = 1; block <= kChallengeBlockCount; ++block) {
        const int first = first_challenge_of_block(block);
        const int last = first + kChallengesPerBlock - 1;
        for (int n = first; n < last; n += 199)
            numbers.push_back(n);
        numbers.push_back(last);
    }
    return numbers;
}

} // namespace

class TestChallenge : public QObject {
    Q_OBJECT

  private slots:
    void everyChallengeHasExactlyOneCompletion();
    void blocksGiveFewerPiecesAndRiseInEffort();
    void levelsPartitionTheSeries();
    void fewestGivensCannotLoseAPiece();
    void seriesIsTheSameInTwoGenerations();
    void uniquenessOfPartialBoards();
    void givensCompareByKindAndSpikes();
};

// The series is made with its own index of the solutions; the solver checks every challenge, and
// the naive search, which shares nothing with either, a sample of them.
void TestChallenge::everyChallengeHasExactlyOneCompletion() {
    const ChallengeSeries& series = challenge_series();
    for (int n = 1; n <= series.size(); ++n) {
        const Challenge c = series.challenge(n);
        QCOMPARE(c.number, n);
        QVERIFY2(has_unique_completion(c.givens),
                 qPrintable(QStringLiteral("challenge %1 has more than one completion").arg(n)));
        int given = 0;
        for (int p = 1; p <= kPieceCount; ++p)
            given += c.is_given(p) ? 1 : 0;
        QCOMPARE(c.given_count, given);
        QVERIFY(agrees_with_givens(c.solution, c.givens));
    }
    NaiveSearch naive;
    for (int n : sample_numbers()) {
        const Challenge c = series.challenge(n);
        const std::vector<Layout> found = naive.run(layout_of(c.givens));
        QVERIFY2(
            found.size() == 1,
            qPrintable(QStringLiteral("challenge %1: %2 completions").arg(n).arg(found.size())));
        QVERIFY(found.front() == layout_of(c.solution));
    }
}

void TestChallenge::blocksGiveFewerPiecesAndRiseInEffort() {
    const ChallengeSeries& series = challenge_series();
    // One challenge per class of solutions in each block, as the numbering without a series has it.
    QCOMPARE(series.size(), kChallengeCount);
    std::vector<int> smallest(kChallengeBlockCount + 1, kPieceCount);
    std::vector<int> largest(kChallengeBlockCount + 1, 0);
    for (int block = 1; block <= kChallengeBlockCount; ++block) {
        long effort = 0;
        const int first = first_challenge_of_block(block);
        for (int n = first; n < first + kChallengesPerBlock; ++n) {
            const Challenge c = series.challenge(n);
            QCOMPARE(challenge_block(n), block);
            QVERIFY(c.effort >= effort);
            effort = c.effort;
            smallest[block] = std::min(smallest[block], c.given_count);
            largest[block] = std::max(largest[block], c.given_count);
        }
    }
    for (int block = 2; block <= kChallengeBlockCount; ++block) {
        QVERIFY(smallest[block] < smallest[block - 1]);
        QVERIFY(largest[block] < largest[block - 1]);
    }
    QCOMPARE(smallest[kChallengeBlockCount], series.smallest_given_count());
}

// Levels are read from the graded table: every challenge has one, the levels' lists partition
// the series in rising numbers, and a challenge knows its place in its level's list.
void TestChallenge::levelsPartitionTheSeries() {
    const ChallengeSeries& series = challenge_series();
    std::vector<int> seen(size_t(series.size()) + 1, 0);
    const std::array<int, kChallengeLevelCount> sizes = {2017, 2144, 2189, 838};
    for (int level = 1; level <= kChallengeLevelCount; ++level) {
        const std::vector<int>& numbers = series.numbers_of_level(level);
        QCOMPARE(series.level_size(level), sizes[size_t(level - 1)]);
        QCOMPARE(series.first_of_level(level), numbers.front());
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        for (size_t i = 0; i < numbers.size(); i += 97) {
            const Challenge c = series.challenge(numbers[i]);
            QCOMPARE(c.level, level);
            QCOMPARE(c.number_in_level, int(i) + 1);
        }
        for (int n : numbers) {
            QCOMPARE(series.level_of(n), level);
            ++seen[size_t(n)];
        }
    }
    QVERIFY(std::all_of(seen.begin() + 1, seen.end(), [](int k) { return k == 1; }));
}

void TestChallenge::fewestGivensCannotLoseAPiece() {
    const ChallengeSeries& series = challenge_series();
    const int first = first_challenge_of_block(kChallengeBlockCount);
    for (int n = first; n <= series.size(); ++n) {
        const Challenge c = series.challenge(n);
        for (int p = 1; p <= kPieceCount; ++p)
            if (c.is_given(p))
                QVERIFY2(!has_unique_completion(without_piece(c.givens, p)),
                         qPrintable(QStringLiteral("challenge %1 piece %2").arg(n).arg(p)));
    }
}

void TestChallenge::seriesIsTheSameInTwoGenerations() {
    // Two series made from nothing, as two runs of the program would.
    const ChallengeSeries one;
    const ChallengeSeries two;
    QCOMPARE(one.size(), two.size());
    QCOMPARE(one.smallest_given_count(), two.smallest_given_count());
    std::vector<Challenge> forward;
    for (int n = 1; n <= two.size(); ++n)
        forward.push_back(two.challenge(n));
    // The other series is asked from its last block on: the order of asking changes nothing.
    for (int n = one.size(); n >= 1; --n) {
        const Challenge a = one.challenge(n);
        const Challenge& b = forward[size_t(n - 1)];
        QCOMPARE(a.givens, b.givens);
        QCOMPARE(a.solution, b.solution);
        QCOMPARE(a.effort, b.effort);
    }
}

void TestChallenge::uniquenessOfPartialBoards() {
    const Challenge c = challenge_series().challenge(challenge_series().size());
    int first_given = 1;
    while (!c.is_given(first_given))
        ++first_given;
    // A piece to find that shows other spikes when turned by one step.
    const auto turned_row = [&](int p, int steps) {
        return oriented_spikes(p, c.solution.angle[p] + 60 * steps, c.solution.flipped[p]);
    };
    int first_free = 1;
    while (c.is_given(first_free) || turned_row(first_free, 1) == turned_row(first_free, 0))
        ++first_free;
    SolutionState wrong = c.solution; // every piece placed, that one turned
    wrong.angle[first_free] = (wrong.angle[first_free] + 60) % 360;
    SolutionState shared = c.givens; // a free piece put into a given piece's slot
    shared.slot[first_free] = c.givens.slot[first_given];

    struct Case {
        const char* name;
        SolutionState board;
        bool unique;
    };
    const Case cases[] = {
        {"givens", c.givens, true},
        {"full solution", c.solution, true},
        {"givens and more of the solution", with_pieces(c, {1, 2, 3}), true},
        {"empty board", SolutionState{}, false},
        {"a given taken away", without_piece(c.givens, first_given), false},
        {"full board that is no solution", wrong, false},
        {"two pieces in one slot", shared, false},
    };
    for (const Case& k : cases) {
        QVERIFY2(has_unique_completion(k.board) == k.unique, k.name);
        // The naive search lays one piece per slot, so it cannot be shown the shared slot.
        if (!(k.board == shared))
            QVERIFY2((NaiveSearch().run(layout_of(k.board)).size() == 1) == k.unique, k.name);
    }
}

void TestChallenge::givensCompareByKindAndSpikes() {
    const Challenge c = challenge_series().challenge(42);
    SolutionState exchanged = c.solution; // 12 and 13 trade places: the same board to a player
    std::swap(exchanged.slot[12], exchanged.slot[13]);
    std::swap(exchanged.angle[12], exchanged.angle[13]);
    std::swap(exchanged.flipped[12], exchanged.flipped[13]);
    QVERIFY(agrees_with_givens(exchanged, c.givens));
    QVERIFY(agrees_with_givens(c.solution, SolutionState{}));

    // Any angle that shows the same spikes is as good; one that shows others is not.
    for (int p = 1; p <= kPieceCount; ++p) {
        if (!c.is_given(p))
            continue;
        for (int angle = 0; angle < 360; angle += 60) {
            for (bool flipped : {false, true}) {
                SolutionState turned = c.solution;
                turned.angle[p] = angle;
                turned.flipped[p] = flipped;
                const bool same = oriented_spikes(p, angle, flipped) ==
                                  oriented_spikes(p, c.solution.angle[p], c.solution.flipped[p]);
                QCOMPARE(agrees_with_givens(turned, c.givens), same);
            }
        }
        SolutionState gone = c.solution;
        gone.slot[p] = 0;
        QVERIFY(!agrees_with_givens(gone, c.givens));
    }
}

QTEST_APPLESS_MAIN(TestChallenge)
#include "tst_challenge.moc"
