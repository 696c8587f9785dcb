// The window at any size: the scene scaled by one factor, input brought back to the scene, the
// pictures drawn for the screen's pixels, the first size fitted to the screen and remembered.
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "app/window_place.h"
#include "game_fixture.h"
#include "storage/settings.h"
#include "ui/board_guides.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// Resizes the window so that the scene shows at `k`, with a margin on the right when `wide`; the
// menu bar and the status line keep their heights above and below the scene.
void show_at(PuzzleGameForm& form, double k, bool wide = false) {
    const int w = static_cast<int>(std::lround(client_width * k)) + (wide ? 100 : 0);
    form.resize(w, static_cast<int>(std::lround(client_height * k)) + form.chrome_height());
    QCoreApplication::processEvents();
}

void add_k_rows() {
    QTest::addColumn<double>("k");
    for (double k : {0.75, 1.0, 1.5})
        QTest::addRow("k %.2f", k) << k;
}

// How many device pixels the edge of piece p's dark ring takes in `shot` (the central widget
// painted at `ratio`) on the row through the piece's centre, going right: from the last black
// pixel to the first of the window's ground. The row runs half way between two corners, where no
// spike stands on an unturned piece.
double ring_edge_width(PuzzleGameForm& form, const QImage& shot, int p, double ratio) {
    const QRect box = form.scene_rect_of(form.board().piece(p));
    const QPointF centre =
        QPointF(form.scene_scale().to_window(box.center() + QPoint(1, 1))) * ratio;
    const double k = form.scene_scale().k();
    int last_black = -1;
    int first_ground = -1;
    for (int x = int(centre.x() + 55 * k * ratio); x < centre.x() + 80 * k * ratio; ++x) {
        const int grey = qGray(shot.pixel(x, int(centre.y())));
        if (grey <= 10)
            last_black = x;
        else if (grey >= 230 && last_black >= 0 && first_ground < 0)
            first_ground = x;
    }
    return last_black < 0 || first_ground < 0 ? 1e9 : first_ground - last_black;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

  private slots:
    void window_fits_the_screen_data();
    void window_fits_the_screen();
    void remembered_place_data();
    void remembered_place();
    void starts_fitted_and_reopens_where_it_was_left();
    void scene_fits_the_window_data();
    void scene_fits_the_window();
    void solution_laid_by_mouse_at_scale_data();
    void solution_laid_by_mouse_at_scale();
    void rim_turn_and_ring_click_land_as_at_full_size_data();
    void rim_turn_and_ring_click_land_as_at_full_size();
    void piece_outline_is_sharp_on_the_screen_data();
    void piece_outline_is_sharp_on_the_screen();
    void board_paints_every_pixel_of_its_control_data();
    void board_paints_every_pixel_of_its_control();
    void moving_to_a_screen_of_another_ratio();
};

void TestScaling::window_fits_the_screen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QRect>("client");
    QTest::newRow("large screen: full size, centred")
        << QRect(0, 0, 1920, 1200) << QMargins(8, 40, 8, 8) << 0 << QRect(240, 186, 1440, 860);
    // 1366 x 768 at 100 %, a panel at the top: the height decides.
    QTest::newRow("1366 x 768") << QRect(0, 27, 1366, 741) << QMargins(8, 40, 8, 8) << 0
                                << QRect(103, 67, 1160, 693);
    // 1920 x 1080 at 150 % is 1280 x 720 in logical pixels.
    QTest::newRow("1920 x 1080 at 150 %")
        << QRect(0, 0, 1280, 720) << QMargins(0, 0, 0, 0) << 0 << QRect(37, 0, 1205, 720);
    QTest::newRow("second screen left of the first")
        << QRect(-1366, 0, 1366, 768) << QMargins(0, 0, 0, 0) << 0 << QRect(-1326, 0, 1285, 768);
    // The menu bar takes its height from the scene's room, not from the screen's.
    QTest::newRow("large screen, menu bar")
        << QRect(0, 0, 1920, 1200) << QMargins(8, 40, 8, 8) << 24 << QRect(240, 174, 1440, 884);
    QTest::newRow("1366 x 768, menu bar")
        << QRect(0, 27, 1366, 741) << QMargins(8, 40, 8, 8) << 24 << QRect(123, 67, 1120, 693);
    QTest::newRow("1280 x 720, menu bar")
        << QRect(0, 0, 1280, 720) << QMargins(0, 0, 0, 0) << 24 << QRect(57, 0, 1165, 720);
}

