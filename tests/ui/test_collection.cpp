// The collection window: every record in order, damaged ones marked, the class view against the
// command-line statistics, choosing a record, exported pictures, thumbnails at any pixel ratio.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/geometry.h"
#include "model/record_loader.h"
#include "model/solution_catalog.h"
#include "model/solver.h"
#include "painted.h"
#include "storage/solution_record.h"
#include "ui/board_picture.h"
#include "ui/collection_model.h"
#include "ui/collection_view.h"
#include "ui/painting.h"

using namespace plumbrix;

namespace {

// Months are taken as 28 days long, so each number from 0 to 335 gives a valid date of its own: 60
// gives 1 + 60 / 28 = 3 and 1 + 60 % 28 = 5, so "2026-03-05   08:00".
QString date_of(int i) {
    return QStringLiteral("2026-%1-%2   08:00")
        .arg(1 + i / 28, 2, 10, QLatin1Char('0'))
        .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
}

// `catalog_index` isn't checked here, so it must lie within the catalog. `i` changes only the
// date, so one solution can be recorded on several days.
QString record_of(int catalog_index, int i) {
    return solution_record(solution_catalog().solutions[size_t(catalog_index)], date_of(i));
}

// A solution with one piece turned a step further, so two of its spikes meet.
QString collision_record() {
    // Tries the pieces in turn until the checker itself reports a collision. Every pass starts
    // from a fresh copy of the solution, so there is never more than one piece out of place.
    for (int p = 1; p <= kPieceCount; ++p) {
        SolutionState s = solution_catalog().solutions[0];
        // The remainder keeps the angle below 360: a piece at 300 goes to 0.
        s.angle[p] = (s.angle[p] + 60) % 360;
        BoardState state;
        place_solution(state, s);
        if (check_placed_solution(state).outcome == CheckOutcome::Collision)
            return solution_record(s, QStringLiteral("2025-05-05   05:05"));
    }
    // qFatal ends the program, so no record is returned when the search fails.
    qFatal("no turn of a single piece gives a collision");
}

// Piece 2 moves into piece 1's slot and leaves its own empty. Each field is still a legal value,
// so the record reads well and only the check of the board can reject it.
QString two_in_one_slot_record() {
    SolutionState s = solution_catalog().solutions[1];
    s.slot[2] = s.slot[1];
    return solution_record(s, QStringLiteral("2025-06-06   06:06"));
}

// What one run gave. The exit code stays -1 and the output empty when the input file can't be
// written or the program doesn't start or finish in time.
struct SolutionsCommand {
    int exit_code = -1;
    QStringList out; // the lines of its standard output, without empty ones
};

// `plumbrix-solutions COMMAND FILE` on a file of `lines`.
SolutionsCommand solutions_command(const QString& command, const QStringList& lines) {
    // The directory goes with its file when this function returns. `run` is declared later and so
    // destroyed first, which means the process is gone before its input is.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Player.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The last line gets its line end too, so an empty record at the end still counts as a line:
    // "a" and "" are written as "a", line end, line end.
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    // Closing flushes the text to disk before the other program opens the file.
    file.close();
    QProcess run;
    run.start(QStringLiteral(PLUMBRIX_SOLUTIONS_EXE), {command, file.fileName()});
    if (!run.waitForFinished(60000))
        return {};
    // Dropping empty parts also drops the one after the final newline, so the callers'
    // `out.last()` is the last line printed.
    return {run.exitCode(),
            QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
}

// visualRect() counts from the viewport's corner and moves with scrolling, so the viewport is
// grabbed, not the view, and the row must be scrolled into sight to be painted.
QImage grab_item(QListView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    return view->viewport()->grab(rect).toImage();
}

// The limits leave room for small differences between renderers. The alpha test keeps a faint,
// half transparent blue from passing as a disc.
bool is_blue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 && qAlpha(c) > 200;
}

} // namespace

