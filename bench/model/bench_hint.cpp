// Speed of hints on boards from empty to blocked, and of a collection's progress figures.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/hint.h"
#include "model/progress.h"

using namespace plumbrix;

namespace {

// A board laid from solution 2000: `laid` pieces as the solution has them, `wrong` of them
// turned one step away so that they block it.
BoardState board(const std::vector<int>& laid, const std::vector<int>& wrong) {
    SolutionState sol = solution_catalog().solutions[2000];
    for (int p : wrong)
        sol.angle[p] += 60;
    BoardState state;
    reset_game(state);
    for (int p : laid)
        apply(state, Move::place_turned(p, sol.slot[p], sol.angle[p], sol.flipped[p]));
    return state;
}

// A collection of 7,000 solutions: a hint then has to pass over most of the solutions it holds.
HeldSolutions big_collection() {
    HeldSolutions held(solution_catalog().solutions.size(), false);
    for (size_t i = 0; i < 7000 && i < held.size(); ++i)
        held[i] = true;
    return held;
}

const std::vector<int> kTwelve = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

} // namespace

// The catalog is built once, on the first hint or progress figure of the process.
static void BM_CatalogFirstUse(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(&solution_catalog());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_CatalogFirstUse)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The symmetry classes are built once, on the first progress figure of the process.
static void BM_ClassesFirstUse(benchmark::State& state) {
    solution_catalog();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(&symmetry_classes());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ClassesFirstUse)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_Hint(benchmark::State& state, std::vector<int> laid, std::vector<int> wrong,
                    bool collection) {
    const BoardState b = board(laid, wrong);
    const HeldSolutions held = collection ? big_collection() : HeldSolutions{};
    HintOutcome outcome{};
    for (auto _ : state) {
        const Hint hint = find_hint(b, held);
        outcome = hint.outcome;
        benchmark::DoNotOptimize(hint);
    }
    const char* names[] = {"place", "solved", "blocked", "more than three"};
    state.SetLabel(names[int(outcome)]);
}
BENCHMARK_CAPTURE(BM_Hint, empty_board, std::vector<int>{}, std::vector<int>{}, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, empty_board_7000_held, std::vector<int>{}, std::vector<int>{}, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, one_piece_short, kTwelve, std::vector<int>{}, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, blocked_by_one, kTwelve, std::vector<int>{2}, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, blocked_by_two, kTwelve, std::vector<int>{2, 5}, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, blocked_by_three, kTwelve, std::vector<int>{2, 3, 5}, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Hint, more_than_three, kTwelve, std::vector<int>{2, 3, 5, 6, 8, 9, 10}, false)
    ->Unit(benchmark::kMicrosecond);

// Progress of a 7,000-record collection from its canonical keys.
static void BM_Progress7000(benchmark::State& state) {
    const SolutionCatalog& c = solution_catalog();
    std::vector<SolutionKey> keys;
    for (size_t i = 0; i < 7000; ++i)
        keys.push_back(solution_key(c.solutions[i]));
    for (auto _ : state) {
        const Progress p = collection_progress(held_solutions(keys));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Progress7000)->Unit(benchmark::kMicrosecond);

// The same figures from the keys alone, as the game's progress line counts them: no catalog.
static void BM_ProgressFromKeys7000(benchmark::State& state) {
    const SolutionCatalog& c = solution_catalog();
    std::vector<SolutionKey> keys;
    for (size_t i = 0; i < 7000; ++i)
        keys.push_back(solution_key(c.solutions[i]));
    for (auto _ : state) {
        const Progress p = collection_progress(keys);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ProgressFromKeys7000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