void TestScaling::window_fits_the_screen() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(int, menu);
    QFETCH(QRect, client);
    const QRect fitted = fitted_window_rect(available, frame, menu);
    QCOMPARE(fitted, client);
    QVERIFY(available.contains(fitted.marginsAdded(frame)));
    // The scene below the menu bar keeps its shape.
    const double k = (fitted.height() - menu) / double(client_height);
    QVERIFY(std::abs(fitted.width() - k * client_width) < 1.0);
}

void TestScaling::remembered_place_data() {
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<QRect>("used"); // null: ignored
    QTest::newRow("on the screen") << QRect(100, 100, 1080, 645) << QRect(100, 100, 1080, 645);
    QTest::newRow("on the second screen")
        << QRect(-1200, 100, 1080, 645) << QRect(-1200, 100, 1080, 645);
    QTest::newRow("off every screen") << QRect(5000, 100, 1080, 645) << QRect();
    QTest::newRow("title bar above the screens") << QRect(100, -900, 1080, 645) << QRect();
    QTest::newRow("partly off: moved in")
        << QRect(1500, 600, 1080, 645) << QRect(832, 547, 1080, 645);
    QTest::newRow("larger than the screen: shrunk")
        << QRect(0, 40, 2880, 1720) << QRect(8, 40, 1904, 1152);
}

void TestScaling::remembered_place() {
    QFETCH(QRect, remembered);
    QFETCH(QRect, used);
    const QList<QRect> screens{QRect(0, 0, 1920, 1200), QRect(-1366, 0, 1366, 768)};
    QCOMPARE(usable_remembered_rect(remembered, screens, QMargins(8, 40, 8, 8)).value_or(QRect()),
             used);
}

// The test screen is 1920 x 1200 (and half that at a scale factor of 2): the window opens fitted
// to it, is resized and moved, and opens there again after a restart.
void TestScaling::starts_fitted_and_reopens_where_it_was_left() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const QRect area = form.screen()->availableGeometry();
    QVERIFY(area.contains(form.frameGeometry()));
    // The frame, the menu bar and the status line take their sizes from the scene's room.
    const QSize room = area.size() - (form.frameGeometry().size() - form.geometry().size()) -
                       QSize(0, form.chrome_height());
    const double expected_k = std::min({1.0, room.width() / 1440.0, room.height() / 860.0});
    QVERIFY(std::abs(form.scene_scale().k() - expected_k) < 0.002);

    form.setGeometry(QRect(area.topLeft() + QPoint(20, 10), QSize(800, 480)));
    QVERIFY(form.close());
    QCOMPARE(load_settings(fixture.data_folder() + kSettingsFileName).window,
             std::optional<QRect>(form.normalGeometry()));
    PuzzleGameForm& again = fixture.restart();
    QCOMPARE(again.geometry(), QRect(area.topLeft() + QPoint(20, 10), QSize(800, 480)));

    // Maximised, the scene fills the screen (past its full size on the 1920 x 1200 screen), and
    // the window opens maximised again.
    again.showMaximized();
    const double filling =
        std::min(area.width() / 1440.0, (area.height() - again.chrome_height()) / 860.0);
    QTRY_VERIFY2(std::abs(again.scene_scale().k() - filling) < 0.01, // a frame's few pixels
                 qPrintable(QString::number(again.scene_scale().k())));
    QVERIFY(again.close());
    QVERIFY(load_settings(fixture.data_folder() + kSettingsFileName).window_maximized);
    QVERIFY(fixture.restart().isMaximized());

    // A place remembered on a screen that is gone is not used.
    GameSettings gone;
    gone.window = QRect(area.right() + 3000, 0, 800, 480);
    QString error;
    QVERIFY(save_settings(fixture.data_folder() + kSettingsFileName, gone, &error));
    PuzzleGameForm& fitted = fixture.restart();
    QVERIFY(area.contains(fitted.frameGeometry()));
}

void TestScaling::scene_fits_the_window_data() {
    add_k_rows();
}

