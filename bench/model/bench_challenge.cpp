// Speed of the challenges: making challenge N from nothing, and checking a unique completion.
#include <benchmark/benchmark.h>

#include "model/challenge.h"
#include "model/solver.h"

using namespace plumbrix;

// A fresh series each time, as in a program that has not made a challenge yet: the solutions
// are enumerated, the givens chosen and the challenge's level put in order. The work is spread
// over the cores, so the CPU column counts every thread: on one core it would take that long.
static void BM_MakeChallengeCold(benchmark::State& state) {
    const int number = int(state.range(0));
    for (auto _ : state) {
        const ChallengeSeries series;
        const Challenge c = series.challenge(number);
        benchmark::DoNotOptimize(c.givens);
        state.counters["level"] = c.level;
        state.counters["givens"] = c.given_count;
    }
}
BENCHMARK(BM_MakeChallengeCold)
    ->Arg(1)
    ->Arg(42)
    ->Arg(3000)
    ->Arg(5000)
    ->Arg(7188)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Once the program has made one challenge of a level, any other of that level.
static void BM_MakeChallengeWarm(benchmark::State& state) {
    const ChallengeSeries& series = challenge_series();
    const int number = int(state.range(0));
    series.challenge(number);
    for (auto _ : state) {
        const Challenge c = series.challenge(number);
        benchmark::DoNotOptimize(c.givens);
    }
}
BENCHMARK(BM_MakeChallengeWarm)->Arg(42)->Arg(7188)->Unit(benchmark::kMicrosecond);

// The partial board whose check is slowest among the challenges: the most effort in level 4.
static SolutionState hardest_givens() {
    const ChallengeSeries& series = challenge_series();
    return series.challenge(series.size()).givens;
}

static void BM_UniqueCompletion(benchmark::State& state) {
    SolutionState board;
    std::string label;
    switch (state.range(0)) {
    case 0:
        board = hardest_givens();
        label = "hardest challenge (one completion)";
        break;
    case 1:
        board = challenge_series().challenge(1).givens;
        label = "easiest challenge (one completion)";
        break;
    case 2:
        label = "empty board (thousands of completions)";
        break;
    case 3: {
        board = hardest_givens();
        for (int p = 1; p <= kPieceCount; ++p) {
            if (board.slot[p] != 0) {
                board.slot[p] = 0;
                break;
            }
        }
        label = "hardest challenge less a given (several)";
        break;
    }
    default: {
        // Piece 1 in a slot where no solution has it: the search has to prove there is none.
        const auto solutions = enumerate_solutions();
        for (int s = 1; s <= kSlotCount && board.slot[1] == 0; ++s) {
            bool used = false;
            for (const auto& sol : solutions)
                used |= sol.slot[1] == s;
            if (!used)
                board.slot[1] = s;
        }
        label = "no completion";
    }
    }
    bool unique = false;
    for (auto _ : state) {
        unique = has_unique_completion(board);
        benchmark::DoNotOptimize(unique);
    }
    state.SetLabel(label);
    state.counters["unique"] = unique ? 1 : 0;
}
BENCHMARK(BM_UniqueCompletion)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
