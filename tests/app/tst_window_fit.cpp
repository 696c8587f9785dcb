// The windows on a small or scaled screen: the help, collection, shortcuts and scores windows
// inside the free part of the screen, captions whole at the main window's smallest size, the help
// drawn for the screen's pixels and listing every key the menus and the board answer.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "app/window_place.h"
#include "game_fixture.h"
#include "ui/board_view.h"
#include "ui/help_window.h"
#include "ui/shortcuts_window.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

QRect free_area(const QWidget& window) {
    return window.screen()->availableGeometry();
}

// Every button of the scene whose caption is wider than its contents rect, named.
QStringList cut_captions(PuzzleGameForm& form) {
    QStringList cut;
    for (QAbstractButton* button : form.centralWidget()->findChildren<QAbstractButton*>()) {
        const int width = button->fontMetrics().horizontalAdvance(button->text());
        if (width > button->contentsRect().width())
            cut << QStringLiteral("%1 (%2 > %3)")
                       .arg(button->text())
                       .arg(width)
                       .arg(button->contentsRect().width());
    }
    return cut;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

  private slots:
    void placed_over_a_window_and_inside_the_area_data();
    void placed_over_a_window_and_inside_the_area();
    void other_windows_lie_inside_the_free_screen_data();
    void other_windows_lie_inside_the_free_screen();
    void smallest_window_keeps_every_caption_whole();
    void help_picture_is_drawn_for_the_screen();
    void help_lists_every_key_of_the_menus_and_the_board();
};

void TestWindowFit::placed_over_a_window_and_inside_the_area_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("client");
    const QRect area(0, 0, 1280, 720); // frame 8, 40, 8, 8 below
    QTest::newRow("room: centred over the window")
        << QSize(640, 400) << QRect(100, 50, 1000, 600) << QRect(280, 166, 640, 400);
    QTest::newRow("too tall: as tall as the area, frame included")
        << QSize(640, 780) << area << QRect(320, 40, 640, 672);
    QTest::newRow("too large each way") << QSize(2000, 2000) << area << QRect(8, 40, 1264, 672);
    QTest::newRow("window near the right edge: moved left")
        << QSize(640, 400) << QRect(1000, 100, 600, 400) << QRect(632, 116, 640, 400);
    QTest::newRow("window above the top: moved down")
        << QSize(640, 400) << QRect(200, -300, 600, 300) << QRect(180, 40, 640, 400);
    QTest::newRow("area of a second screen to the left")
        << QSize(640, 780) << QRect(-1366, 0, 1366, 768) << QRect(-1003, 40, 640, 720);
}

void TestWindowFit::placed_over_a_window_and_inside_the_area() {
    QFETCH(QSize, wanted);
    QFETCH(QRect, over);
    QFETCH(QRect, client);
    const QMargins frame(8, 40, 8, 8);
    const QRect area = over.left() < 0 ? QRect(-1366, 0, 1366, 768) : QRect(0, 0, 1280, 720);
    const QRect placed = placed_window_rect(wanted, frame, area, over);
    QCOMPARE(placed, client);
    QVERIFY(area.contains(placed.marginsAdded(frame)));
}

void TestWindowFit::other_windows_lie_inside_the_free_screen_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("near_the_corner"); // the main window moved to the area's bottom right
    for (const char* which : {"help", "collection", "shortcuts", "scores"})
        for (bool corner : {false, true})
            QTest::addRow("%s, main window %s", which,
                          corner ? "in the bottom right corner" : "fitted")
                << QString::fromLatin1(which) << corner;
}

// Run on screens of 1920 x 1200, 1280 x 720, 1366 x 768 and 2560 x 1440 at scale 2.
void TestWindowFit::other_windows_lie_inside_the_free_screen() {
    QFETCH(QString, which);
    QFETCH(bool, near_the_corner);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = free_area(form);
    QVERIFY2(area.contains(form.frameGeometry()), "the main window itself");
    if (near_the_corner)
        form.move(area.bottomRight() - QPoint(form.width() / 2, form.height() / 2));

    const bool help = which == QLatin1String("help");
    if (which == QLatin1String("scores")) // every table full: more than a small screen holds
        write_full_scores(fixture, {"free", "level 1", "level 2", "level 3", "level 4"});
    QWidget* window = open_window(form, which);
    QVERIFY(window);
    const QRect outer = window->frameGeometry();
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("at %1,%2 %3x%4 in %5x%6")
                                                  .arg(outer.x())
                                                  .arg(outer.y())
                                                  .arg(outer.width())
                                                  .arg(outer.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    if (!near_the_corner) // centred over the game window when the screen has room
        QVERIFY(std::abs(outer.center().x() - form.frameGeometry().center().x()) <= 1);
    if (help) {
        ui::HelpWindow* help_window = form.windows().help();
        const QPushButton* close = help_window->close_button();
        QVERIFY(area.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
        // Smaller than its text, the text scrolls.
        if (help_window->height() < help_window->sizeHint().height())
            QVERIFY(help_window->text()->verticalScrollBar()->maximum() > 0);
    }
    window->close();
}

// At 800 x 500 and at the smallest size the window takes, every button shows its whole caption,
// the one the name box's button takes for deleting included.
void TestWindowFit::smallest_window_keeps_every_caption_whole() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QSize size : {QSize(800, 500), QSize(100, 100)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        QVERIFY2(cut_captions(form).isEmpty(),
                 qPrintable(cut_captions(form).join(QLatin1String("; "))));
    }

    choose_entry(form, 1); // "Delete player": the name box and its button show
    QTRY_VERIFY(form.panel().AddDeletePlayerButton->isVisible());
    QCOMPARE(form.panel().AddDeletePlayerButton->text(), QStringLiteral("Delete player"));
    QTRY_VERIFY2(cut_captions(form).isEmpty(),
                 qPrintable(cut_captions(form).join(QLatin1String("; "))));
}

// On a screen of pixel ratio 2 the picture has twice the pixels, shown at the same size.
void TestWindowFit::help_picture_is_drawn_for_the_screen() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    form.show_help();
    ui::HelpWindow* help = form.windows().help();
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    const QImage picture =
        help->text()
            ->document()
            ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("help-board.png")))
            .value<QImage>();
    const double ratio = help->screen()->devicePixelRatio();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.width(), static_cast<int>(std::lround(560 * ratio)));
}

// One source for the keys: every key of a menu command and of the board shows in the help.
void TestWindowFit::help_lists_every_key_of_the_menus_and_the_board() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show_help();
    const QString text = form.windows().help()->text()->toPlainText();
    QStringList missing;
    QList<QAction*> actions;
    for (QAction* top : form.menuBar()->actions())
        if (top->menu())
            actions << top->menu()->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->menu())
            actions << actions[i]->menu()->actions();
        else if (!actions[i]->shortcuts().isEmpty() &&
                 !text.contains(ui::keys_text(actions[i]->shortcuts())))
            missing << actions[i]->text() + QLatin1Char(' ') +
                           ui::keys_text(actions[i]->shortcuts());
    }
    for (const ui::BoardKey& key : ui::board_keys())
        if (!text.contains(ui::keys_text(key.keys)))
            missing << ui::keys_text(key.keys);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
}

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