void TestScaling::scene_fits_the_window() {
    QFETCH(double, k);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    show_at(form, 1.0);
    const double base_caption = form.panel().FlipButton->font().pointSizeF();
    for (bool wide : {false, true}) {
        show_at(form, k, wide);
        QCOMPARE(form.scene_scale().k(), k);
        const QRect scene = form.scene_scale().scene_in_window();
        QVERIFY(form.centralWidget()->rect().contains(scene));
        QCOMPARE(scene.center().x(), form.centralWidget()->rect().center().x());
        for (QObject* object : form.centralWidget()->children()) {
            const auto* control = qobject_cast<QWidget*>(object);
            if (!control || control == form.board().ground() || control == form.board().guides())
                continue; // their pictures fill only their upper left parts
            const QRect expected = form.scene_scale().to_window(form.scene_rect_of(control));
            if (control != form.panel().DebugLabel) // it fits its text
                QCOMPARE(control->geometry(), expected);
            QVERIFY2(scene.contains(control->geometry()),
                     qPrintable(control->accessibleName() + control->objectName()));
        }
        // Text follows the scale (the labels and the buttons alike).
        QCOMPARE(form.panel().ProgressLabel->font().pixelSize(),
                 static_cast<int>(std::lround(18 * k)));
        QCOMPARE(form.panel().OutputLabel->font().pixelSize(),
                 static_cast<int>(std::lround(50 * k)));
        // Captions shrink no further than a size that reads well.
        const double caption = form.panel().FlipButton->font().pointSizeF();
        QVERIFY(caption >= std::min(ui::kSmallestTextPoints, base_caption));
        if (k > 1)
            QCOMPARE(caption, base_caption * k);
    }
}

void TestScaling::solution_laid_by_mouse_at_scale_data() {
    add_k_rows();
}

// The known solution's pieces carried into their slots and turned by their rims, every press and
// move at the window's scaled coordinates; piece 8 is mirrored with Flip after its turn.
void TestScaling::solution_laid_by_mouse_at_scale() {
    QFETCH(double, k);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    show_at(form, k, true);
    const SolutionState solution = known_solution();
    for (int p = 1; p <= kPieceCount; ++p) {
        const int turn = solution.angle[p] > 180 ? solution.angle[p] - 360 : solution.angle[p];
        place_by_mouse(form, p, solution.slot[p], turn);
        QCOMPARE(form.session().state().piece_slot_address[p], solution.slot[p]);
        QCOMPARE(form.session().state().piece_position[p], slot_position(solution.slot[p]));
        QCOMPARE(form.session().state().piece_angle[p], turn);
        if (solution.flipped[p])
            form.panel().FlipButton->click();
    }
    QVERIFY(banner_shown(form));
    QCOMPARE(banner_text(form), kCongratulation);
    QCOMPARE(file_lines(fixture.data_folder() + QStringLiteral("Player.txt")).size(), 1);
}

void TestScaling::rim_turn_and_ring_click_land_as_at_full_size_data() {
    add_k_rows();
}

void TestScaling::rim_turn_and_ring_click_land_as_at_full_size() {
    QFETCH(double, k);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    show_at(form, k);

    // The turn the rim drag gives is the one it gives at full size, within what one window pixel
    // changes at 80 px from the centre.
    place_by_mouse(form, 4, 5);
    press_piece(form, 4, QPoint(piece_half_size + kRimPress, piece_half_size));
    QVERIFY(form.board().motion().rotate_grab);
    const double rad = 50 * M_PI / 180.0;
    move_pointer(
        form, 4,
        global_at(form, slot_at(5) + QPoint(piece_half_size + std::lround(80 * std::cos(rad)),
                                            piece_half_size + std::lround(80 * std::sin(rad)))));
    QVERIFY2(std::abs(form.board().motion().free_angle - 50) < 1.5 / k,
             qPrintable(QString::number(form.board().motion().free_angle)));
    release_piece(form, 4);
    run_turn(form);
    QCOMPARE(form.session().state().piece_angle[4], 60);

    // A collision's ring: a click on it lands on the ring and hides it.
    place_by_mouse(form, 9, 6);
    QVERIFY(form.board().rings().front()->isVisible());
    const QPoint ring_centre = form.scene_rect_of(form.board().rings().front()).center();
    press_window(form, ring_centre);
    release_window(form, ring_centre);
    QVERIFY(!form.board().rings().front()->isVisible());
}

