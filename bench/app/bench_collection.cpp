// The collection window on a 7,000-record collection: opening it to its first paint, scrolling a
// screenful of new thumbnails, and the memory it takes above the game's.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/puzzle_game_form.h"
#include "model/solver.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

using namespace plumbrix;

namespace {

PuzzleGameForm* g_form = nullptr;

double resident_mib() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Opens the window as the button does, until it is on screen and its tiles are painted.
ui::CollectionView* open_and_paint() {
    g_form->open_collection();
    ui::CollectionView* window = g_form->windows().collection();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window->records_view()->viewport()->repaint();
    return window;
}

void close_window(ui::CollectionView* window) {
    window->close();
    delete window;
}

// The first opening in the process: it also builds the solution catalog and its classes.
void BM_OpenCollection7000_FirstUse(benchmark::State& state) {
    for (auto _ : state) {
        ui::CollectionView* window = open_and_paint();
        state.PauseTiming();
        close_window(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCollection7000_FirstUse)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenCollection7000(benchmark::State& state) {
    for (auto _ : state) {
        ui::CollectionView* window = open_and_paint();
        state.PauseTiming();
        close_window(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCollection7000)->Unit(benchmark::kMillisecond);

// One page further down and the view painted: every tile in view is new (never drawn before).
void BM_ScrollScreenful(benchmark::State& state) {
    ui::CollectionView* window = open_and_paint();
    QListView* view = window->records_view();
    QScrollBar* bar = view->verticalScrollBar();
    const int before = window->thumbnails_drawn();
    int64_t pages = 0;
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) {
            state.PauseTiming();
            bar->setValue(0);
            close_window(window); // a fresh window has no thumbnail kept
            window = open_and_paint();
            view = window->records_view();
            bar = view->verticalScrollBar();
            state.ResumeTiming();
        }
        bar->setValue(bar->value() + bar->pageStep());
        view->viewport()->repaint();
        ++pages;
    }
    state.counters["tiles_per_page"] =
        pages ? double(window->thumbnails_drawn() - before) / double(pages) : 0;
    close_window(window);
}
BENCHMARK(BM_ScrollScreenful)->Unit(benchmark::kMillisecond);

// Resident memory of the game alone, then with the window open and scrolled through every
// record, page by page. Run alone (--benchmark_filter=Memory) to count the catalog too.
void BM_MemoryOpenWindow7000(benchmark::State& state) {
    for (auto _ : state) {
        const double game = resident_mib();
        ui::CollectionView* window = open_and_paint();
        QScrollBar* bar = window->records_view()->verticalScrollBar();
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            window->records_view()->viewport()->repaint();
        }
        window->tabs()->setCurrentIndex(1);
        window->classes_view()->viewport()->repaint();
        const double open = resident_mib();
        state.counters["game_MiB"] = game;
        state.counters["open_MiB"] = open;
        state.counters["above_game_MiB"] = open - game;
        close_window(window);
    }
}
BENCHMARK(BM_MemoryOpenWindow7000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // A private data home and working folder, so the window's start-up touches no real files.
    QTemporaryDir data_home;
    QTemporaryDir work;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_home.path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(work.path());

    RecordingMessageSink messages;
    PuzzleGameForm form(&messages);
    form.show();
    QApplication::processEvents();
    g_form = &form;

    // 7,000 distinct solutions as the game saves them (the solver alone, so the window's first
    // opening still builds the catalog itself).
    {
        const std::vector<SolutionState> solutions = enumerate_solutions();
        QStringList lines;
        for (size_t i = 0; i < 7000; ++i)
            lines << solution_record(solutions[i], QStringLiteral("2026-12-15   10:30"));
        QString error;
        if (!write_lines(form.roster().files().solutions, lines, &error))
            qFatal("cannot write the collection: %s", qPrintable(error));
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
