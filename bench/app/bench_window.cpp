// Speed of the game window: one frame of a drag (move or turn), a paint of the whole window and a
// tick of the play clock, with the scene shown at k = 1 and 1.5 (the argument is 100 k). Run with
// QT_SCALE_FACTOR=2 for a screen of device pixel ratio 2.
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

#include "app/puzzle_game_form.h"

using namespace plumbrix;

namespace {

PuzzleGameForm* g_form = nullptr;

// A mouse event on piece p's control, as the window system delivers it, with the left button.
void mouse_on_piece(PuzzleGameForm& form, int p, QEvent::Type type, QPointF global) {
    QWidget* piece = form.board().piece(p);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, piece->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(piece, &event);
}

// Sizes the window as a player's window of that size is: the scene at k = percent / 100 below
// the menu bar and above the status line. Lets it settle.
void show_at(benchmark::State& state) {
    const double k = static_cast<double>(state.range(0)) / 100.0;
    g_form->resize(static_cast<int>(std::lround(1440 * k)),
                   static_cast<int>(std::lround(860 * k)) + g_form->chrome_height());
    QApplication::processEvents();
    if (std::abs(g_form->scene_scale().k() - k) > 1e-3)
        state.SkipWithError("the window does not show the scene at this k");
    g_form->repaint();
}

// One frame while a piece follows the pointer: the move handler, then the window repainted at
// once, as the next paint after a move does it (the moved piece rebuilds its picture).
void BM_DragFrame(benchmark::State& state) {
    show_at(state);
    PuzzleGameForm& form = *g_form;
    const QPointF start =
        form.board().piece(3)->mapToGlobal(QPointF(form.board().piece(3)->rect().center()));
    mouse_on_piece(form, 3, QEvent::MouseButtonPress, start);
    int i = 0;
    for (auto _ : state) {
        // Back and forth over the board, a few pixels a frame as a hand moves.
        const QPointF at = start + QPointF(-(i % 100) * 3, -(i % 100) * 3);
        mouse_on_piece(form, 3, QEvent::MouseMove, at);
        form.repaint();
        ++i;
    }
    mouse_on_piece(form, 3, QEvent::MouseButtonRelease, QPointF());
    form.NewGameButtonClick();
}
BENCHMARK(BM_DragFrame)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

// The same frame as the window paints it for the player: the move handler, then the pending
// paint, which covers only what changed (the piece's old and new places).
void BM_DragFrameAsPainted(benchmark::State& state) {
    show_at(state);
    PuzzleGameForm& form = *g_form;
    const QPointF start =
        form.board().piece(3)->mapToGlobal(QPointF(form.board().piece(3)->rect().center()));
    mouse_on_piece(form, 3, QEvent::MouseButtonPress, start);
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF(-(i % 100) * 3, -(i % 100) * 3);
        mouse_on_piece(form, 3, QEvent::MouseMove, at);
        QApplication::processEvents();
        ++i;
    }
    mouse_on_piece(form, 3, QEvent::MouseButtonRelease, QPointF());
    form.NewGameButtonClick();
}
BENCHMARK(BM_DragFrameAsPainted)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

// One frame while a piece is turned by its rim: every move turns and redraws its picture.
void BM_RimTurnFrame(benchmark::State& state) {
    show_at(state);
    PuzzleGameForm& form = *g_form;
    const double k = form.scene_scale().k();
    const double r = 80 * k; // the pointer goes round the piece's rim at any scale
    const QPointF centre =
        form.board().piece(3)->mapToGlobal(QPointF(form.board().piece(3)->rect().center()));
    // The press lands on the dark ring (58 px out), which a press must hit to grab the piece.
    mouse_on_piece(form, 3, QEvent::MouseButtonPress, centre + QPointF(58 * k, 0));
    if (!form.board().press_held() || !form.board().motion().rotate_grab)
        state.SkipWithError("the press did not grab the rim");
    int i = 0;
    for (auto _ : state) {
        const double rad = (i % 360) * M_PI / 180.0;
        mouse_on_piece(form, 3, QEvent::MouseMove,
                       centre + QPointF(r * std::cos(rad), r * std::sin(rad)));
        form.repaint();
        ++i;
    }
    mouse_on_piece(form, 3, QEvent::MouseButtonRelease, QPointF());
    form.NewGameButtonClick();
}
BENCHMARK(BM_RimTurnFrame)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

// The whole window painted into a picture: board, 13 pieces, buttons and selector. The picture
// is made once, as the window's backing store is: at k = 1.5 and ratio 2 it holds 11 million
// pixels, and allocating it anew for every paint would cost more than the painting. It has the
// backing store's pixel format (opaque RGB32 on X11 and offscreen), so every picture is drawn
// into it as into the window.
void BM_WholeWindowPaint(benchmark::State& state) {
    show_at(state);
    PuzzleGameForm& form = *g_form;
    const double ratio = form.devicePixelRatioF();
    QImage::Format format = QImage::Format_RGB32;
    if (QPaintDevice* store = form.backingStore()->paintDevice();
        store && store->devType() == QInternal::Image)
        format = static_cast<QImage*>(store)->format();
    QImage picture(form.size() * ratio, format);
    picture.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        form.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_WholeWindowPaint)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

// One tick of the play clock: a second later the status line's clock label takes its new text and
// is repainted, the only part of the window a tick changes.
void BM_ClockTick(benchmark::State& state) {
    show_at(state);
    PuzzleGameForm& form = *g_form;
    qint64 now = 0;
    form.session().set_time_source([&now] { return now; });
    QLabel* clock = nullptr;
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->accessibleName() == QLatin1String("Time and moves"))
            clock = label;
    if (!clock) {
        state.SkipWithError("no clock in the status line");
        return;
    }
    for (auto _ : state) {
        now += 1000;
        emit form.session().clock_changed(true); // as the clock's timer does each second
        clock->repaint();
    }
}
BENCHMARK(BM_ClockTick)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// The yardstick of the whole-window paint: the same picture filled with one colour, every pixel
// written once, which is the least any paint of the whole window costs. Painting is bound by
// writing memory, and on a shared machine the speed of memory swings from run to run; the ratio
// of the two, run side by side, swings far less than either.
void BM_PlainFill(benchmark::State& state) {
    show_at(state);
    const PuzzleGameForm& form = *g_form;
    QImage picture(form.size() * form.devicePixelRatioF(), QImage::Format_RGB32);
    const QColor ground = form.palette().color(QPalette::Window);
    for (auto _ : state) {
        picture.fill(ground);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PlainFill)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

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