void TestScaling::piece_outline_is_sharp_on_the_screen_data() {
    add_k_rows();
}

// The picture shown is drawn for the screen's pixels: across the dark ring's outer edge, along the
// rows through the centre (half way between two corners, where no spike stands), it goes from
// opaque to clear within 2 device pixels.
void TestScaling::piece_outline_is_sharp_on_the_screen() {
    QFETCH(double, k);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    show_at(form, k);
    const double ratio = form.devicePixelRatioF();
    const QImage picture = form.board().piece(1)->shown_picture();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.width(),
             static_cast<int>(std::lround(form.board().piece(1)->width() * ratio)));

    const double centre = picture.width() / 2.0;
    const double scale = picture.width() / 200.0;
    for (int direction : {1, -1}) {
        double last_opaque = 0;
        double first_clear = 0;
        for (double r = 55 * scale; r < 80 * scale && first_clear == 0; r += 0.25) {
            const QPoint at(static_cast<int>(std::floor(centre + direction * r)),
                            static_cast<int>(centre));
            const int alpha = qAlpha(picture.pixel(at));
            if (alpha >= 250)
                last_opaque = r;
            else if (alpha <= 5 && last_opaque > 0)
                first_clear = r;
        }
        QVERIFY(last_opaque > 0 && first_clear > 0);
        QVERIFY2(first_clear - last_opaque <= 2.0,
                 qPrintable(
                     QStringLiteral("edge %1 device pixels wide").arg(first_clear - last_opaque)));
    }
}

void TestScaling::board_paints_every_pixel_of_its_control_data() {
    add_k_rows();
}

// The window leaves the ground beneath the board to the board, so the board must cover every
// device pixel of its control: painted alone over a colour it never uses, none of that colour
// may show, and what lies beyond the board's drawing is the window's ground.
void TestScaling::board_paints_every_pixel_of_its_control() {
    QFETCH(double, k);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    show_at(form, k);
    const double ratio = form.devicePixelRatioF();
    const QColor sentinel(255, 0, 255);
    QImage painted(form.board().ground()->size() * ratio, QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(sentinel);
    form.board().ground()->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRgb ground = form.palette().color(QPalette::Window).rgb();
    QPoint unpainted(-1, -1);
    for (int y = 0; y < painted.height() && unpainted.y() < 0; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = 0; x < painted.width() && unpainted.y() < 0; ++x) {
            if (row[x] == sentinel.rgb())
                unpainted = QPoint(x, y);
        }
    }
    QVERIFY2(unpainted.y() < 0, qPrintable(QStringLiteral("unpainted at %1, %2 of %3 x %4")
                                               .arg(unpainted.x())
                                               .arg(unpainted.y())
                                               .arg(painted.width())
                                               .arg(painted.height())));
    const QPoint corner(painted.width() - 1, painted.height() - 1);
    QCOMPARE(painted.pixel(corner), ground);
}

QTEST_MAIN(TestScaling)
// Moved to a screen of another pixel ratio, the window paints its pieces for that screen's pixels,
// and the hands over the pieces are made for it too. (Run with two offscreen screens of ratios 1
// and 2; a run with one screen skips it.)
void TestScaling::moving_to_a_screen_of_another_ratio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different pixel ratios");
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.windowHandle()->setScreen(screens[0]);
    QCoreApplication::processEvents();
    for (QScreen* screen : {screens[1], screens[0]}) {
        const double ratio = screen->devicePixelRatio();
        form.windowHandle()->setScreen(screen);
        form.move(screen->availableGeometry().topLeft());
        QTRY_COMPARE(form.devicePixelRatioF(), ratio);
        const QImage shot = form.centralWidget()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        QVERIFY2(ring_edge_width(form, shot, 1, ratio) <= 2.0,
                 qPrintable(QStringLiteral("edge %1 device pixels wide at ratio %2")
                                .arg(ring_edge_width(form, shot, 1, ratio))
                                .arg(ratio)));
        const QPixmap hand = form.board().piece(1)->cursor().pixmap();
        QCOMPARE(hand.devicePixelRatio(), ratio);
        QCOMPARE(hand.width(), static_cast<int>(std::lround(32 * form.scene_scale().k() * ratio)));
    }
}

#include "tst_scaling.moc"
