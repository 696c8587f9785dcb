// The statistics window: every text of the charts inside the picture and clear of the others at
// any font size and pixel ratio, empty charts saying how figures come, PNG and SVG saving.
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "model/solution_catalog.h"
#include "session/play_clock.h"
#include "storage/solution_record.h"
#include "ui/statistics_window.h"

using namespace plumbrix;

namespace {

// A player with finds over a fortnight, help taken, undated finds, challenges on three levels
// and times on two tables.
PlayerStatistics played() {
    // The figures are picked so that each label can be told from the others in the painted texts.
    // Any change here must be carried over to the expected labels in barsNameTheirFigures().
    PlayerStatistics s;
    // Five entries, for days 0, 3, 6, 9 and 12, so the dates run from 2026-11-20 to 2026-12-02.
    // Both counts grow with the day: day 3 gives 12 and 17, day 12 gives 48 and 62. The first and
    // last date are looked for as texts of the time chart.
    for (int day = 0; day < 14; day += 3)
        s.found_over_time.push_back({QDate(2026, 11, 20).addDays(day), 4 * day, 5 * day + 2});
    s.solutions_own = 60;
    s.solutions_with_help = 75;
    // The undated finds with help include the own ones: 4 and 3 are expected as "4 found on
    // unknown dates (3 own)", not as 7.
    s.undated_own = 3;
    s.undated_with_help = 4;
    // One entry for each kind of bar: complete without help, own and helped finds together, helped
    // finds alone, and nothing at all. The second one must read "12 + 3 / 1797", the complete one
    // plain "1797 / 1797".
    s.levels = {{{1797, 0, 1797}, {12, 3, 1797}, {0, 1, 1797}, {0, 0, 1797}}};
    s.free_classes_own = 40;
    s.classes_total = 1797;
    s.best[kFreeGameTable] = {3723000, 140};
    s.best[1] = {65000, 14};
    // A time without a move count: its label must be the time alone, with no separator or moves
    // after it. Tables given no entry at all are expected to say "no time yet".
    s.best[4] = {9000, std::nullopt};
    return s;
}

// One painted picture together with the texts reported while painting it. The boxes of the texts
// are in logical pixels, whatever the pixel ratio of the image.
struct Painting {
    QImage image;
    std::vector<ui::PaintedText> texts;
};

// Paints the charts on an image of size * ratio device pixels. The ratio is set on the image
// before the painter opens, so painting and the reported boxes keep to logical coordinates: at
// ratio 2, a 400 x 300 picture has 800 x 600 pixels, yet its area for the tests stays 400 x 300.
Painting paint(const PlayerStatistics& stats, QSizeF size, const QFont& font, qreal ratio) {
    Painting out;
    out.image = QImage((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    out.image.fill(Qt::transparent);
    QPainter painter(&out.image);
    ui::paint_statistics(painter, QRectF(QPointF(), size), stats, QStringLiteral("Anna"), font,
                         &out.texts);
    return out;
}

// Compares whole texts, so a shortened or extended label counts as missing. Tests that know just
// the beginning of a text search with startsWith() themselves.
bool painted_text(const Painting& p, const QString& text) {
    return std::any_of(p.texts.begin(), p.texts.end(),
                       [&](const ui::PaintedText& t) { return t.text == text; });
}

// Sizes in points are turned into pixels by the resolution of the device, so minimum sizes are
// asked for with the same font that later paints.
QFont font_of(qreal points) {
    QFont font;
    font.setPointSizeF(points);
    return font;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

  private slots:
    void everyTextStaysInsideAndApart();
    void emptyChartsSayHowFiguresCome();
    void barsNameTheirFigures();
    void aClassFoundWithHelpIsNoEmptyChart();
    void savedPicturesAreValidFiles();
    void windowSavesWhereAskedAndReportsFailure();
};

void TestStatistics::everyTextStaysInsideAndApart() {
    // Runs 2 x 2 x 2 x 3 = 24 pictures: empty or played, two font sizes, two pixel ratios and
    // three shapes. The minimum size depends on the font, so it is taken anew for each font size.
    for (const bool empty : {false, true})
        for (const qreal points : {9.0, 18.0})
            for (const qreal ratio : {1.0, 2.0}) {
                const QFont font = font_of(points);
                const QSizeF least = ui::statistics_minimum_size(font);
                // The smallest picture, a wide one (charts side by side) and a tall one.
                for (const QSizeF size : {least, QSizeF(least.width() * 2.2, least.height()),
                                          QSizeF(least.width(), least.height() * 2)}) {
                    const Painting p =
                        paint(empty ? PlayerStatistics{} : played(), size, font, ratio);
                    // Names the combination in the failure message, since all of them run inside
                    // one test function without data rows.
                    const QByteArray where = QStringLiteral("%1 pt, ratio %2, %3 x %4%5")
                                                 .arg(points)
                                                 .arg(ratio)
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(empty ? ", empty" : "")
                                                 .toUtf8();
                    // Without this check a picture that reported no texts would pass both loops
                    // below.
                    QVERIFY2(painted_text(p, QStringLiteral("Statistics of Anna")), where);
                    const QRectF area(QPointF(), size);
                    for (size_t i = 0; i < p.texts.size(); ++i) {
                        const ui::PaintedText& a = p.texts[i];
                        // A box may touch the border of the picture. A null box is contained in
                        // nothing, so a text reported without a box fails here as well.
                        QVERIFY2(area.contains(a.box), where + " outside: " + a.text.toUtf8());
                        // Starting at i + 1 checks each pair once and never compares a text with
                        // itself.
                        for (size_t j = i + 1; j < p.texts.size(); ++j) {
                            // Boxes that do not meet give an empty intersection and pass.
                            // Neighbours may share a strip thinner than half a logical pixel in
                            // one direction: 30 x 0.3 passes, 30 x 0.6 fails.
                            const QRectF both = a.box.intersected(p.texts[j].box);
                            QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                                     where + " overlap: " + a.text.toUtf8() + " / " +
                                         p.texts[j].text.toUtf8());
                        }
                    }
                }
            }
}

void TestStatistics::emptyChartsSayHowFiguresCome() {
    const QFont font = font_of(10);
    const QSizeF size = ui::statistics_minimum_size(font);
    const Painting none = paint({}, size, font, 1);
    // Just the beginnings are compared, so the explanation that follows each of them can be
    // reworded freely.
    for (const char* start : {"No solutions found yet.", "No classes solved yet.", "No times yet."})
        QVERIFY2(std::any_of(none.texts.begin(), none.texts.end(),
                             [&](const ui::PaintedText& t) { return t.text.startsWith(start); }),
                 start);

    // Finds on unknown dates only: counted, but the time chart has nothing to place.
    PlayerStatistics undated;
    // Totals equal to the undated counts leave no find for the time chart, while the statistics as
    // a whole are not empty.
    undated.solutions_own = undated.solutions_with_help = 2;
    undated.undated_own = undated.undated_with_help = 2;
    const Painting p = paint(undated, size, font, 1);
    // Own finds and finds with help are equal here, so the note has no "(2 own)" part, unlike the
    // one in barsNameTheirFigures().
    QVERIFY(painted_text(p, QStringLiteral("Not shown: 2 found on unknown dates")));
    QVERIFY(std::any_of(p.texts.begin(), p.texts.end(), [](const ui::PaintedText& t) {
        return t.text.startsWith("No find has a known date yet.");
    }));
}

void TestStatistics::barsNameTheirFigures() {
    const QFont font = font_of(10);
    const QSizeF size = ui::statistics_minimum_size(font) * 1.5;
    const Painting p = paint(played(), size, font, 1);
    // These labels follow from played(): "40 / 1797" is free_classes_own over classes_total, and
    // the two dates are the ends of found_over_time. Times go through play_time_text(), so this
    // test does not fix their format.
    for (const QString& figure :
         {QStringLiteral("12 + 3 / 1797"), QStringLiteral("0 + 1 / 1797"),
          QStringLiteral("1797 / 1797"), QStringLiteral("40 / 1797"),
          play_time_text(3723000) + QStringLiteral(" · 140 moves"),
          play_time_text(65000) + QStringLiteral(" · 14 moves"), play_time_text(9000),
          QStringLiteral("no time yet"), QStringLiteral("2026-11-20"), QStringLiteral("2026-12-02"),
          QStringLiteral("Not shown: 4 found on unknown dates (3 own)")})
        QVERIFY2(painted_text(p, figure), qPrintable(figure));
}

// A free game's find made with help fills its class's bar as help does a level's; the chart
// says "No classes solved yet" only when there is nothing at all.
void TestStatistics::aClassFoundWithHelpIsNoEmptyChart() {
    // The statistics are built from a stored record line here, not filled in by hand, so the way
    // from the record to the bar is tested too. The true passed with the date makes the find count
    // as helped, as the expected "0 + 1" shows.
    const QStringList lines{solution_record(
        solution_catalog().solutions[0], date_marked(QStringLiteral("2026-12-01   09:15"), true))};
    const PlayerStatistics stats = player_statistics(lines, {}, {});
    const QFont font = font_of(10);
    const Painting p = paint(stats, ui::statistics_minimum_size(font) * 1.5, font, 1);
    // This alone would also hold if the chart painted no text at all; the label checked next rules
    // that out.
    QVERIFY(std::none_of(p.texts.begin(), p.texts.end(), [](const ui::PaintedText& t) {
        return t.text.startsWith("No classes solved yet.");
    }));
    QVERIFY(painted_text(p, QStringLiteral("0 + 1 / %1").arg(kSymmetryClassCount)));
}

void TestStatistics::savedPicturesAreValidFiles() {
    QTemporaryDir dir;
    const QFont font = font_of(10);
    // toSize() rounds to the nearest whole number and could fall below the minimum: 412.4 becomes
    // 412. The added pixel brings it to 413, so the charts always have their least room.
    const QSize size = ui::statistics_minimum_size(font).toSize() + QSize(1, 1);
    const QString png = dir.filePath("stats.png");
    const QString svg = dir.filePath("stats.svg");
    QString error;
    QVERIFY(ui::export_statistics(played(), "Anna", font, size, ui::PictureFormat::Png, 2, png,
                                  &error));
    QVERIFY(ui::export_statistics(played(), "Anna", font, size, ui::PictureFormat::Svg, 2, svg,
                                  &error));
    const QImage image(png);
    // The file has device pixels, twice the logical size at ratio 2. A file that cannot be read
    // gives a null image and fails here too.
    QCOMPARE(image.size(), size * 2);
    // Not a blank page: the chart's own colour is in it.
    bool blue = false;
    // At ratio 2 a logical pixel covers 2 x 2 device pixels, so a step of 2 still visits each
    // logical pixel once. The colour must match exactly, which blended edge pixels do not. Both
    // loops end at the first match.
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; x += 2)
            blue = image.pixelColor(x, y) == QColor(0x2f, 0x6d, 0xb5);
    QVERIFY(blue);

    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0;
    QString title;
    // atEnd() also becomes true on a parse error, so a malformed file ends the loop and is then
    // caught by hasError().
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("path"))
            ++paths;
        if (xml.isStartElement() && xml.name() == QLatin1String("title"))
            title = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(title, QStringLiteral("Statistics of Anna"));
    QVERIFY(paths > 20); // the texts' outlines and the charts' shapes
    QVERIFY(QSvgRenderer(svg).isValid());

