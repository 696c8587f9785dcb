// The gradient buttons and the player selector paint their rounded grounds themselves: pixel for
// pixel what the style sheets they once carried from the start drew, in every state and size the
// window uses; the selector's open list keeps its style sheet, given at the first opening.
#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "painted.h"
#include "ui/lean_style.h"
#include "ui/player_selector.h"
#include "ui/shadowed_text.h"
#include "ui/styled_controls.h"

using namespace plumbrix;

namespace {

// The grounds the buttons had in their style sheet, the reference for their own painting.
const char* const kNormal = "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(64,64,64), "
                            "stop:1 rgb(133,106,86))";
const char* const kHover = "qradialgradient(cx:0.5, cy:1, radius:1, fx:0.5, fy:1, "
                           "stop:0 rgb(149,122,102), stop:1 rgb(64,64,64))";
const char* const kPressed = "qradialgradient(cx:0.5, cy:1, radius:1, fx:0.5, fy:1, "
                             "stop:0 rgb(0,64,128), stop:1 rgb(0,0,64))";
const char* const kDisabled = "qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                              "stop:0 rgb(150,150,150), stop:1 rgb(190,180,172))";

// A plain button showing one ground through the style sheet rule the buttons had.
QString sheet_with_ground(const char* ground) {
    return QStringLiteral("QPushButton { border: none; border-radius: 12px; background: %1; }")
        .arg(QLatin1String(ground));
}

} // namespace

class TestStyles : public QObject {
    Q_OBJECT
  public:
    static void initMain();

  private slots:
    void initTestCase();
    void menu_bar_loads_no_image_plugin();
    void button_ground_matches_its_style_sheet_data();
    void button_ground_matches_its_style_sheet();
    void closed_selector_matches_its_style_sheet_data();
    void closed_selector_matches_its_style_sheet();
    void open_list_looks_as_when_styled_from_the_start();
    void label_ground_is_its_rounded_box_data();
    void label_ground_is_its_rounded_box();
    void caption_shadow_on_a_dense_screen_is_the_logical_one_enlarged_data();
    void caption_shadow_on_a_dense_screen_is_the_logical_one_enlarged();
    void caption_text_lies_over_its_shadow_as_drawn_there_data();
    void caption_text_lies_over_its_shadow_as_drawn_there();
};

void TestStyles::button_ground_matches_its_style_sheet_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("ground"); // the state's rule in the style sheet: the last wins
    QTest::addColumn<double>("ratio");   // the screen's pixel ratio
    const QList<std::pair<QSize, double>> boxes = {
        {{132, 44}, 1.0}, {{224, 44}, 1.0}, {{44, 44}, 1.0}, {{152, 44}, 1.0},
        {{132, 44}, 2.0}, {{44, 44}, 2.0},  {{132, 44}, 1.5}};
    for (const auto& [size, ratio] : boxes) {
        const QByteArray box = QByteArray::number(size.width()) + " wide, " +
                               (ratio == 1.0 ? "" : "ratio " + QByteArray::number(ratio) + ", ");
        QTest::newRow(box + "normal") << size << false << false << true << kNormal << ratio;
        QTest::newRow(box + "hover") << size << true << false << true << kHover << ratio;
        QTest::newRow(box + "pressed") << size << false << true << true << kPressed << ratio;
        QTest::newRow(box + "pressed under the mouse")
            << size << true << true << true << kPressed << ratio;
        QTest::newRow(box + "disabled") << size << false << false << false << kDisabled << ratio;
        QTest::newRow(box + "disabled under the mouse")
            << size << true << false << false << kDisabled << ratio;
    }
}

void TestStyles::button_ground_matches_its_style_sheet() {
    QFETCH(QSize, size);
    QFETCH(bool, hover);
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    QFETCH(QString, ground);
    QFETCH(double, ratio);
    // No caption: the grounds are compared; the caption is drawn by the same code as before.
    ui::GradientButton button(QString{});
    button.resize(size);
    button.setAttribute(Qt::WA_UnderMouse, hover);
    button.setDown(pressed);
    button.setEnabled(enabled);
    QPushButton styled;
    styled.setStyleSheet(sheet_with_ground(qPrintable(ground)));
    styled.resize(size);
    QCOMPARE(painted(button, ratio), painted(styled, ratio));
}

