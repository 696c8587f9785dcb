// The SVG picture: what is painted on it, read back by an SVG renderer, looks as painted in pixels.
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>

#include "painted.h"
#include "ui/svg_picture.h"

using namespace plumbrix;

namespace {

using Drawing = std::function<void(QPainter&)>;
// Both sides of a comparison use this size, and document_is_titled_and_sized() spells it out as
// 120 and 80: a change here has to be made there too.
const QSize kCanvas(120, 80);

// Gives the reference picture: the drawing painted straight on a transparent image, without any
// SVG between.
QImage painted_in_pixels(const Drawing& draw) {
    QImage image(kCanvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // SVG renderers enlarge pictures smoothly.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

// Gives the SVG document of the same drawing. The title holds an ampersand, which XML does not
// allow unescaped, so the document is valid only if titles are escaped.
QByteArray written(const Drawing& draw) {
    ui::SvgPicture svg(kCanvas, QStringLiteral("A & B"));
    {
        // The inner block ends the painter, and with it the painting on the device, before
        // document() is read.
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return svg.document();
}

// Renders the document on a transparent canvas of the same size as the reference. An invalid
// document gives a null image, which the caller must check before comparing pixels.
QImage read_back(const QByteArray& document) {
    QSvgRenderer renderer(document);
    QImage image(kCanvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Columns 0 to 3 are see-through yellow, columns 4 to 7 opaque blue. The halves differ, so a
// mirrored, shifted or wrongly cropped picture shows, and so does a lost alpha channel.
// setPixelColor() replaces the blue and does not blend with it.
QImage two_colour_picture() {
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, QColor(255, 200, 0, 160));
    return image;
}

} // namespace

class TestSvgPicture : public QObject {
    Q_OBJECT
  private slots:
    void reads_back_as_painted_data();
    void reads_back_as_painted();
    void document_is_titled_and_sized();
};

void TestSvgPicture::reads_back_as_painted_data() {
    // Each row carries a function, which reads_back_as_painted() runs twice: once on pixels and
    // once on the SVG device.
    QTest::addColumn<Drawing>("draw");
    QTest::addRow("open arc stays open") << Drawing([](QPainter& p) {
        p.setPen(QPen(QColor(133, 106, 86), 6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath arc;
        // Moves to the start of the arc first; otherwise arcTo() would join it by a line from the
        // origin. The arc spans 30 to 150 degrees, and a wrongly closed path would show as a chord
        // between its ends.
        arc.arcMoveTo(QRectF(10, 10, 100, 100), 30);
        arc.arcTo(QRectF(10, 10, 100, 100), 30, 120);
        p.drawPath(arc);
    });
    QTest::addRow("ellipse, see-through fill, outline") << Drawing([](QPainter& p) {
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(255, 0, 0, 128));
        p.drawEllipse(QPointF(60, 40), 40, 25);
    });
    QTest::addRow("turned and scaled picture") << Drawing([](QPainter& p) {
        p.translate(60, 40);
        p.rotate(30);
        p.scale(6, 5);
        // The picture is 8 x 6, so drawing it at (-4, -3) puts its middle on the origin, and after
        // the transformations at (60, 40). It is enlarged to 48 x 30 and turned about that point.
        p.drawImage(QPointF(-4, -3), two_colour_picture());
    });
    QTest::addRow("part of a picture, painter opacity") << Drawing([](QPainter& p) {
        p.setOpacity(0.5);
        // The source takes columns 2 to 5, two of each colour, and stretches every pixel to 20 x
        // 10. Opacity multiplies with the picture's own alpha: 160 becomes 80 in the yellow part.
        p.drawImage(QRectF(10, 10, 80, 60), two_colour_picture(), QRectF(2, 0, 4, 6));
    });
    QTest::addRow("gradients, brush origin") << Drawing([](QPainter& p) {
        QLinearGradient down(0, 0, 0, 40);
        down.setColorAt(0, QColor(64, 64, 64));
        down.setColorAt(1, QColor(133, 106, 86));
        // The gradient runs from 0 to 40, and the origin moves it to 40 to 80, right over the
        // rectangle. If the origin were ignored, the rectangle would lie past the last stop and be
        // plain brown.
        p.setBrushOrigin(0, 40);
        p.fillRect(QRectF(0, 40, 60, 40), down);
        p.setBrushOrigin(0, 0);
        QRadialGradient round(QPointF(90, 40), 30);
        round.setColorAt(0, Qt::white);
        round.setColorAt(1, Qt::blue); // opaque: renderers blend see-through stops differently
        p.fillRect(QRectF(60, 0, 60, 80), round);
    });
    QTest::addRow("polyline, odd-even polygon, dashes, square ends") << Drawing([](QPainter& p) {
        p.setPen(QPen(Qt::darkGreen, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const QPointF zigzag[] = {{5, 70}, {25, 10}, {45, 70}, {65, 10}};
        p.drawPolyline(zigzag, 4);
        p.setPen(QPen(Qt::blue, 3, Qt::DashLine, Qt::SquareCap));
        p.drawLine(QPointF(70, 75), QPointF(115, 75));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::magenta);
        // The edges of the star cross each other: by the odd-even rule its middle stays empty,
        // while the winding rule would fill it.
        const QPointF star[] = {{95, 5}, {105, 45}, {75, 20}, {115, 20}, {85, 45}};
        p.drawPolygon(star, 5, Qt::OddEvenFill);
    });
}

void TestSvgPicture::reads_back_as_painted() {
    QFETCH(Drawing, draw);
    const QImage expected = painted_in_pixels(draw);
    const QImage shown = read_back(written(draw));
    QVERIFY2(!shown.isNull(), "not a valid SVG document");
    // Edges may be smoothed a little differently by the two ways of painting, so one pixel in 200
    // may differ: 9600 / 200 = 48 for this canvas.
    const int differing = differing_pixels(expected, shown);
    QVERIFY2(differing <= expected.width() * expected.height() / 200,
             qPrintable(QString::number(differing)));
}

void TestSvgPicture::document_is_titled_and_sized() {
    // Nothing is painted, so the header and the title must be there without any drawing.
    const QByteArray document = written([](QPainter&) {});
    QVERIFY(document.startsWith("<?xml"));
    QVERIFY(document.contains("<title>A &amp; B</title>"));
    QVERIFY(document.contains("width=\"120\" height=\"80\" viewBox=\"0 0 120 80\""));
    QSvgRenderer renderer(document);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), kCanvas);
}

QTEST_MAIN(TestSvgPicture)
#include "test_svg_picture.moc"
