// Benchmarks of the board check and the canonical form on a full board.
#include <benchmark/benchmark.h>

#include "model/board_check.h"
#include "model/canonical.h"
#include "model/record_loader.h"

namespace {

using namespace plumbrix;

// A real solution with pieces 12 and 13 the wrong way round and a few non-canonical turns, so the
// canonical form has work to do.
SolutionState laid_solution() {
    const int slots[] = {10, 13, 1, 12, 3, 4, 2, 9, 11, 5, 6, 8, 7};
    const int angles[] = {240, 120, 0, 300, 180, 240, 120, 60, 180, 0, 120, 0, 300};
    SolutionState s;
    for (int p = 1; p <= kPieceCount; ++p) {
        s.slot[p] = slots[p - 1];
        s.angle[p] = angles[p - 1];
    }
    s.flipped[1] = true;
    s.flipped[8] = true;
    return s;
}

void BM_CheckBoardFull(benchmark::State& st) {
    BoardState board;
    place_solution(board, laid_solution());
    check_placed_solution(board);
    int p = 1;
    for (auto _ : st) {
        const CheckResult r = check_board(board, p, board.piece_slot_address[p]);
        benchmark::DoNotOptimize(r.outcome);
        p = p % kPieceCount + 1;
    }
}
BENCHMARK(BM_CheckBoardFull);

void BM_NormalizeOrientation(benchmark::State& st) {
    const SolutionState laid = laid_solution();
    for (auto _ : st) {
        SolutionState s = laid;
        const NormalizeReport r = normalize_orientation(s);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(r.exchanged_12_13);
    }
}
BENCHMARK(BM_NormalizeOrientation);

} // namespace

BENCHMARK_MAIN();