void TestStyles::closed_selector_matches_its_style_sheet_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hover");
    QTest::newRow("the window's, default player") << QSize(720, 49) << "Player" << false;
    QTest::newRow("the window's, under the mouse") << QSize(720, 49) << "Player" << true;
    QTest::newRow("a long name in a small box") << QSize(160, 30) << "Selvandra Quillmoor" << true;
}

void TestStyles::closed_selector_matches_its_style_sheet() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(bool, hover);
    ui::PlayerSelector own;
    ui::PlayerSelector styled;
    for (ui::PlayerSelector* box : {&own, &styled}) {
        ui::style_player_selector(box);
        box->addItem(name);
        box->resize(size);
        box->setAttribute(Qt::WA_UnderMouse, hover);
    }
    ui::give_open_list_its_look(&styled); // as once at start-up
    QVERIFY(own.styleSheet().isEmpty());
    QCOMPARE(painted(own), painted(styled));
}

void TestStyles::open_list_looks_as_when_styled_from_the_start() {
    QWidget window;
    window.resize(800, 400);
    ui::PlayerSelector lazy(&window);
    ui::PlayerSelector early(&window);
    for (ui::PlayerSelector* box : {&lazy, &early}) {
        ui::style_player_selector(box);
        box->addItems({"Add player", "Delete player", "Player", "Selvandra"});
        box->setGeometry(8, 8, 720, 49);
    }
    ui::give_open_list_its_look(&early);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage shown[2];
    int i = 0;
    for (ui::PlayerSelector* box : {&lazy, &early}) {
        box->showPopup();
        QWidget* list = box->view()->window();
        QTRY_VERIFY(list->isVisible());
        shown[i++] = list->grab().toImage();
        box->hidePopup();
    }
    QVERIFY(!lazy.styleSheet().isEmpty());
    QCOMPARE(shown[0], shown[1]);
}

void TestStyles::label_ground_is_its_rounded_box_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::newRow("progress line") << QSize(656, 40) << 1.0;
    QTest::newRow("progress line, ratio 2") << QSize(656, 40) << 2.0;
    QTest::newRow("date, ratio 1.5") << QSize(424, 64) << 1.5;
    QTest::newRow("ratio 1.5, ending inside a device pixel") << QSize(425, 65) << 1.5;
}

// A label without text paints its rounded box (radius 10) in its colour, smoothed at the
// corners, and nothing else.
void TestStyles::label_ground_is_its_rounded_box() {
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    const QColor brown(133, 106, 86);
    ui::RoundedLabel label(18);
    label.set_background(brown);
    label.resize(size);
    QImage expected(size * ratio, QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brown);
        painter.drawRoundedRect(QRectF(QPointF(), size), 10, 10);
    }
    QCOMPARE(painted(label, ratio), expected);
}

void TestStyles::caption_shadow_on_a_dense_screen_is_the_logical_one_enlarged_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("at"); // the caption box: at 1.5 one of two places starts mid-pixel
    QTest::addColumn<bool>("smooth");
    QTest::newRow("ratio 2") << 2.0 << QPoint(7, 5) << false;
    QTest::newRow("ratio 2, smoothly") << 2.0 << QPoint(7, 5) << true;
    QTest::newRow("ratio 1.5") << 1.5 << QPoint(6, 4) << false;
    QTest::newRow("ratio 1.5, one pixel further") << 1.5 << QPoint(7, 5) << false;
    QTest::newRow("ratio 1.25, smoothly") << 1.25 << QPoint(7, 5) << true;
}

// Only the shadow is painted (the caption's own colour is clear): on a screen of `ratio` it must
// look as the shadow painted in logical pixels and enlarged by the painter, nearest or smooth as
// the painter is set: in the same place, of the same size, colour for colour.
void TestStyles::caption_shadow_on_a_dense_screen_is_the_logical_one_enlarged() {
    QFETCH(double, ratio);
    QFETCH(QPoint, at);
    QFETCH(bool, smooth);
    const QSize size(160, 48);
    const QColor ground(133, 106, 86);
    QFont font;
    font.setPixelSize(20);
    font.setBold(true);
    const auto paint = [&](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.setFont(font);
        ui::draw_shadowed_text(painter, QRect(at, QSize(120, 30)), Qt::AlignCenter,
                               QStringLiteral("New game"), Qt::transparent, QPoint(5, 5), 5);
    };
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    paint(shadow);
    QImage expected((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    expected.fill(ground);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.scale(ratio, ratio);
        painter.drawImage(0, 0, shadow);
    }
    QImage dense(expected.size(), QImage::Format_RGB32);
    dense.setDevicePixelRatio(ratio);
    dense.fill(ground);
    paint(dense);
    dense.setDevicePixelRatio(1.0);
    QImage plain(expected.size(), QImage::Format_RGB32);
    plain.fill(ground);
    QVERIFY(expected != plain); // a shadow was drawn at all
    QCOMPARE(dense, expected);
}

void TestStyles::caption_text_lies_over_its_shadow_as_drawn_there_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("flags");
    QTest::newRow("ratio 1") << 1.0 << 96 << int(Qt::AlignCenter);
    QTest::newRow("ratio 2") << 2.0 << 96 << int(Qt::AlignCenter);
    QTest::newRow("ratio 1.5, left") << 1.5 << 96 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("120 dots an inch") << 1.0 << 120 << int(Qt::AlignCenter);
    QTest::newRow("two lines") << 1.0 << 96 << int(Qt::AlignCenter | Qt::TextWordWrap);
}

