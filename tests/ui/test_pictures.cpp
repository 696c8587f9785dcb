// The pictures carried in the executable: present, the right size, and showing the spike table.
#include <QtTest>
#include <cmath>

#include "model/spikes.h"
#include "ui/pictures.h"

using namespace plumbrix;

namespace {

// The pixel at distance r from the picture's centre (the corner shared by pixels 99 and 100) in
// the direction `degrees`, clockwise from the x axis.
QRgb pixel_at(const QImage& image, double degrees, double r) {
    const double a = degrees * M_PI / 180.0;
    const int x = static_cast<int>(std::floor(100.0 + r * std::cos(a)));
    const int y = static_cast<int>(std::floor(100.0 + r * std::sin(a)));
    return image.pixel(x, y); // straight ARGB
}

bool is_opaque_black_or_blue(QRgb c) {
    return qAlpha(c) >= 240 && qRed(c) < 16 && qGreen(c) < 16;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
  private slots:
    void piece_picture_shows_its_spikes_data();
    void piece_picture_shows_its_spikes();
    void pieces_12_and_13_share_one_picture();
    void cursors_and_other_pictures();
};

void TestPictures::piece_picture_shows_its_spikes_data() {
    QTest::addColumn<int>("piece");
    for (int p = 1; p <= kPieceCount; ++p)
        QTest::addRow("piece %d", p) << p;
}

void TestPictures::piece_picture_shows_its_spikes() {
    QFETCH(int, piece);
    const QImage image = ui::piece_picture(piece);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(200, 200));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);

    QCOMPARE(image.pixel(99, 99), qRgba(0, 0, 255, 255));
    QCOMPARE(image.pixel(100, 100), qRgba(0, 0, 255, 255));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(199, 199)), 0);

    const SpikeRow& spikes = piece_spikes(piece);
    for (int k = 1; k <= kSpikeCount; ++k) {
        const double corner = (k - 1) * 60.0 - 90.0;
        for (double r = 85.0; r <= 93.0; r += 2.0) {
            const QRgb c = pixel_at(image, corner, r);
            if (spikes[k] == 1)
                QVERIFY2(
                    is_opaque_black_or_blue(c),
                    qPrintable(QString("corner %1 r %2 alpha %3").arg(k).arg(r).arg(qAlpha(c))));
            else
                QVERIFY2(qAlpha(c) == 0, qPrintable(QString("corner %1 r %2").arg(k).arg(r)));
        }
        // Between two corners the ring is whole: black at 61 px, blue inside, clear outside.
        QCOMPARE(pixel_at(image, corner + 30.0, 61.0), qRgba(0, 0, 0, 255));
        QCOMPARE(pixel_at(image, corner + 30.0, 45.0), qRgba(0, 0, 255, 255));
        QCOMPARE(qAlpha(pixel_at(image, corner + 30.0, 72.0)), 0);
    }
    // Tips reach the edge: 98 px out is still drawn for a spike at the top or bottom.
    if (spikes[1] == 1)
        QVERIFY(qAlpha(image.pixel(99, 1)) > 0 || qAlpha(image.pixel(100, 1)) > 0);
}

void TestPictures::pieces_12_and_13_share_one_picture() {
    QCOMPARE(ui::piece_picture(13), ui::piece_picture(12));
    QVERIFY(ui::piece_picture(11) != ui::piece_picture(12));
}

void TestPictures::cursors_and_other_pictures() {
    for (const QCursor& cursor : {ui::grab_cursor(), ui::grabbing_cursor()}) {
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        const QImage hand = cursor.pixmap().toImage();
        QCOMPARE(hand.size(), QSize(32, 32));
        QCOMPARE(qAlpha(hand.pixel(0, 0)), 0);
        QCOMPARE(hand.pixel(20, 24), qRgba(255, 255, 255, 255)); // the palm
    }
    QVERIFY(ui::grab_cursor().pixmap().toImage() != ui::grabbing_cursor().pixmap().toImage());

    const QImage slideshow = ui::slideshow_picture();
    QCOMPARE(slideshow.size(), QSize(300, 300));
    for (QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 299), QPoint(299, 299)})
        QCOMPARE(slideshow.pixel(corner), qRgba(0, 0, 0, 255));
    QCOMPARE(qAlpha(slideshow.pixel(150, 150)), 0);
    QCOMPARE(qAlpha(slideshow.pixel(10, 10)), 0);

    // The window icon: every size a task bar asks for, each with something drawn in its middle.
    const QIcon icon = ui::application_icon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const QSize& size : icon.availableSizes())
        QVERIFY(qAlpha(icon.pixmap(size).toImage().pixel(size.width() / 2, size.height() / 2)) > 0);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
