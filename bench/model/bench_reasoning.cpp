// Speed of explained hints on challenge boards and free boards, and of grading challenges.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/challenge.h"
#include "model/explained_hint.h"
#include "model/move_history.h"

using namespace plumbrix;

namespace {

BoardState laid(const SolutionState& sol, const PerPiece<bool>& which) {
    BoardState state;
    reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p)
        if (which[p])
            apply(state, Move::place_turned(p, sol.slot[p], sol.angle[p], sol.flipped[p]));
    return state;
}

const char* kind_name(ExplainedHint::Kind kind) {
    const char* names[] = {"solved", "explained", "shared", "open", "blocked"};
    return names[int(kind)];
}

} // namespace

// The first hint of challenge N, from its givens: levels 1 (1), 2 (19), 3 (825), 4 (3355, 3527,
// and 6937, whose explanation takes the longest to find) and one the rules cannot finish (7104).
static void BM_ExplainedHintChallenge(benchmark::State& state) {
    const Challenge c = challenge_series().challenge(int(state.range(0)));
    PerPiece<bool> given{};
    for (int p = 1; p <= kPieceCount; ++p)
        given[p] = c.is_given(p);
    const BoardState board = laid(c.solution, given);
    solution_catalog();
    ExplainedHint::Kind kind{};
    for (auto _ : state) {
        const ExplainedHint hint = explain_hint(board, {}, given);
        kind = hint.kind;
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel(kind_name(kind));
}
BENCHMARK(BM_ExplainedHintChallenge)
    ->Arg(1)
    ->Arg(19)
    ->Arg(825)
    ->Arg(3355)
    ->Arg(3527)
    ->Arg(6937)
    ->Arg(7104)
    ->Unit(benchmark::kMillisecond);

// A hint in the free game on k pieces of solution 2000 (pieces 1..k), from the empty board to
// one piece short.
static void BM_ExplainedHintFree(benchmark::State& state) {
    PerPiece<bool> which{};
    for (int p = 1; p <= state.range(0); ++p)
        which[p] = true;
    const BoardState board = laid(solution_catalog().solutions[2000], which);
    ExplainedHint::Kind kind{};
    for (auto _ : state) {
        const ExplainedHint hint = explain_hint(board, {});
        kind = hint.kind;
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel(kind_name(kind));
}
BENCHMARK(BM_ExplainedHintFree)->DenseRange(0, 12, 2)->Unit(benchmark::kMillisecond);

// Grading every challenge by the rules, as plumbrix-grade-challenges does once (the series
// made beforehand).
static void BM_GradeAllChallenges(benchmark::State& state) {
    const ChallengeSeries& series = challenge_series();
    for (int n = 1; n <= series.size(); ++n)
        series.challenge(n);
    for (auto _ : state) {
        int sum = 0;
        for (int n = 1; n <= series.size(); ++n)
            sum += reasoning_level(series.challenge(n).givens);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GradeAllChallenges)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