// Qt Test runs the private slots one after another. The class holds no fields and each test makes
// the records and views it needs, so none relies on what another left behind.
class TestCollection : public QObject {
    Q_OBJECT
  private slots:
    void every_record_once_in_order_lazily_drawn();
    void damaged_records_are_shown_as_damaged();
    void damaged_records_name_what_check_names();
    void class_view_agrees_with_the_statistics();
    void finds_made_with_help_are_marked_and_counted_apart();
    void tooltips_describe_the_board();
    void clicking_a_thumbnail_chooses_its_record_and_closes();
    void exported_svg_and_png_show_the_same_board(); // and the record copied
    void export_name_carries_the_format_suffix();
    void thumbnails_follow_the_pixel_ratio();
};

// Checks the model's rows before the window is shown, then counts the thumbnails painted on
// screen. The catalog indices are 0, 7, 14 up to 2093, so the rows show different solutions.
void TestCollection::every_record_once_in_order_lazily_drawn() {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << record_of(i * 7, i);
    lines << QStringLiteral("5;7"); // a short record: number 301, "date unknown"
    ui::CollectionView view(lines);
    QAbstractItemModel* model = view.records_view()->model();
    QCOMPARE(model->rowCount(), 301);
    // Rows count from 0 but record numbers from 1. An empty damage text is what marks a sound
    // record.
    for (int row = 0; row < 300; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(ui::RecordNumberRole).toInt(), row + 1);
        QCOMPARE(index.data(ui::RecordDateRole).toString(), date_of(row));
        QCOMPARE(index.data(ui::DamageRole).toString(), QString());
    }
    QCOMPARE(model->index(300, 0).data(ui::RecordDateRole).toString(),
             QStringLiteral("date unknown"));

    // Only the tiles in view are drawn; scrolling to the end draws the last ones.
    view.show();
    // The count of drawn tiles means nothing until the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // repaint() paints before it returns, where update() would only queue the painting, so the
    // count read next is current.
    view.records_view()->viewport()->repaint();
    const int first = view.thumbnails_drawn();
    // The lower limit shows that painting took place at all; the upper one fails if all 301 tiles
    // are drawn for the first screenful.
    QVERIFY2(first > 0 && first < 60, qPrintable(QString::number(first)));
    view.records_view()->scrollToBottom();
    view.records_view()->viewport()->repaint();
    QVERIFY(view.thumbnails_drawn() > first);
    // The count runs on from the first screenful. 120 is twice the limit for one, so the rows
    // jumped over on the way to the bottom must not be drawn.
    QVERIFY(view.thumbnails_drawn() < 120);
    const QRect last = view.records_view()->visualRect(model->index(300, 0));
    QVERIFY(view.records_view()->viewport()->rect().intersects(last));
}

// Solutions stand first and last with the damaged lines between them, so the damaged tiles can be
// compared with a good one on either side.
void TestCollection::damaged_records_are_shown_as_damaged() {
    const QStringList lines = {record_of(0, 0),          QString(),
                               QStringLiteral("5;7"),    collision_record(),
                               two_in_one_slot_record(), record_of(5, 5)};
    // Matches `lines` entry by entry; an empty text stands for a record without damage.
    const QStringList expected = {QString(),
                                  QStringLiteral("empty line"),
                                  QStringLiteral("record has only 2 fields; a record needs 39"),
                                  QStringLiteral("spikes collide"),
                                  QStringLiteral("a slot used twice"),
                                  QString()};
    ui::CollectionView view(lines);
    QAbstractItemModel* model = view.records_view()->model();
    QCOMPARE(model->rowCount(), lines.size());
    for (int row = 0; row < lines.size(); ++row)
        QCOMPARE(model->index(row, 0).data(ui::DamageRole).toString(), expected[row]);

    // On screen: a damaged tile is washed red and says why; a solution's is not.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint ground(10, 10); // board picture's empty top-left corner, inside the tile
    // Row 0 is a solution, so its ground is the reference colour for the other rows.
    const QColor solved = grab_item(view.records_view(), 0).pixelColor(ground);
    for (int row : {1, 2, 3, 4}) {
        const QColor damaged = grab_item(view.records_view(), row).pixelColor(ground);
        // Red must lead green by more than 20. White (255, 255, 255) fails, since 255 isn't above
        // 275; a pale red (255, 220, 220) passes, since 255 is above 240.
        QVERIFY2(damaged.red() > damaged.green() + 20 && damaged != solved,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(damaged.name())));
    }
    // The tile after the damaged ones has the plain ground again, so the red wash doesn't carry
    // over to the next tile.
    QCOMPARE(grab_item(view.records_view(), 5).pixelColor(ground), solved);
}

