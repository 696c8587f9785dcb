// Speed of the drawing layer: one piece rebuild, the board picture, a whole window scene.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "model/geometry.h"
#include "ui/painting.h"
#include "ui/pictures.h"

using namespace plumbrix;

namespace {

// Angles a turning piece passes through: none a multiple of 360, so every rebuild resamples.
int turning_angle(int i) {
    return 1 + (i * 37) % 358;
}

// One rebuild of the selected piece during a turn: resampled at an odd angle, with the disc.
void BM_PieceRebuild(benchmark::State& state) {
    const QImage picture = ui::piece_picture(2);
    int i = 0;
    for (auto _ : state) {
        ui::PieceLook look;
        look.angle = turning_angle(i++);
        look.selected = true;
        look.flipped = (i & 1) != 0;
        benchmark::DoNotOptimize(ui::render_piece(picture, look));
    }
}
BENCHMARK(BM_PieceRebuild)->Unit(benchmark::kMillisecond);

void BM_BoardPicture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::render_board());
}
BENCHMARK(BM_BoardPicture)->Unit(benchmark::kMillisecond);

// The window's content as the screen sees it: the board and 13 pieces (5 on the board, the rest
// in the tray) blended into one 1440 x 860 image. With `rebuild`, every piece picture is rebuilt
// first, as after a press on a piece.
void paint_scene(benchmark::State& state, bool rebuild) {
    const QImage board = ui::render_board();
    PerPiece<QImage> pictures;
    PerPiece<QImage> shown;
    PerPiece<Point> places;
    for (int p = 1; p <= kPieceCount; ++p) {
        pictures[p] = ui::piece_picture(p);
        places[p] = p <= 5 ? slot_position(p) : tray_position(p);
    }
    QImage window(client_width, client_height, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        for (int p = 1; p <= kPieceCount; ++p) {
            if (rebuild || shown[p].isNull()) {
                ui::PieceLook look;
                look.angle = turning_angle(i++ + p);
                shown[p] = ui::render_piece(pictures[p], look);
            }
        }
        window.fill(QColor(240, 240, 240));
        QPainter painter(&window);
        painter.drawImage(0, 0, board);
        for (int p = 1; p <= kPieceCount; ++p)
            painter.drawImage(places[p].x, places[p].y, shown[p]);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

void BM_WindowScene(benchmark::State& state) {
    paint_scene(state, false);
}
void BM_WindowSceneAllPiecesRebuilt(benchmark::State& state) {
    paint_scene(state, true);
}

BENCHMARK(BM_WindowScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSceneAllPiecesRebuilt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