// The caption's text is kept with its shadow: it must lie where, and be as large as, the
// painter draws it over the shadow, also in a font sized in points on a device of another
// resolution. Text blended over the shadow before the shadow lies on the ground may differ by one
// colour level at its edges.
void TestStyles::caption_text_lies_over_its_shadow_as_drawn_there() {
    QFETCH(double, ratio);
    QFETCH(int, dpi);
    QFETCH(int, flags);
    const QColor ground(64, 64, 64);
    const QColor caption(192, 220, 192);
    const QRect box(3, 4, 150, 44);
    const QString text = QStringLiteral("Show saved solutions");
    QFont font;
    font.setPointSize(11);
    font.setBold(true);
    QImage pictures[2];
    for (QImage& image : pictures) {
        image = QImage((QSizeF(160, 52) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.setDotsPerMeterX(std::lround(dpi / 0.0254));
        image.setDotsPerMeterY(std::lround(dpi / 0.0254));
        image.fill(ground);
    }
    {
        QPainter painter(&pictures[0]);
        painter.setFont(font);
        ui::draw_shadowed_text(painter, box, flags, text, caption, QPoint(1, 1), 2);
    }
    {
        QPainter painter(&pictures[1]);
        painter.setFont(font);
        ui::draw_shadowed_text(painter, box, flags, text, Qt::transparent, QPoint(1, 1), 2);
        painter.setPen(caption);
        painter.drawText(box, flags, text);
    }
    int worst = 0;
    for (int y = 0; y < pictures[0].height(); ++y) {
        for (int x = 0; x < pictures[0].width(); ++x) {
            const QRgb a = pictures[0].pixel(x, y);
            const QRgb b = pictures[1].pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("%1 levels apart").arg(worst)));
}

// Every test runs under the game's style, whichever of them run and in whatever order.
void TestStyles::initTestCase() {
    QApplication::setStyle(new ui::LeanStyle);
}

namespace {

constexpr char kMenuBarChild[] = "PLUMBRIX_TEST_MENU_BAR_CHILD";

// Child mode: a fresh process, in which nothing has read a picture yet, makes a window with a
// menu bar under the game's style. Exit 0 when no image format plugin was loaded and the style
// still gives the arrows; otherwise 1 with what went wrong on standard error.
int run_menu_bar_child() {
    int argc = 1;
    char name[] = "test_ui_styles";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setStyle(new ui::LeanStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Game"));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "/proc/self/maps cannot be read\n");
        return 1;
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            std::fprintf(stderr, "an image format plugin was loaded: %s\n", line.constData());
            return 1;
        }
    }
    const QIcon arrows = window.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    if (arrows.pixmap(16).isNull()) {
        std::fprintf(stderr, "the style gives no extension arrows\n");
        return 1;
    }
    return 0;
}

} // namespace

// Started as the child of menu_bar_loads_no_image_plugin, the program is that child alone.
void TestStyles::initMain() {
    if (qEnvironmentVariableIsSet(kMenuBarChild))
        std::exit(run_menu_bar_child());
}

// A menu bar asks the style for its extension arrows when it is made; read from an image file they
// would load every image format plugin at the game's start. Under the game's style nothing is read.
// The check runs in a process of its own: in this one, other tests may have read pictures.
void TestStyles::menu_bar_loads_no_image_plugin() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kMenuBarChild), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
}

QTEST_MAIN(TestStyles)
#include "test_styles.moc"
