// Benchmarks of the data files: saving into a large file, reading records and lines back.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "storage/solution_record.h"
#include "storage/solutions_file.h"
#include "storage/text_file.h"

using namespace plumbrix;

namespace {

constexpr int kRecords = 7000;
const QString kDate = QStringLiteral("2026-12-15   10:30");

// A distinct record text for every k (boards need not be valid for the file's sake).
SolutionState numbered_solution(int k) {
    SolutionState s;
    for (int p = 1; p <= kPieceCount; ++p) {
        s.slot[p] = (p + k) % kSlotCount + 1;
        s.angle[p] = 60 * ((p * 7 + k) % 6);
        s.flipped[p] = p == 8 && k % 2 == 1;
    }
    s.angle[1] = k; // keeps every code distinct
    return s;
}

QStringList numbered_records(int count) {
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines.append(solution_record(numbered_solution(k), kDate));
    return lines;
}

// Puts the file back as it was and on the disk, so that every save starts from a settled file
// as it does in the game, where saves are seconds apart.
void restore(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        std::abort();
}

// One save of a new solution: lock, re-read 7,000 records, search them, write atomically.
void BM_SaveNewSolution(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray original = encode_lines(numbered_records(kRecords));
    const SolutionState fresh = numbered_solution(kRecords);
    for (auto _ : state) {
        state.PauseTiming();
        restore(path, original);
        state.ResumeTiming();
        if (save_solution(path, fresh, kDate).outcome != SaveResult::Outcome::Saved)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveNewSolution)->Unit(benchmark::kMillisecond);

// A save refused because the solution is the file's last record: the whole search, no write.
void BM_SaveDuplicateOfLastRecord(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    restore(path, encode_lines(numbered_records(kRecords)));
    const SolutionState last = numbered_solution(kRecords - 1);
    for (auto _ : state) {
        if (save_solution(path, last, kDate).outcome != SaveResult::Outcome::Duplicate)
            state.SkipWithError("duplicate not found");
    }
}
BENCHMARK(BM_SaveDuplicateOfLastRecord)->Unit(benchmark::kMillisecond);

// Splitting one record and reading it into a solution, as the slideshow and the repair do.
void BM_RecordFieldsAndSolution(benchmark::State& state) {
    const QStringList lines = numbered_records(kRecords);
    qsizetype i = 0;
    for (auto _ : state) {
        const SolutionState s = solution_from_fields(record_fields(lines.at(i)));
        benchmark::DoNotOptimize(s);
        i = (i + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordFieldsAndSolution);

// Reading a file of short lines "1" through the reader every data file goes through (the players,
// solutions, challenges and settings files, and `plumbrix-solutions check`): argument 0 the
// ending (0 CR LF, 1 LF, 2 CR), argument 1 the size in MiB (16 is the largest file read).
void BM_ReadLines(benchmark::State& state) {
    static const char* const kEndings[] = {"\r\n", "\n", "\r"};
    const QByteArray line = QByteArray("1") + kEndings[state.range(0)];
    const qsizetype size = state.range(1) * 1024 * 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    restore(path, line.repeated(size / line.size()));
    qsizetype lines = 0;
    for (auto _ : state) {
        const ReadByteLinesResult read = read_byte_lines(path);
        if (!read.ok)
            state.SkipWithError("not read");
        lines = read.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadLines)
    ->ArgsProduct({{0, 1, 2}, {1, 16}})
    ->ArgNames({"ending", "MiB"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
