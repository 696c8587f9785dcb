// Speed of a collection's progress figures from the lines of a 7,000-record file.
#include <benchmark/benchmark.h>

#include "model/plain_record.h"
#include "model/progress.h"
#include "storage/solution_record.h"

using namespace plumbrix;

// Every step from the file's lines: read the state (the quick reader of the plain form), take its
// canonical key, mark the solutions held and count them and their classes.
static void BM_ProgressFromRecords7000(benchmark::State& state) {
    const SolutionCatalog& c = solution_catalog();
    QStringList lines;
    for (size_t i = 0; i < 7000; ++i)
        lines << solution_record(c.solutions[i], QStringLiteral("2024-05-01   12:00"));
    for (auto _ : state) {
        std::vector<SolutionKey> keys;
        keys.reserve(size_t(lines.size()));
        for (const QString& line : lines) {
            const QStringView view(line);
            const auto plain =
                read_plain_record(std::u16string_view(view.utf16(), size_t(view.size())));
            keys.push_back(
                canonical_key(plain ? *plain : solution_from_fields(record_fields(line))));
        }
        const Progress p = collection_progress(held_solutions(keys));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ProgressFromRecords7000)->Unit(benchmark::kMillisecond);

// The general field splitter alone, for comparison: what every record would cost without the
// quick reader.
static void BM_GeneralReader7000(benchmark::State& state) {
    const SolutionCatalog& c = solution_catalog();
    QStringList lines;
    for (size_t i = 0; i < 7000; ++i)
        lines << solution_record(c.solutions[i], QStringLiteral("2024-05-01   12:00"));
    for (auto _ : state)
        for (const QString& line : lines)
            benchmark::DoNotOptimize(solution_from_fields(record_fields(line)));
}
BENCHMARK(BM_GeneralReader7000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
