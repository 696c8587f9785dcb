// Speed of the solver: the complete enumeration, the symmetry classes and a completion.
#include <benchmark/benchmark.h>

#include "model/solver.h"

using namespace plumbrix;

static void BM_EnumerateSolutions(benchmark::State& state) {
    for (auto _ : state) {
        auto solutions = enumerate_solutions();
        benchmark::DoNotOptimize(solutions.data());
        state.counters["solutions"] = double(solutions.size());
    }
    state.SetLabel("all solutions, canonical and sorted");
}
BENCHMARK(BM_EnumerateSolutions)->Unit(benchmark::kMillisecond);

static void BM_CountSymmetryClasses(benchmark::State& state) {
    const auto solutions = enumerate_solutions();
    for (auto _ : state) {
        const int classes = count_symmetry_classes(solutions);
        benchmark::DoNotOptimize(classes);
        state.counters["classes"] = classes;
    }
}
BENCHMARK(BM_CountSymmetryClasses)->Unit(benchmark::kMillisecond);

// The hardest completions start from few pieces: the empty board, and one piece that no
// solution allows where it lies (the search has to prove that nothing extends it).
static void BM_CompleteEmptyBoard(benchmark::State& state) {
    for (auto _ : state) {
        auto completion = complete_solution(SolutionState{});
        benchmark::DoNotOptimize(completion);
    }
}
BENCHMARK(BM_CompleteEmptyBoard)->Unit(benchmark::kMicrosecond);

static void BM_CompleteImpossibleBoard(benchmark::State& state) {
    const auto solutions = enumerate_solutions();
    // Piece 1 in a slot where no solution has it.
    SolutionState partial;
    for (int s = 1; s <= kSlotCount; ++s) {
        bool used = false;
        for (const auto& sol : solutions)
            used |= sol.slot[1] == s;
        if (!used) {
            partial.slot[1] = s;
            break;
        }
    }
    for (auto _ : state) {
        auto completion = complete_solution(partial);
        benchmark::DoNotOptimize(completion);
    }
    state.SetLabel("piece 1 in slot " + std::to_string(partial.slot[1]));
}
BENCHMARK(BM_CompleteImpossibleBoard)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