// Feeds the same lines to the window and to the `check` command, and compares both with one table,
// so the two can't drift apart in what they call damaged.
void TestCollection::damaged_records_name_what_check_names() {
    const SolutionState solved = solution_catalog().solutions[3];
    // Changes a copy, so `solved` stays whole and each case carries just the one change it names.
    const auto with = [&](auto change) {
        SolutionState s = solved;
        change(s);
        return solution_record(s, QStringLiteral("2025-07-07   07:07"));
    };
    // Sections 0 to 19 are the first 20 fields, hence "only 20 fields" in the expected text.
    QString cut = record_of(3, 3).section(u';', 0, 19);
    QString long_number = record_of(3, 3);
    // Replaces the first field, up to the first semicolon. 9999999999 is above 2147483647, the
    // largest 32-bit int, so it must be refused as a number although it is all digits.
    long_number.replace(0, long_number.indexOf(u';'), QStringLiteral("9999999999"));
    struct Case {
        QString line;
        QString damage; // the collection's reason, empty for a solution
        QString check;  // how `check` reports the line begins; empty: not reported
    };
    const std::vector<Case> cases = {
        {record_of(3, 3), {}, QStringLiteral("solved")},
        {cut, QStringLiteral("record has only 20 fields; a record needs 39"),
         QStringLiteral("invalid: record has only 20 fields; a record needs 39")},
        {QStringLiteral("hello world"),
         QStringLiteral("record has only 2 fields; a record needs 39"),
         QStringLiteral("invalid: record has only 2 fields; a record needs 39")},
        {with([](SolutionState& s) { s.slot[3] = 14; }),
         QStringLiteral("record places piece 3 in slot 14; slots are 0 to 13"),
         QStringLiteral("invalid: record places piece 3 in slot 14; slots are 0 to 13")},
        {with([](SolutionState& s) { s.angle[2] = 45; }),
         QStringLiteral("record turns piece 2 by 45 degrees; turns are multiples of 60"),
         QStringLiteral("invalid: record turns piece 2 by 45 degrees; turns are multiples of 60")},
        {long_number,
         QStringLiteral("record has \"9999999999\" in field 1, where a number belongs"),
         QStringLiteral("invalid: record has \"9999999999\" in field 1, where a number belongs")},
        {collision_record(), QStringLiteral("spikes collide"), QStringLiteral("collision ")},
        {two_in_one_slot_record(), QStringLiteral("a slot used twice"),
         QStringLiteral("duplicate ")},
        {with([](SolutionState& s) { s.slot[5] = 0; }), QStringLiteral("pieces missing"),
         QStringLiteral("incomplete")},
        {QString(), QStringLiteral("empty line"), {}},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines << c.line;

    // What `check` printed, by line number: "2 invalid: ..." is stored as 2 and "invalid: ...". A
    // line that doesn't begin with a number is stored under 0, which no row asks for, since rows
    // are looked up from 1.
    QMap<int, QString> reported;
    for (const QString& out : solutions_command(QStringLiteral("check"), lines).out)
        if (const qsizetype space = out.indexOf(u' '); space > 0)
            reported.insert(out.left(space).toInt(), out.mid(space + 1));

    ui::CollectionView view(lines);
    QAbstractItemModel* model = view.records_view()->model();
    for (int row = 0; row < int(cases.size()); ++row) {
        const Case& c = cases[size_t(row)];
        const QString what = QStringLiteral("line %1: %2").arg(row + 1).arg(c.line.left(40));
        QVERIFY2(model->index(row, 0).data(ui::DamageRole).toString() == c.damage,
                 qPrintable(what + QStringLiteral(" shows ") +
                            model->index(row, 0).data(ui::DamageRole).toString()));
        // A line expected to go unreported must be absent from the map. For the others a missing
        // entry reads as an empty string, which begins with none of the expected texts, so a line
        // left out fails as well.
        if (c.check.isEmpty())
            QVERIFY2(!reported.contains(row + 1), qPrintable(what));
        else
            QVERIFY2(reported.value(row + 1).startsWith(c.check),
                     qPrintable(what + QStringLiteral(" checked ") + reported.value(row + 1)));
    }
}

// Compares the window's counts with those the `stats` command prints for the same lines, so the
// totals needn't be written down here. The lines mix solutions with a repeat, damaged records and
// a symmetric image, each of which could upset a count.
void TestCollection::class_view_agrees_with_the_statistics() {
    const SolutionCatalog& c = solution_catalog();
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << record_of(i * 97, i);
    lines << record_of(0, 50);                                           // the same solution again
    lines << QStringLiteral("1;2;3") << collision_record() << QString(); // not solutions
    // The half-turn image is a solution of its own but belongs to the class of solution 0, so it
    // raises the number of solutions and not that of classes.
    const SolutionState image = symmetric_image(c.solutions[0], BoardSymmetry::HalfTurn);
    lines << solution_record(image, date_of(60)); // another variant of the first one's class

    const SolutionsCommand stats = solutions_command(QStringLiteral("stats"), lines);
    QCOMPARE(stats.exit_code, 0);
    const QStringList out = stats.out;
    const QRegularExpression distinct(QStringLiteral("^distinct solutions: (\\d+)$"));
    // If the first line has another form, the capture is empty and this gives 0, which the
    // comparison with the last line then shows up.
    const int solutions_found = distinct.match(out.first()).captured(1).toInt();
    // The groups are, in order, solutions found, all solutions, classes found and all classes. The
    // pattern has no place for a "with help" part, so the records of this test must carry no help
    // mark.
    const QRegularExpression figures(QStringLiteral(
        "^(\\d+) of (\\d+) solutions found \u00b7 (\\d+) of (\\d+) up to symmetry$"));
    const QRegularExpressionMatch m = figures.match(out.last());
    QVERIFY2(m.hasMatch(), qPrintable(out.last()));
    QCOMPARE(m.captured(1).toInt(), solutions_found);

    ui::CollectionView view(lines);
    QCOMPARE(view.progress_label()->text(), out.last());
    QAbstractItemModel* classes = view.classes_view()->model();
    QCOMPARE(classes->rowCount(), m.captured(4).toInt());
    // Sums over all classes, to be held against the printed totals: each solution belongs to one
    // class, so the classes' variants must add up to the whole catalog.
    int found = 0, classes_found = 0, variants = 0;
    for (int row = 0; row < classes->rowCount(); ++row) {
        const QModelIndex index = classes->index(row, 0);
        const int here = index.data(ui::FoundRole).toInt();
        found += here;
        classes_found += here > 0 ? 1 : 0;
        variants += index.data(ui::VariantsRole).toInt();
        // A class not found shows no record (its tile is a question mark); a found one shows
        // the first record of it in the file.
        QCOMPARE(index.data(ui::RecordRowRole).toInt() >= 0, here > 0);
    }
    QCOMPARE(found, solutions_found);
    QCOMPARE(classes_found, m.captured(3).toInt());
    QCOMPARE(variants, m.captured(2).toInt());
    // A class's number is also its row in the class view.
    const int first_class = symmetry_classes().class_of[0];
    const QModelIndex tile = classes->index(first_class, 0);
    // Two variants are found, solution 0 and its image; the repeated record adds nothing. The tile
    // stands for record 1, the first of the class in the file.
    QCOMPARE(tile.data(ui::FoundRole).toInt(), 2);
    QCOMPARE(tile.data(ui::RecordNumberRole).toInt(), 1);
}

// Finds made with help show as such and count beside the player's own, in the window and in the
// command-line statistics alike; a solution found both ways is the player's own.
void TestCollection::finds_made_with_help_are_marked_and_counted_apart() {
    // The mark is added to the end of the date, so help is recorded within the date field.
    const auto with_help = [](int catalog_index, int i) {
        return solution_record(solution_catalog().solutions[size_t(catalog_index)],
                               date_of(i) + kWithHelpMark);
    };
    // Solution 0 is found both alone and with help, solution 97 only with help.
    const QStringList lines = {record_of(0, 0), with_help(97, 1), with_help(0, 2)};
    const QStringList stats = solutions_command(QStringLiteral("stats"), lines).out;
    QCOMPARE(stats.mid(0, 2),
             (QStringList{"distinct solutions: 2", "of them found only with help: 1"}));
    // Solution 97 is left out of both the solutions and the classes found, and appears only in the
    // "with help" part.
    QVERIFY2(stats.last().startsWith(QStringLiteral("1 of 7188 solutions found \u00b7 1 with help "
                                                    "\u00b7 1 of 1797 up to symmetry")),
             qPrintable(stats.last()));

    ui::CollectionView view(lines);
    QCOMPARE(view.progress_label()->text(), stats.last());
    QAbstractItemModel* records = view.records_view()->model();
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = records->index(row, 0);
        // The flag belongs to the record, not the solution: row 2 is marked although row 0 holds
        // the same solution found without help. The date is shown without the mark.
        QCOMPARE(index.data(ui::WithHelpRole).toBool(), row > 0);
        QCOMPARE(index.data(ui::RecordDateRole).toString(), date_of(row));
    }
    QAbstractItemModel* classes = view.classes_view()->model();
    int found = 0, with_help_only = 0;
    for (int row = 0; row < classes->rowCount(); ++row) {
        found += classes->index(row, 0).data(ui::FoundRole).toInt();
        with_help_only += classes->index(row, 0).data(ui::FoundWithHelpRole).toInt();
    }
    // In the class view the found count includes finds made with help: solutions 0 and 97 make 2,
    // of which only 97 counts as found with help alone.
    QCOMPARE(found, 2);
    QCOMPARE(with_help_only, 1);
}

