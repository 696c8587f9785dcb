// Drawing of the board, the pieces and the collision ring, checked pixel by pixel.
#include <QtTest>
#include <cmath>

#include "model/corner_points.h"
#include "model/geometry.h"
#include "painted.h"
#include "ui/board_guides.h"
#include "ui/help_window.h"
#include "ui/painting.h"
#include "ui/pictures.h"
#include "ui/piece_painting.h"
#include "ui/piece_parts.h"

using namespace plumbrix;
using ui::PieceLook;

namespace {

PieceLook look(int angle, bool flipped = false, bool selected = false, double offset = 0.5) {
    PieceLook l;
    l.angle = angle;
    l.flipped = flipped;
    l.selected = selected;
    l.pivot_offset = offset;
    return l;
}

bool is_brown(QRgb c) {
    return c == qRgba(133, 106, 86, 255);
}

} // namespace

class TestPainting : public QObject {
    Q_OBJECT
  private slots:
    void whole_turns_show_the_picture_exactly_data();
    void whole_turns_show_the_picture_exactly();
    void turns_clockwise_about_the_centre();
    void six_spikes_look_alike_after_a_sixth_turn();
    void mirror_comes_after_the_turn();
    void selection_disc_is_centred_and_survives_the_mirror();
    void parts_put_together_match_the_whole_drawing_data();
    void parts_put_together_match_the_whole_drawing();
    void board_pixels_data();
    void board_pixels();
    void board_lies_within_its_picture_rectangle();
    void collision_ring_pixels();
    void corner_guides_mark_every_point();
    void help_picture_rings_its_collision();
};

void TestPainting::whole_turns_show_the_picture_exactly_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("offset");
    QTest::newRow("piece 1 at 0") << 1 << 0 << 0.5;
    QTest::newRow("piece 5 at 360") << 5 << 360 << 0.5;
    QTest::newRow("piece 9 at -360") << 9 << -360 << 0.5;
    QTest::newRow("piece 12 at 720") << 12 << 720 << 0.5;
    QTest::newRow("piece 6 at 0, pivot 0.6") << 6 << 0 << 0.6;
    QTest::newRow("piece 6 at 360, pivot 0.6") << 6 << 360 << 0.6;
}

void TestPainting::whole_turns_show_the_picture_exactly() {
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(double, offset);
    const QImage picture = ui::piece_picture(piece);
    QCOMPARE(ui::render_piece(piece, look(angle, false, false, offset)), picture);
}

void TestPainting::turns_clockwise_about_the_centre() {
    // Piece 12 has its one spike at the top; a clockwise quarter turn points it to the right.
    const QImage quarter = ui::render_piece(12, look(90));
    QCOMPARE(qAlpha(quarter.pixel(100 + 90, 99)), 255);
    QCOMPARE(qAlpha(quarter.pixel(99 - 90, 99)), 0);
    QCOMPARE(qAlpha(quarter.pixel(99, 99 - 90)), 0);
    // A sixth of a turn brings it onto corner 2 (upper right, 30 degrees above the x axis).
    const QImage sixth = ui::render_piece(12, look(60));
    QCOMPARE(qAlpha(sixth.pixel(100 + 78, 99 - 45)), 255);
    QCOMPARE(qAlpha(sixth.pixel(99 - 78, 99 - 45)), 0);
}

void TestPainting::six_spikes_look_alike_after_a_sixth_turn() {
    // Piece 1 looks the same after any turn by 60 degrees; what remains is the antialiasing of
    // outlines drawn at another angle. A turn about a point half a pixel off the centre shifts
    // the outline and shows differences of about 150.
    const QImage picture = ui::piece_picture(1);
    QCOMPARE_LT(max_difference(ui::render_piece(1, look(60)), picture), 100);
    QCOMPARE_LT(max_difference(ui::render_piece(1, look(-120)), picture), 100);
    // Piece 6 turns about a point a tenth of a pixel off the centre: close, not equal.
    const QImage turned = ui::render_piece(6, look(60, false, false, 0.6));
    QVERIFY(turned != ui::render_piece(6, look(60)));
    QCOMPARE_LT(max_difference(turned, ui::render_piece(6, look(60))), 100);
}

void TestPainting::mirror_comes_after_the_turn() {
    const QImage turned = ui::render_piece(12, look(60));
    const QImage flipped = ui::render_piece(12, look(60, true));
    // The mirrored outline is drawn anew, so its antialiased edge may round a few levels apart.
    QCOMPARE(flipped.size(), turned.size());
    QCOMPARE_LE(max_difference(flipped, turned.mirrored(true, false)), 8);
    // The spike turned to corner 2 now shows at corner 6 (upper left).
    QCOMPARE(qAlpha(flipped.pixel(99 - 78, 99 - 45)), 255);
    QCOMPARE(qAlpha(flipped.pixel(100 + 78, 99 - 45)), 0);
}

