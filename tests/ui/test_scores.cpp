// The Scores window: the tables it shows for a book, the newest best's highlight, and the lines
// shown for no scores and for a file that could not be read.
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QtTest>

#include "ui/scores_window.h"

using namespace plumbrix;

Q_DECLARE_METATYPE(plumbrix::ScoreEntry)

namespace {

// Times as plain milliseconds, so each cell shows which entry it came from.
QString ms_text(qint64 ms) {
    return QStringLiteral("%1 ms").arg(ms);
}

QStringList row_texts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c)
        texts << item->text(c);
    return texts;
}

QStringList label_texts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

const ScoreEntry kFast{83412, 17, "2026-12-17   13:40", 2475};
const ScoreEntry kFewMoves{90000, 12, "2026-12-16   09:05", 2476};
const ScoreEntry kFree{61000, 40, "2026-12-15   20:00", 0};

// Level 2 with two solves, the free game with one, the other levels empty.
ScoreBook small_book() {
    ScoreBook book;
    book.ok = true;
    book.tables[2] = {{kFast, kFewMoves}, kFewMoves, kFast};
    book.tables[kFreeGameTable] = {{kFree}, kFree, kFree};
    return book;
}

} // namespace

class TestScores : public QObject {
    Q_OBJECT
  private slots:
    void shows_each_table_in_order();
    void highlights_the_newest_best_data();
    void highlights_the_newest_best();
    void says_when_there_is_nothing_to_show();
};

void TestScores::shows_each_table_in_order() {
    ui::ScoresWindow window(small_book(), ms_text);
    QCOMPARE(label_texts(window),
             QStringList({"Level 1", "No times yet.", "Level 2", "Level 3", "No times yet.",
                          "Level 4", "No times yet.", "New solutions (free game)"}));
    QVERIFY(!window.note());
    QCOMPARE(window.tables().size(), 2);

    const QTreeWidget* level = window.tables().at(0);
    QCOMPARE(level->accessibleName(), QString("Level 2 best times"));
    QCOMPARE(row_texts(level->headerItem()),
             QStringList({"Rank", "Time", "Moves", "Challenge", "Date"}));
    QCOMPARE(level->topLevelItemCount(), 3);
    QCOMPARE(row_texts(level->topLevelItem(0)),
             QStringList({"1", "83412 ms", "17", "challenge 2475", "2026-12-17   13:40"}));
    QCOMPARE(row_texts(level->topLevelItem(1)),
             QStringList({"2", "90000 ms", "12", "challenge 2476", "2026-12-16   09:05"}));
    QCOMPARE(
        row_texts(level->topLevelItem(2)),
        QStringList({"Fewest moves", "90000 ms", "12", "challenge 2476", "2026-12-16   09:05"}));

    // The free game names no challenge.
    const QTreeWidget* free = window.tables().at(1);
    QCOMPARE(free->accessibleName(), QString("New solutions (free game) best times"));
    QCOMPARE(row_texts(free->headerItem()), QStringList({"Rank", "Time", "Moves", "Date"}));
    QCOMPARE(row_texts(free->topLevelItem(0)),
             QStringList({"1", "61000 ms", "40", "2026-12-15   20:00"}));
    QCOMPARE(row_texts(free->topLevelItem(1)),
             QStringList({"Fewest moves", "61000 ms", "40", "2026-12-15   20:00"}));

    // Every row shows whole in the size the window asks for.
    window.resize(window.sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget* shown = window.findChild<QScrollArea*>()->viewport();
    for (const QTreeWidget* list : window.tables()) {
        const QTreeWidgetItem* last = list->topLevelItem(list->topLevelItemCount() - 1);
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(last)));
        QVERIFY(shown->rect().contains(QRect(list->mapTo(shown, QPoint()), list->size())));
    }
}

void TestScores::highlights_the_newest_best_data() {
    QTest::addColumn<ScoreEntry>("newest");
    QTest::addColumn<QList<int>>("rows"); // the rows of level 2 highlighted
    QTest::newRow("the fastest") << kFast << QList<int>{0};
    // The solve with the fewest moves shows twice, highlighted in both places.
    QTest::newRow("the fewest moves") << kFewMoves << QList<int>{1, 2};
}

void TestScores::highlights_the_newest_best() {
    QFETCH(ScoreEntry, newest);
    QFETCH(QList<int>, rows);
    ScoreBook book = small_book();
    book.tables[2].newest = newest;
    ui::ScoresWindow window(book, ms_text);
    const QTreeWidget* level = window.tables().at(0);
    for (int r = 0; r < level->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = level->topLevelItem(r);
        const bool highlighted = rows.contains(r);
        for (int c = 0; c < item->columnCount(); ++c) {
            QCOMPARE(item->font(c).bold(), highlighted);
            QCOMPARE(item->data(c, Qt::BackgroundRole).isValid(), highlighted);
            QCOMPARE(item->data(c, Qt::AccessibleDescriptionRole).toString(),
                     highlighted ? QString("newest best") : QString());
        }
    }
}

void TestScores::says_when_there_is_nothing_to_show() {
    ScoreBook empty;
    empty.ok = true;
    ui::ScoresWindow window(empty, ms_text);
    QVERIFY(window.tables().isEmpty());
    QVERIFY(window.note());
    QCOMPARE(label_texts(window),
             QStringList{"No scores yet: solve a challenge or find a new solution without hints "
                         "and your time appears here."});
    // At the window's own width the sentence takes a few lines, not a narrow column.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QLabel* note = window.note();
    QVERIFY2(note->heightForWidth(note->width()) <= 3 * note->fontMetrics().lineSpacing(),
             qPrintable(QString::number(note->width())));
    window.hide();

    ScoreBook unread;
    unread.error = "Permission denied";
    window.show_book(unread);
    QVERIFY(window.tables().isEmpty());
    QCOMPARE(label_texts(window), QStringList{"The scores could not be read: Permission denied"});

    // A book read again replaces what showed.
    window.show_book(small_book());
    QVERIFY(!window.note());
    QCOMPARE(window.tables().size(), 2);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestScores)
#include "test_scores.moc"
