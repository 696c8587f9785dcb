// Tests that nothing covers the player's controls (their stacking order and the message dialogs),
// and what comes right after the window's first picture.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "game_fixture.h"
#include "ui/pictures.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// Whether the selector, the name box, its buttons, the repair button and the angle bar lie above
// every other control of the window.
bool top_controls_above_the_rest(PuzzleGameForm& form) {
    const QObjectList& stack = form.centralWidget()->children(); // bottom first
    const QList<QObject*> top = {form.panel().PlayerSelectComboBox,
                                 form.panel().PlayerNameEdit,
                                 form.panel().AddDeletePlayerButton,
                                 form.panel().CancelNameButton,
                                 form.panel().FixButton,
                                 form.panel().PieceRotationTrackBar};
    qsizetype lowest_top = stack.size();
    for (QObject* control : top)
        lowest_top = std::min(lowest_top, stack.indexOf(control));
    for (qsizetype i = 0; i < stack.size(); ++i)
        if (qobject_cast<QWidget*>(stack[i]) && !top.contains(stack[i]) && i > lowest_top)
            return false;
    return true;
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

  private slots:
    void topControlsStayAbove();
    void dialogIsCentredAtItsFinalSize_data();
    void dialogIsCentredAtItsFinalSize();
    void cursorsAndIconWaitForTheFirstPicture();
    void questionIsCentredAndCancelIsTheDefault_data();
    void questionIsCentredAndCancelIsTheDefault();
};

void TestWindow::topControlsStayAbove() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QVERIFY(top_controls_above_the_rest(form));

    press_piece(form, 4, QPoint(100, 100)); // a pressed piece comes to the front
    QVERIFY(top_controls_above_the_rest(form));
    move_pointer(form, 4, global_at(form, QPoint(1000, 30)));
    QCOMPARE(form.centralWidget()->childAt(QPoint(1000, 30)), form.panel().PlayerSelectComboBox);
    release_piece(form, 4);

    lay_piece(form, 1, 1, 0, false);
    lay_piece(form, 9, 2, 0, false); // a collision brings the ring to the front
    QVERIFY(form.board().rings().front()->isVisible());
    QVERIFY(top_controls_above_the_rest(form));

    form.panel().NewGameButton->click();
    lay_solution(form, known_solution()); // the congratulation comes to the front
    QVERIFY(banner_shown(form));
    QVERIFY(top_controls_above_the_rest(form));
}

void TestWindow::dialogIsCentredAtItsFinalSize_data() {
    QTest::addColumn<bool>("plain");
    QTest::newRow("dialog over the window") << false;
    QTest::newRow("plain message box") << true;
}

// The dialog grows as it is shown (a long text wraps and widens it); its centre must still be the
// window's centre. The plain message box centres over the active window, the game's.
void TestWindow::dialogIsCentredAtItsFinalSize() {
    QFETCH(bool, plain);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QString text = QStringLiteral("Error: file not found:\r\n");
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("/a/rather/long/folder/name/that/goes/on ");
    QRect shown;
    QTimer::singleShot(0, &form, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown = box->frameGeometry();
        box->close();
    });
    DialogMessageSink dialogs;
    if (plain)
        dialogs.show_message(text);
    else
        dialogs.show_message_centered(text, MessageKind::Error, &form);

    QVERIFY(shown.isValid());
    const QPoint offset = shown.center() - form.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

namespace {

// Notes an expose of the window it filters the events of.
class ExposeSeen : public QObject {
  public:
    bool seen = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == QEvent::Expose;
        return false;
    }
};

} // namespace

// The piece cursors and the program's icon are made right after the first picture, once: until
// then the pointer cannot be over the window.
void TestWindow::cursorsAndIconWaitForTheFirstPicture() {
    GameFixture fixture; // its folders; a window of our own is watched from the start
    PuzzleGameForm form(&fixture.messages);
    int runs = 0;
    bool exposed_then = false;
    form.call_when_first_shown([&] {
        ++runs;
        exposed_then = form.windowHandle()->isExposed();
    });
    const auto has_hand = [&form](int p) {
        return form.board().piece(p)->cursor().pixmap().toImage() ==
               ui::grab_cursor(form.scene_scale().k(), form.devicePixelRatioF()).pixmap().toImage();
    };
    QVERIFY(!has_hand(1));
    form.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(exposed_then);
    for (int p = 1; p <= kPieceCount; ++p)
        QVERIFY2(has_hand(p), qPrintable(QString::number(p)));
    form.hide();
    // Shown again, the window gets a new expose; what the window sets going while it handles it
    // is posted before the marker below, so once the marker has run, so has that.
    ExposeSeen exposes;
    form.windowHandle()->installEventFilter(&exposes);
    form.show();
    QTRY_VERIFY2(exposes.seen, "the window shown again got no expose");
    bool marked = false;
    QTimer::singleShot(0, &form, [&marked] { marked = true; });
    QTRY_VERIFY(marked);
    QCOMPARE(runs, 1);
}

void TestWindow::questionIsCentredAndCancelIsTheDefault_data() {
    QTest::addColumn<int>("key"); // 0: the Delete button clicked
    QTest::addColumn<bool>("agreed");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Delete clicked") << 0 << true;
}

// A question before something is destroyed stands over the window's centre, and only the
// destroying button itself agrees: Enter and Esc answer Cancel.
void TestWindow::questionIsCentredAndCancelIsTheDefault() {
    QFETCH(int, key);
    QFETCH(bool, agreed);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QRect shown;
    QString default_button;
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->frameGeometry();
        default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (key != 0) {
            QTest::keyClick(box, static_cast<Qt::Key>(key));
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Delete"))
                button->click();
    });
    DialogMessageSink dialogs;
    QCOMPARE(dialogs.confirm(QStringLiteral("Delete player Ann?"), QStringLiteral("Delete"), &form),
             agreed);
    QVERIFY(shown.isValid());
    QCOMPARE(default_button, QStringLiteral("Cancel"));
    const QPoint offset = shown.center() - form.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