void TestPainting::selection_disc_is_centred_and_survives_the_mirror() {
    const QImage picture = ui::piece_picture(1);
    const QImage selected = ui::render_piece(1, look(0, false, true));
    QCOMPARE(selected.pixel(99, 99), qRgba(255, 255, 255, 255));
    QCOMPARE(selected.pixel(100, 105), qRgba(255, 255, 255, 255));
    for (QPoint edge : {QPoint(88, 99), QPoint(111, 100), QPoint(100, 88), QPoint(99, 111)})
        QCOMPARE(selected.pixel(edge), qRgba(0, 0, 0, 255));
    for (QPoint outside : {QPoint(87, 99), QPoint(112, 100), QPoint(99, 87), QPoint(100, 112),
                           QPoint(89, 89), QPoint(110, 110)})
        QCOMPARE(selected.pixel(outside), picture.pixel(outside));
    // The disc itself is symmetric: it shows the same after the mirror.
    const QImage flipped = ui::render_piece(1, look(0, true, true));
    for (int y = 86; y < 114; ++y)
        for (int x = 86; x < 114; ++x)
            QCOMPARE(flipped.pixel(x, y), selected.pixel(x, y));

    // The unselected piece carries no disc.
    QCOMPARE(ui::render_piece(1, look(0)).pixel(99, 99), qRgba(0, 0, 255, 255));
}

void TestPainting::parts_put_together_match_the_whole_drawing_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("scale");
    QTest::newRow("piece 1 at rest") << 1 << 0 << false << 1.0;
    QTest::newRow("piece 3 turned by a sixth, mirrored") << 3 << 60 << true << 1.0;
    QTest::newRow("piece 6 turned about its own pivot") << 6 << 120 << false << 1.0;
    QTest::newRow("piece 6 mid-turn, mirrored, at 1.5") << 6 << 37 << true << 1.5;
    QTest::newRow("piece 9 mid-turn at 3") << 9 << -101 << false << 3.0;
    QTest::newRow("piece 12 at 0.75") << 12 << 300 << true << 0.75;
}

// The window puts pieces together from a disc and spikes; drawn whole from the shapes (as a
// picture of the board is drawn), the piece must look the same: the parts lie where the turn,
// the pivot and the mirror put them, and only antialiased edges may round apart.
void TestPainting::parts_put_together_match_the_whole_drawing() {
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(double, scale);
    PieceLook l = look(angle, flipped, true, piece == 6 ? 0.6 : 0.5);
    l.marked = true;
    const QImage parts = ui::render_piece(piece, l, scale);
    QImage whole(parts.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.scale(scale, scale);
    ui::paint_piece(painter, piece, l);
    painter.end();
    // Where the disc and a spike meet the layers round up to about 40 levels apart; a part a
    // fifth of a pixel out of place differs by some 100.
    QCOMPARE_LE(max_difference(parts, whole), 48);
}

void TestPainting::board_pixels_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expect");
    // Slot 1 is centred on (188, 130): its one-pixel circle of radius 50, clear inside.
    QTest::newRow("slot 1 left") << QPoint(138, 130) << "black";
    QTest::newRow("slot 1 right") << QPoint(238, 130) << "black";
    QTest::newRow("slot 1 top") << QPoint(188, 80) << "black";
    QTest::newRow("slot 1 centre") << QPoint(188, 130) << "clear";
    QTest::newRow("slot 1 inside line") << QPoint(140, 130) << "clear";
    QTest::newRow("slot 13 bottom") << QPoint(596, 420) << "black";
    // Arc 6 around (-16, 250) covers -63..63 degrees: its right-hand side.
    QTest::newRow("arc 6 at 0") << QPoint(48, 250) << "brown";
    QTest::newRow("arc 6 pen edge") << QPoint(44, 250) << "brown";
    QTest::newRow("arc 6 beyond pen") << QPoint(54, 250) << "clear";
    // Arc 7 around (800, 250) covers 122.4..180 and -180..-122.4: its left-hand side only.
    QTest::newRow("arc 7 at 180") << QPoint(736, 250) << "brown";
    QTest::newRow("arc 7 at 0 not drawn") << QPoint(864, 250) << "clear";
    // Arc 16 around (256, 490) covers 0..180 counter-clockwise: the upper half on screen.
    QTest::newRow("arc 16 at 90") << QPoint(256, 426) << "brown";
    QTest::newRow("arc 16 at -90 not drawn") << QPoint(256, 554) << "clear";
    // Arc 2 around (256, 10) covers -180..0: the lower half on screen.
    QTest::newRow("arc 2 at -90") << QPoint(256, 74) << "brown";
    // Arc 5 around (664, 10) covers -180..-63: not the part towards -40 degrees.
    QTest::newRow("arc 5 at -90") << QPoint(664, 74) << "brown";
    QTest::newRow("arc 5 at -40 not drawn") << QPoint(713, 51) << "clear";
    QTest::newRow("below the board") << QPoint(500, 700) << "clear";
}

