// The self-painting controls: when a piece rebuilds its picture, mouse hand-off, ring and circle.
#include <QtTest>

#include "painted.h"
#include "ui/controls.h"
#include "ui/pictures.h"

using namespace plumbrix;

namespace {} // namespace

class TestViews : public QObject {
    Q_OBJECT
  private slots:
    void piece_rebuilds_after_a_move_or_on_request();
    void piece_hands_mouse_events_to_its_handlers();
    void ring_hides_when_pressed();
    void circle_image_clips_to_the_circle();
};

void TestViews::piece_rebuilds_after_a_move_or_on_request() {
    QWidget window;
    window.resize(600, 400);
    const QImage picture = ui::piece_picture(12);
    ui::PieceView piece(12, &window);
    int angle = 0;
    piece.look = [&] {
        ui::PieceLook l;
        l.angle = angle;
        return l;
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(piece.size(), QSize(200, 200));
    QCOMPARE(piece.shown_picture(), picture);
    QCOMPARE(painted(piece), picture);

    // A changed angle alone does not show until the control is moved or asked to rebuild.
    angle = 90;
    QCOMPARE(piece.shown_picture(), picture);
    piece.move(100, 50);
    const QImage quarter = ui::render_piece(picture, piece.look());
    QCOMPARE(painted(piece), quarter);

    angle = 180;
    piece.rebuild();
    QCOMPARE(piece.shown_picture(), ui::render_piece(picture, piece.look()));
    piece.resize(200, 200); // same size: no resize event, picture stays
    angle = 0;
    QCOMPARE(piece.shown_picture(), ui::render_piece(picture, [] {
                 ui::PieceLook l;
                 l.angle = 180;
                 return l;
             }()));
}

void TestViews::piece_hands_mouse_events_to_its_handlers() {
    ui::PieceView piece(3);
    QStringList seen;
    piece.on_press = [&](QMouseEvent* e) { seen << QString("press %1").arg(e->position().x()); };
    piece.on_move = [&](QMouseEvent*) { seen << "move"; };
    piece.on_release = [&](QMouseEvent*) { seen << "release"; };
    piece.show();
    QVERIFY(QTest::qWaitForWindowExposed(&piece));
    QTest::mousePress(&piece, Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(&piece, QPoint(60, 70));
    QTest::mouseRelease(&piece, Qt::LeftButton, {}, QPoint(60, 70));
    QCOMPARE(seen, QStringList({"press 40", "move", "release"}));

    ui::PieceView bare(4); // no handlers: events are simply dropped
    bare.show();
    QTest::mouseClick(&bare, Qt::LeftButton);
}

void TestViews::ring_hides_when_pressed() {
    QWidget window;
    ui::ErrorCircleView ring(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ring.size(), QSize(34, 34));
    QCOMPARE(painted(ring), ui::render_error_ring());
    QVERIFY(ring.isVisible());
    QTest::mousePress(&ring, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(ring.isHidden());
}

void TestViews::circle_image_clips_to_the_circle() {
    ui::CircleImage image;
    image.resize(300, 300);
    QImage black(300, 300, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    image.set_picture(black);
    const QImage shown = painted(image);
    QCOMPARE(shown.pixel(150, 150), qRgba(0, 0, 0, 255));
    QCOMPARE(shown.pixel(150, 2), qRgba(0, 0, 0, 255));
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(299, 299)), 0);
    QCOMPARE(qAlpha(shown.pixel(40, 40)), 0); // outside the circle, well inside the square
}

QTEST_MAIN(TestViews)
#include "test_views.moc"
