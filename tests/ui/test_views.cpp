// The self-painting controls: what a piece paints, mouse hand-off, ring and circle.
#include <QtTest>

#include "painted.h"
#include "ui/board_controls.h"
#include "ui/painting.h"
#include "ui/pictures.h"
#include "ui/piece_parts.h"

using namespace plumbrix;

namespace {} // namespace

class TestViews : public QObject {
    Q_OBJECT
  private slots:
    void piece_paints_its_look_as_it_is_now();
    void piece_hands_mouse_events_to_its_handlers();
    void ring_hides_when_pressed();
    void circle_image_clips_to_the_circle();
};

// A piece keeps no picture: every paint shows its look as it is then, at any angle and mirror.
void TestViews::piece_paints_its_look_as_it_is_now() {
    QWidget window;
    window.resize(600, 400);
    const QImage picture = ui::piece_picture(12);
    ui::PieceView piece(12, &window);
    ui::PieceLook now;
    // The look is captured by reference, so changing now is enough for the next painting to show
    // it; the piece is not told of the change.
    piece.look = [&] { return now; };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(piece.size(), QSize(200, 200));
    QCOMPARE(piece.shown_picture(), picture);
    QCOMPARE(painted(piece), picture);

    now.angle = 90;
    const QImage quarter = painted(piece);
    // Makes sure that the turn changes the picture at all; without it the comparisons after it
    // could hold for a look that is ignored.
    QVERIFY(quarter != picture);
    QCOMPARE(quarter, ui::render_piece(12, now));
    QCOMPARE(piece.shown_picture(), quarter);

    now.flipped = true;
    // The angle of 90 is still set, so this checks turning, mirroring and selection together.
    now.selected = true;
    QCOMPARE(painted(piece), ui::render_piece(12, now));
    QVERIFY(piece.shows_shape_at(QPoint(10, 99)));   // the spike turned right, mirrored left
    QVERIFY(!piece.shows_shape_at(QPoint(190, 99))); // no spike on the right now
}

void TestViews::piece_hands_mouse_events_to_its_handlers() {
    ui::PieceView piece(3);
    QStringList seen;
    // The position is noted for the press alone, to show that the event itself reaches the handler
    // with coordinates of the piece: a press at (40, 50) must give "press 40".
    piece.on_press = [&](QMouseEvent* e) { seen << QString("press %1").arg(e->position().x()); };
    piece.on_move = [&](QMouseEvent*) { seen << "move"; };
    piece.on_release = [&](QMouseEvent*) { seen << "release"; };
    piece.show();
    QVERIFY(QTest::qWaitForWindowExposed(&piece));
    QTest::mousePress(&piece, Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(&piece, QPoint(60, 70));
    QTest::mouseRelease(&piece, Qt::LeftButton, {}, QPoint(60, 70));
    // Compares the whole list, so a missing, repeated or misplaced event fails.
    QCOMPARE(seen, QStringList({"press 40", "move", "release"}));

    ui::PieceView bare(4); // no handlers: events are simply dropped
    bare.show();
    // There is nothing to compare: the test passes if the click does no harm with the handlers
    // unset.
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
    // The ring is 34 wide, with its middle at 17. The point (2, 2) is about 21 from there, outside
    // the circle, so a press anywhere in the square has to count, and with the right button too.
    QTest::mousePress(&ring, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(ring.isHidden());
}

void TestViews::circle_image_clips_to_the_circle() {
    ui::CircleImage image;
    image.resize(300, 300);
    // The picture is opaque black up to its corners, so a transparent pixel in the result can come
    // from the clipping alone.
    QImage black(300, 300, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    image.set_picture(black);
    const QImage shown = painted(image);
    QCOMPARE(shown.pixel(150, 150), qRgba(0, 0, 0, 255));
    // The circle has radius 150 about (150, 150). This point is 148 from the middle and just
    // inside, while (40, 40) below is about 156 away and just outside.
    QCOMPARE(shown.pixel(150, 2), qRgba(0, 0, 0, 255));
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(299, 299)), 0);
    QCOMPARE(qAlpha(shown.pixel(40, 40)), 0); // outside the circle, well inside the square
}

QTEST_MAIN(TestViews)
#include "test_views.moc"