void TestPainting::board_pixels() {
    QFETCH(QPoint, at);
    QFETCH(QString, expect);
    static const QImage board = ui::render_board();
    QCOMPARE(board.size(), QSize(1000, 1000));
    const QRgb c = board.pixel(at);
    if (expect == "black") // a one-pixel antialiased line on a pixel row or column
        QVERIFY2(qAlpha(c) >= 240 && qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0,
                 qPrintable(QString::number(c, 16)));
    else if (expect == "brown")
        QVERIFY2(is_brown(c), qPrintable(QString::number(c, 16)));
    else
        QCOMPARE(qAlpha(c), 0);
}

// The board control keeps only this rectangle of the board as its picture: nothing may lie
// beyond it, at any scale.
void TestPainting::board_lies_within_its_picture_rectangle() {
    for (const double scale : {0.75, 1.0, 3.0}) {
        const QImage board = ui::render_board(scale);
        const int w = int(std::ceil(ui::kBoardPictureWidth * scale));
        const int h = int(std::ceil(ui::kBoardPictureHeight * scale));
        bool reaches_right = false;
        bool reaches_bottom = false;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                if (qAlpha(board.pixel(x, y)) == 0)
                    continue;
                QVERIFY2(x < w && y < h,
                         qPrintable(QString("%1, %2 at %3").arg(x).arg(y).arg(scale)));
                reaches_right = reaches_right || x >= w - 8 * scale;
                reaches_bottom = reaches_bottom || y >= h - 8 * scale;
            }
        QVERIFY(reaches_right && reaches_bottom); // and the rectangle is not much larger
    }
}

void TestPainting::collision_ring_pixels() {
    const QImage ring = ui::render_error_ring();
    QCOMPARE(ring.size(), QSize(34, 34));
    const QRgb red = qRgba(255, 0, 0, 255);
    // The band runs from radius 7 to 17 around the control's middle.
    for (QPoint on : {QPoint(5, 16), QPoint(28, 17), QPoint(16, 5), QPoint(17, 28), QPoint(1, 17),
                      QPoint(32, 16), QPoint(16, 1), QPoint(17, 32)})
        QCOMPARE(ring.pixel(on), red);
    for (QPoint off :
         {QPoint(16, 16), QPoint(17, 17), QPoint(13, 17), QPoint(0, 0), QPoint(33, 33)})
        QCOMPARE(qAlpha(ring.pixel(off)), 0);
}

// A dot on each of the 40 corner points, nothing at the slot centres where pieces sit.
void TestPainting::corner_guides_mark_every_point() {
    const QImage guides = plumbrix::ui::render_corner_guides();
    for (const auto& point : plumbrix::corner_points())
        QVERIFY(qAlpha(guides.pixel(int(std::lround(point.x)), int(std::lround(point.y)))) > 200);
    for (int s = 1; s <= plumbrix::kSlotCount; ++s) {
        const plumbrix::Point c = plumbrix::slot_centre(s);
        QCOMPARE(qAlpha(guides.pixel(c.x, c.y)), 0);
    }
}

// The help picture shows the red ring around the point where piece 1 in slot 1 and piece 12 in
// slot 2 meet, and inside it the tips of both spikes, each in its piece's colour: the game's own
// ring (radii 7 to 17) would cover them. At ratio 2 the same picture has twice the pixels.
void TestPainting::help_picture_rings_its_collision() {
    for (const double ratio : {1.0, 2.0}) {
        const QImage picture = plumbrix::ui::render_help_picture(810, ratio);
        QCOMPARE(picture.width(), static_cast<int>(810 * ratio));
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QPointF point = plumbrix::ui::help_collision_point();
        const auto colour_at = [&](QPointF at) {
            return picture.pixelColor((at * ratio).toPoint());
        };
        const QColor band = colour_at(point + QPointF(plumbrix::ui::kHelpRingRadius, 0));
        QVERIFY2(band.red() > 200 && band.green() < 60 && band.blue() < 60,
                 qPrintable(band.name()));
        for (const int slot : {1, 2}) {
            const plumbrix::Point c = plumbrix::slot_centre(slot);
            const QPointF centre(c.x, c.y);
            const QColor piece = colour_at(centre + QPointF(0, 30));
            // Back from the point along the spike, within the old ring's outer radius.
            const QPointF step =
                (centre - point) / std::hypot(centre.x() - point.x(), centre.y() - point.y());
            bool seen = false;
            for (int d = 2; d < 17 && !seen; ++d)
                seen = colour_at(point + step * d) == piece;
            QVERIFY2(seen, qPrintable(QStringLiteral("ratio %1: the spike of slot %2 is hidden")
                                          .arg(ratio)
                                          .arg(slot)));
        }
    }
}

QTEST_MAIN(TestPainting)
#include "test_painting.moc"