    // The folder does not exist, so the export has to return false and leave a message for the
    // caller.
    QVERIFY(!ui::export_statistics(played(), "Anna", font, size, ui::PictureFormat::Png, 1,
                                   dir.filePath("no/such/folder.png"), &error));
    QVERIFY(!error.isEmpty());
}

void TestStatistics::windowSavesWhereAskedAndReportsFailure() {
    QTemporaryDir dir;
    ui::StatisticsWindow window(played(), QStringLiteral("Anna"));
    window.resize(window.sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At its size hint the window must give the charts at least the width that their own font
    // needs.
    QVERIFY(window.charts()->width() >=
            ui::statistics_minimum_size(window.charts()->font()).width());
    QString asked;
    // Both handlers capture by reference: assigning to asked changes the answer to the next
    // question, and failures gathers every message reported.
    window.ask_export_path = [&](ui::PictureFormat) { return asked; };
    QStringList failures;
    window.report_failure = [&](const QString& message) { failures << message; };

    asked = dir.filePath("mine"); // the format's suffix is added
    window.svg_button()->click();
    QVERIFY(QFile::exists(dir.filePath("mine.svg")));
    asked = dir.filePath("no/such/folder/mine.png");
    window.png_button()->click();
    QCOMPARE(failures.size(), 1);
    // The message has to name the path that could not be written.
    QVERIFY2(failures[0].contains(asked), qPrintable(failures[0]));
    asked.clear(); // cancelled: nothing written, nothing reported
    // Called directly, not through the button, because a click gives no return value to check. An
    // empty path means false, and the count of failures stays at 1 from the attempt before.
    QVERIFY(!window.save_picture(ui::PictureFormat::Png));
    QCOMPARE(failures.size(), 1);
}

QTEST_MAIN(TestStatistics)
#include "test_statistics.moc"
