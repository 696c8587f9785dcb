// The Scores window: each level's and the free game's fastest solves and fewest moves, the newest
// best of each highlighted.
#include "scores_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "shown_date.h"

namespace plumbrix::ui {

namespace {

// The levels first, as the challenges window orders them, then the free game.
constexpr int kShownOrder[kScoreTableCount] = {1, 2, 3, 4, kFreeGameTable};

enum Column { RankColumn, TimeColumn, MovesColumn, ChallengeColumn, DateColumn };

QStringList headers(bool with_challenge) {
    QStringList names = {QCoreApplication::translate("ScoresWindow", "Rank"),
                         QCoreApplication::translate("ScoresWindow", "Time"),
                         QCoreApplication::translate("ScoresWindow", "Moves"),
                         QCoreApplication::translate("ScoresWindow", "Challenge"),
                         QCoreApplication::translate("ScoresWindow", "Date")};
    if (!with_challenge)
        names.removeAt(ChallengeColumn);
    return names;
}

QLabel* wrapped_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

bool table_empty(const ScoreTable& table) {
    return table.fastest.empty() && !table.fewest_moves;
}

} // namespace

QString newest_best_text() {
    //: What a screen reader says of the highlighted row: the newest of the best scores.
    return QCoreApplication::translate("ScoresWindow", "newest best");
}

QString score_table_title(int table) {
    return table == kFreeGameTable
               ? QCoreApplication::translate("ScoresWindow", "New solutions (free game)")
               //: The heading of a level's table of scores; %1 is the level, 1 to 4.
               : QCoreApplication::translate("ScoresWindow", "Level %1").arg(table);
}

ScoresWindow::ScoresWindow(const ScoreBook& book, TimeText time_text, QWidget* parent)
    : QDialog(parent), time_text_(std::move(time_text)) {
    setWindowTitle(QCoreApplication::translate("ScoresWindow", "Scores"));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::NonModal);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAccessibleName(QCoreApplication::translate("ScoresWindow", "Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addWidget(buttons);
    show_book(book);
    close->setFocus();
}

void ScoresWindow::show_book(const ScoreBook& book) {
    delete scroll_->takeWidget();
    tables_.clear();
    note_ = nullptr;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    const bool empty_book = std::all_of(book.tables.begin(), book.tables.end(), table_empty);
    if (!book.ok || empty_book) {
        note_ = wrapped_label(
            book.ok
                ? QCoreApplication::translate("ScoresWindow",
                                              "No scores yet: solve a challenge or find a new "
                                              "solution without hints and your time appears here.")
                //: %1 says why the scores file could not be read.
                : QCoreApplication::translate("ScoresWindow", "The scores could not be read: %1")
                      .arg(book.error),
            content);
        // Wide enough that the sentence reads in a few lines, not as a narrow column.
        note_->setMinimumWidth(note_->fontMetrics().averageCharWidth() * 40);
        layout->addWidget(note_);
    } else {
        for (const int table : kShownOrder) {
            auto* heading = new QLabel(score_table_title(table), content);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            layout->addWidget(heading);
            const ScoreTable& scores = book.tables[std::size_t(table)];
            if (table_empty(scores)) {
                layout->addWidget(wrapped_label(
                    QCoreApplication::translate("ScoresWindow", "No times yet."), content));
                continue;
            }
            QTreeWidget* list = make_table(table, scores);
            list->setParent(content);
            heading->setBuddy(list);
            layout->addWidget(list);
            tables_.append(list);
        }
    }
    layout->addStretch(1);
    scroll_->setWidget(content);
}

QTreeWidget* ScoresWindow::make_table(int table, const ScoreTable& scores) {
    const bool levels = table != kFreeGameTable;
    auto* list = new QTreeWidget;
    //: The name a screen reader gives a table of scores; %1 is its heading, such as "Level 2".
    list->setAccessibleName(
        QCoreApplication::translate("ScoresWindow", "%1 best times").arg(score_table_title(table)));
    list->setHeaderLabels(headers(levels));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);

    // A light tint of the accent: the text keeps the contrast it has on the plain background.
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(56);
    const auto add_row = [&](const QString& rank, const ScoreEntry& entry) {
        QStringList cells = {rank, time_text_(entry.time_ms), QString::number(entry.moves)};
        if (levels)
            //: The challenge a score was set in; %1 is its number.
            cells
                << QCoreApplication::translate("ScoresWindow", "challenge %1").arg(entry.challenge);
        cells << shown_solve_date(entry.date);
        auto* item = new QTreeWidgetItem(list, cells);
        // Numbers line up by their last digits.
        for (const int c : {TimeColumn, MovesColumn})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (entry != scores.newest)
            return;
        QFont bold = item->font(0);
        bold.setBold(true);
        for (int c = 0; c < cells.size(); ++c) {
            item->setFont(c, bold);
            item->setBackground(c, tint);
            item->setData(c, Qt::AccessibleDescriptionRole, newest_best_text());
        }
    };
    int rank = 0;
    for (const ScoreEntry& entry : scores.fastest)
        add_row(QString::number(++rank), entry);
    if (scores.fewest_moves)
        add_row(QCoreApplication::translate("ScoresWindow", "Fewest moves"), *scores.fewest_moves);

    // Every row shows without a scroll bar of its own: the window scrolls as a whole.
    const int frame = 2 * list->frameWidth();
    int rows_height = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows_height += std::max(list->sizeHintForRow(i), list->fontMetrics().height());
    list->setFixedHeight(rows_height + list->header()->sizeHint().height() + frame);
    const QAbstractItemView* view = list; // where the column hints are public
    int width = frame;
    for (int c = 0; c < list->columnCount(); ++c)
        width += std::max(view->sizeHintForColumn(c), list->header()->sectionSizeHint(c));
    list->setMinimumWidth(width);
    return list;
}

// As large as the content wants; a window placed smaller than that scrolls it.
QSize ScoresWindow::sizeHint() const {
    const QWidget* content = scroll_->widget();
    const QSize content_wants =
        content->sizeHint() + QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
    const QSize around = QDialog::sizeHint() - scroll_->sizeHint(); // margins and Close
    return content_wants + around;
}

} // namespace plumbrix::ui