// A tile's tooltip tells the record in words (its number, date, help and the pieces slot by
// slot, or what is wrong with it), never the semicolon record that Copy gives.
void TestCollection::tooltips_describe_the_board() {
    const QString helped =
        solution_record(solution_catalog().solutions[97], date_of(1) + kWithHelpMark);
    const QStringList lines = {record_of(0, 0), helped, QStringLiteral("5;7")};
    ui::CollectionView view(lines);
    QAbstractItemModel* records = view.records_view()->model();
    const QString tip = records->index(1, 0).data(Qt::ToolTipRole).toString();
    const QString head = QStringLiteral("Saved solution #2\n2026-01-02   08:00 (with help)\n"
                                        "Pieces in slots 1 to 13: ");
    QVERIFY2(tip.startsWith(head) && !tip.contains(u';'), qPrintable(tip));
    QStringList pieces = tip.mid(head.size()).split(QStringLiteral(", "));
    // The tooltip lists pieces by slot, so their order depends on the solution. Sorting them as
    // numbers, since as text "10" would come before "2", shows that each of the 13 pieces is named
    // once.
    std::sort(pieces.begin(), pieces.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QCOMPARE(pieces.join(u' '), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13"));
    QCOMPARE(records->index(2, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Saved solution #3\ndate unknown\n"
                            "damaged: record has only 2 fields; a record needs 39"));

    // A class's tile tells its first record.
    QAbstractItemModel* classes = view.classes_view()->model();
    // The class of record 2 must repeat that record's tooltip word for word, and a class without a
    // find must have none.
    for (int row = 0; row < classes->rowCount(); ++row) {
        const QModelIndex tile = classes->index(row, 0);
        if (tile.data(ui::RecordNumberRole).toInt() == 2)
            QCOMPARE(tile.data(Qt::ToolTipRole).toString(), tip);
        else if (tile.data(ui::FoundRole).toInt() == 0)
            QVERIFY(tile.data(Qt::ToolTipRole).toString().isEmpty());
    }
}

void TestCollection::clicking_a_thumbnail_chooses_its_record_and_closes() {
    const QStringList lines = {record_of(0, 0), record_of(1, 1), record_of(2, 2)};
    ui::CollectionView view(lines);
    // The spy has to exist before the first click, as it records only signals sent after it is
    // connected.
    QSignalSpy chosen(&view, &ui::CollectionView::record_chosen);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // A class not found is no record: clicking it chooses nothing and the window stays.
    view.tabs()->setCurrentWidget(view.classes_view());
    QAbstractItemModel* classes = view.classes_view()->model();
    // Three records can find three classes at most, so the search stops at row 3 or sooner.
    int missing = 0;
    while (classes->index(missing, 0).data(ui::FoundRole).toInt() > 0)
        ++missing;
    const QModelIndex blank = classes->index(missing, 0);
    // Must come before visualRect() is read for the click, because scrolling moves the tile within
    // the viewport.
    view.classes_view()->scrollTo(blank);
    QTest::mouseClick(view.classes_view()->viewport(), Qt::LeftButton, {},
                      view.classes_view()->visualRect(blank).center());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(view.isVisible());

    // The records tab has to be in front again, or its tiles aren't on screen to be clicked.
    view.tabs()->setCurrentWidget(view.records_view());
    const QModelIndex second = view.records_view()->model()->index(1, 0);
    QTest::mouseClick(view.records_view()->viewport(), Qt::LeftButton, {},
                      view.records_view()->visualRect(second).center());
    QCOMPARE(chosen.count(), 1);
    // The signal carries the record's number, counted from 1, so row 1 gives 2, and then the
    // fields of its line.
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
    QCOMPARE(chosen.at(0).at(1).toStringList(), record_fields(lines[1]));
    QVERIFY(!view.isVisible());
}

// The name chosen for an export always ends in the format's suffix.
void TestCollection::export_name_carries_the_format_suffix() {
    using F = ui::CollectionView::PictureFormat;
    // The suffix is matched without regard to case, so "board.PNG" is kept as it is. The other
    // format's suffix counts as part of the name: "board.png" saved as SVG becomes
    // "board.png.svg".
    const struct {
        const char* chosen;
        F format;
        const char* written;
    } cases[] = {
        {"/t/board", F::Png, "/t/board.png"},         {"/t/board", F::Svg, "/t/board.svg"},
        {"/t/board.PNG", F::Png, "/t/board.PNG"},     {"/t/board.png", F::Svg, "/t/board.png.svg"},
        {"/t/board.svg", F::Png, "/t/board.svg.png"},
    };
    for (const auto& c : cases)
        QCOMPARE(ui::CollectionView::picture_path(c.chosen, c.format), QString(c.written));
}

void TestCollection::exported_svg_and_png_show_the_same_board() {
    // A collision is used so that the picture has a red ring to look for besides the pieces and
    // the frame.
    const QString line = collision_record();
    ui::CollectionView view({line});
    const QModelIndex index = view.records_view()->model()->index(0, 0);
    view.copy_record(index); // the menu's other action: the record as stored
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    QTemporaryDir dir;
    const QString png_path = dir.filePath(QStringLiteral("board.png"));
    const QString svg_path = dir.filePath(QStringLiteral("board.svg"));
    QVERIFY(view.export_picture(index, ui::CollectionView::PictureFormat::Png, png_path));
    QVERIFY(view.export_picture(index, ui::CollectionView::PictureFormat::Svg, svg_path));
    QString error;
    QVERIFY(!view.export_picture(index, ui::CollectionView::PictureFormat::Png,
                                 dir.filePath(QStringLiteral("no/such/folder.png")), &error));
    QVERIFY(!error.isEmpty());
    // A FIFO is refused at once (writing it would wait for a reader; replacing it would put a
    // file in its place), as the command line's --out refuses it.
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!view.export_picture(index, ui::CollectionView::PictureFormat::Png, fifo, &error));
    QVERIFY2(error.contains("a FIFO"), qPrintable(error));
    // The path still exists and still isn't a regular file, so the refused export left the FIFO in
    // place.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // A disk that runs full is named, and the old picture stays whole.
    const QByteArray old_png = [&] {
        QFile f(png_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, which the export can report.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 1000 bytes. The hard limit stays, because an ordinary
        // process couldn't raise it again afterwards.
        const rlimit small{1000, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit and the handler are restored: a
        // failing QVERIFY returns from the test at once and would leave the limit on for the tests
        // that follow.
        const bool saved =
            view.export_picture(index, ui::CollectionView::PictureFormat::Svg, png_path, &error);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, old_handler);
        QVERIFY(!saved);
        QVERIFY2(error.contains("File too large"), qPrintable(error));
    }
    QFile kept(png_path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old_png);

    const QImage png = QImage(png_path).convertToFormat(QImage::Format_ARGB32);
    // The sizes must agree before the pictures are compared, since differing_pixels() walks the
    // first one and reads the second at the same places.
    QCOMPARE(png.size(), QSize(ui::kBoardPictureWidth, ui::kBoardPictureHeight));
    QSvgRenderer renderer(svg_path);
    QVERIFY(renderer.isValid());
    QImage svg(png.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the SVG doesn't paint the bare ground, so it must
    // start out transparent for the alpha check below.
    svg.fill(Qt::transparent);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&svg);
        renderer.render(&painter);
    }
    // Every piece's blue disc, the frame's brown, the ring's red and the bare ground, in both.
    const SolutionState solution = view.collection().records[0].solution;
    for (int p = 1; p <= kPieceCount; ++p) {
        const Point c = slot_centre(solution.slot[p]);
        // The exported picture has one pixel per unit of the board, so slot coordinates serve as
        // pixel positions without scaling.
        const QPoint at(c.x, c.y + 30);
        QVERIFY2(is_blue(png.pixel(at)) && is_blue(svg.pixel(at)), qPrintable(QString::number(p)));
    }
    const QPoint frame(256, 10 + 64); // the lowest point of the second arc along the top
    QCOMPARE(QColor(png.pixel(frame)), QColor(133, 106, 86));
    QCOMPARE(QColor(svg.pixel(frame)), QColor(133, 106, 86));
    QCOMPARE(qAlpha(png.pixel(770, 2)), 0);
    QCOMPARE(qAlpha(svg.pixel(770, 2)), 0);
    // And overall: hardly a pixel differs by more than antialiasing would make it.
    const int differing = differing_pixels(png, svg);
    // Fewer than one pixel in 200 may differ: a picture of 1000 by 1000 would be allowed up to
    // 4999.
    QVERIFY2(differing < png.width() * png.height() / 200, qPrintable(QString::number(differing)));
    // Counts pure red only, so the blended pixels at the ring's edges are left out.
    const int reds = [&] {
        int n = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                n += QColor(png.pixel(x, y)) == QColor(255, 0, 0) ? 1 : 0;
        return n;
    }();
    QVERIFY(reds > 100); // the collision ring
}

// Renders the same board at ratios 1 and 2. The logical size must stay the same while the number
// of pixels grows with the ratio.
void TestCollection::thumbnails_follow_the_pixel_ratio() {
    const SolutionState& solution = solution_catalog().solutions[0];
    for (double dpr : {1.0, 2.0}) {
        ui::BoardThumbnailPainter boards(180, dpr);
        const QImage image = boards.render(solution);
        QCOMPARE(image.devicePixelRatio(), dpr);
        QCOMPARE(image.deviceIndependentSize().toSize(), boards.logical_size());
        // The picture's width cancels out, leaving 180 times the ratio: 180 pixels at ratio 1 and
        // 360 at ratio 2.
        QCOMPARE(image.width(),
                 int(std::lround(ui::kBoardPictureWidth * 180.0 * dpr / ui::kBoardPictureWidth)));
        // Drawn at its own resolution: a slot's blue disc where the full picture has it.
        const double scale = image.width() / double(ui::kBoardPictureWidth);
        // A solution fills all 13 slots, so slot 7 has a disc whichever piece lies there.
        const Point c = slot_centre(7);
        QVERIFY(is_blue(image.pixel(int(c.x * scale), int((c.y + 30) * scale))));
        const QImage blank = boards.render_blank();
        // The blank board has nothing at the same spot, so the blue found above came from the
        // piece.
        QCOMPARE(qAlpha(blank.pixel(int(c.x * scale), int((c.y + 30) * scale))), 0);
    }
}

// Makes the main function that runs the tests. The include after it brings in the code moc
// generates for a Q_OBJECT class declared in a .cpp file, and it must come after the class.
QTEST_MAIN(TestCollection)
#include "test_collection.moc"
