// Speed of the game window: one frame of a drag (move or turn) and a paint of the whole window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

#include "app/puzzle_game_form.h"

using namespace plumbrix;

namespace {

PuzzleGameForm* g_form = nullptr;

// One frame while a piece follows the pointer: the move handler, then the window repainted at
// once, as the next paint after a move does it (the moved piece rebuilds its picture).
void BM_DragFrame(benchmark::State& state) {
    PuzzleGameForm& form = *g_form;
    const QPointF start = form.Piece[3]->mapToGlobal(QPointF(100, 100));
    form.PieceMouseDown(3, start);
    int i = 0;
    for (auto _ : state) {
        // Back and forth over the board, a few pixels a frame as a hand moves.
        const QPointF at = start + QPointF(-(i % 100) * 3, -(i % 100) * 3);
        form.PieceMouseMove(3, at, Qt::LeftButton, Qt::NoModifier);
        form.repaint();
        ++i;
    }
    form.NewGameButtonClick();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

// One frame while a piece is turned by its rim: every move turns and redraws its picture.
void BM_RimTurnFrame(benchmark::State& state) {
    PuzzleGameForm& form = *g_form;
    const QPointF centre = form.Piece[3]->mapToGlobal(QPointF(100, 100));
    form.PieceMouseDown(3, centre + QPointF(80, 0));
    int i = 0;
    for (auto _ : state) {
        const double rad = (i % 360) * M_PI / 180.0;
        form.PieceMouseMove(3, centre + QPointF(80 * std::cos(rad), 80 * std::sin(rad)),
                            Qt::LeftButton, Qt::NoModifier);
        form.repaint();
        ++i;
    }
    form.NewGameButtonClick();
}
BENCHMARK(BM_RimTurnFrame)->Unit(benchmark::kMillisecond);

// The whole window painted into a picture: board, 13 pieces, buttons and selector.
void BM_WholeWindowPaint(benchmark::State& state) {
    PuzzleGameForm& form = *g_form;
    for (auto _ : state) {
        const QPixmap picture = form.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_WholeWindowPaint)->Unit(benchmark::kMillisecond);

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

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
