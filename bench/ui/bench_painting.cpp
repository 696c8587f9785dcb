// Speed of the drawing layer: one piece painted, the board picture, a whole window scene.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "model/geometry.h"
#include "ui/painting.h"
#include "ui/piece_parts.h"

using namespace plumbrix;

namespace {

// Angles a turning piece passes through: none a multiple of 360.
int turning_angle(int i) {
    return 1 + (i * 37) % 358;
}

// One frame of the selected piece during a turn, at an odd angle with the disc, onto an opaque
// ground as the window paints it: from its shapes (argument 0), or from the kept parts (1), whose
// spikes at a new angle are drawn then.
void BM_PiecePaint(benchmark::State& state) {
    QImage ground(piece_size, piece_size, QImage::Format_RGB32);
    ground.fill(QColor(240, 240, 240));
    int i = 0;
    for (auto _ : state) {
        ui::PieceLook look;
        look.angle = turning_angle(i++);
        look.selected = true;
        look.flipped = (i & 1) != 0;
        QPainter painter(&ground);
        if (state.range(0) == 0)
            ui::paint_piece(painter, 2, look);
        else
            ui::paint_piece_parts(painter, QPoint(0, 0), 2, look, 1.0);
        painter.end();
        benchmark::DoNotOptimize(ground.constBits());
    }
}
BENCHMARK(BM_PiecePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BoardPicture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::render_board());
}
BENCHMARK(BM_BoardPicture)->Unit(benchmark::kMillisecond);

// The window's content at `scale` device pixels per game pixel (argument: 10 x scale): the board
// and 13 pieces at rest (5 on the board, the rest in the tray, turned by sixths) painted into one
// opaque image, the pieces from their kept parts (BM_WindowScene) or, for comparison, as one
// whole kept picture each (BM_WindowSceneWholePictures).
void paint_scene(benchmark::State& state, bool whole_pictures) {
    const double scale = state.range(0) / 10.0;
    const QImage board = ui::render_board(scale);
    PerPiece<QPoint> places;
    PerPiece<ui::PieceLook> looks;
    PerPiece<QImage> pictures;
    for (int p = 1; p <= kPieceCount; ++p) {
        const Point at = p <= 5 ? slot_position(p) : tray_position(p);
        places[p] = QPoint(int(std::lround(at.x * scale)), int(std::lround(at.y * scale)));
        looks[p].angle = 60 * (p % 6);
        pictures[p] = ui::render_piece(p, looks[p], scale);
    }
    QImage window(int(std::lround(client_width * scale)), int(std::lround(client_height * scale)),
                  QImage::Format_RGB32);
    for (auto _ : state) {
        window.fill(QColor(240, 240, 240));
        QPainter painter(&window);
        painter.drawImage(0, 0, board);
        for (int p = 1; p <= kPieceCount; ++p) {
            if (whole_pictures)
                painter.drawImage(places[p], pictures[p]);
            else
                ui::paint_piece_parts(painter, places[p], p, looks[p], scale);
        }
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

void BM_WindowScene(benchmark::State& state) {
    paint_scene(state, false);
}
void BM_WindowSceneWholePictures(benchmark::State& state) {
    paint_scene(state, true);
}
BENCHMARK(BM_WindowScene)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSceneWholePictures)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
