// The "Collection" window: a grid of saved solutions, and the collection by symmetry classes.
#include "collection_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "board_export.h"
#include "collection_model.h"
#include "storage/progress_text.h"
#include "storage/solution_record.h"
#include "thumbnail_delegate.h"

namespace plumbrix::ui {

namespace {

constexpr int kColumns = 5;   // tiles across the window as it opens
constexpr int kRowsShown = 4; // rows of tiles in view as it opens

} // namespace

CollectionView::CollectionView(const QStringList& lines, QWidget* parent)
    : QDialog(parent), collection_(std::make_shared<const Collection>(read_collection(lines))) {
    setWindowTitle(QCoreApplication::translate("CollectionView", "Collection"));
    delegate_ = new ThumbnailDelegate(this);

    progress_ = new QLabel(progress_text(collection_->progress), this);
    QFont bold = progress_->font();
    bold.setBold(true);
    progress_->setFont(bold);

    auto* records = new CollectionModel(collection_, CollectionModel::Kind::Records, this);
    auto* classes = new CollectionModel(collection_, CollectionModel::Kind::Classes, this);
    records_view_ = make_view(records);
    classes_view_ = make_view(classes);
    tabs_ = new QTabWidget(this);
    // An empty grid tells nothing: a collection without records says how one comes.
    QWidget* records_page = records_view_;
    if (collection_->records.empty()) {
        auto* stack = new QStackedWidget(this);
        empty_note_ = new QLabel(
            QStringLiteral("<p style=\"font-size:large\"><b>%1</b></p><p>%2</p>")
                .arg(QCoreApplication::translate("CollectionView", "No saved solutions yet"),
                     QCoreApplication::translate(
                         "CollectionView",
                         "Solve the puzzle: every board you solve is saved to "
                         "the selected player\u2019s collection and shows here.")),
            stack);
        empty_note_->setAlignment(Qt::AlignCenter);
        empty_note_->setWordWrap(true);
        empty_note_->setMargin(24);
        stack->addWidget(records_view_);
        stack->addWidget(empty_note_);
        stack->setCurrentWidget(empty_note_);
        records_page = stack;
    }
    tabs_->addTab(records_page,
                  //: A tab: the player's saved solutions, %n of them.
                  QCoreApplication::translate("CollectionView", "Saved solutions (%n)", nullptr,
                                              records->rowCount()));
    tabs_->addTab(classes_view_,
                  //: A tab: the solutions grouped into classes that differ only by turning or
                  //: mirroring the whole board; %n classes.
                  QCoreApplication::translate("CollectionView", "Up to symmetry (%n classes)",
                                              nullptr, classes->rowCount()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress_);
    layout->addWidget(tabs_);

    ask_export_path = [this](PictureFormat format) {
        return ask_picture_path(this, format,
                                format == PictureFormat::Png
                                    ? QCoreApplication::translate("CollectionView", "Export PNG")
                                    : QCoreApplication::translate("CollectionView", "Export SVG"),
                                QStringLiteral("solution"));
    };
}

CollectionView::~CollectionView() = default;

QSize CollectionView::sizeHint() const {
    // Room for a whole number of tiles, with the scroll bar beside them.
    const QSize tile = ThumbnailDelegate::tile_size();
    const int scroll_bar = records_view_->verticalScrollBar()->sizeHint().width();
    return {kColumns * tile.width() + scroll_bar + 48, kRowsShown * tile.height() + 110};
}

QListView* CollectionView::make_view(CollectionModel* model) {
    auto* view = new QListView(this);
    // A fixed grid of same-sized tiles: the view lays out thousands without asking each item,
    // and the delegate draws a tile's board only when the tile comes into view.
    view->setViewMode(QListView::IconMode);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setGridSize(ThumbnailDelegate::tile_size());
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalScrollBar()->setSingleStep(ThumbnailDelegate::tile_size().height() / 4);
    view->setMouseTracking(true);
    view->setItemDelegate(delegate_);
    view->setModel(model);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QListView::clicked, this, &CollectionView::choose);
    connect(view, &QListView::activated, this, &CollectionView::choose);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { show_context_menu(view, at); });
    return view;
}

int CollectionView::thumbnails_drawn() const {
    return delegate_->thumbnails_drawn();
}

void CollectionView::choose(const QModelIndex& index) {
    const auto* model = static_cast<const CollectionModel*>(index.model());
    const CollectionRecord* record = model ? model->record_at(index) : nullptr;
    // Styles that activate on a single click report one click twice (clicked, then activated).
    if (!record || chosen_)
        return; // a class not found yet: nothing to put on the board
    chosen_ = true;
    const int number = record->number;
    const QStringList fields = record_fields(record->line);
    close();
    emit record_chosen(number, fields);
}

void CollectionView::copy_record(const QModelIndex& index) {
    const auto* model = static_cast<const CollectionModel*>(index.model());
    if (const CollectionRecord* record = model ? model->record_at(index) : nullptr)
        QApplication::clipboard()->setText(record->line);
}

bool CollectionView::export_picture(const QModelIndex& index, PictureFormat format,
                                    const QString& path, QString* error) {
    const auto* model = static_cast<const CollectionModel*>(index.model());
    const CollectionRecord* record = model ? model->record_at(index) : nullptr;
    if (!record)
        return false;
    const SpikeContact* ring =
        record->condition == RecordCondition::Collision ? &record->collision : nullptr;
    return format == PictureFormat::Png ? export_board_png(record->solution, ring, path, error)
                                        : export_board_svg(record->solution, ring, path, error);
}

QString CollectionView::picture_path(const QString& chosen, PictureFormat format) {
    const QString suffix =
        format == PictureFormat::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}

QString CollectionView::ask_picture_path(QWidget* parent, PictureFormat format,
                                         const QString& title, const QString& stem) {
    QString filter;
    if (format == PictureFormat::Png)
        //: A file filter: keep "(*.png)" as it is.
        filter = QCoreApplication::translate("PictureFiles", "PNG pictures (*.png)");
    else
        //: A file filter: keep "(*.svg)" as it is.
        filter = QCoreApplication::translate("PictureFiles", "SVG pictures (*.svg)");
    return QFileDialog::getSaveFileName(parent, title, picture_path(stem, format), filter);
}

void CollectionView::show_context_menu(QListView* view, const QPoint& at) {
    const QModelIndex index = view->indexAt(at);
    const auto* model = static_cast<const CollectionModel*>(index.model());
    if (!model || !model->record_at(index))
        return; // a class not found keeps its solution to itself
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("CollectionView", "Copy record"));
    QAction* png = menu.addAction(QCoreApplication::translate("CollectionView", "Export PNG…"));
    QAction* svg = menu.addAction(QCoreApplication::translate("CollectionView", "Export SVG…"));
    QAction* chosen = menu.exec(view->viewport()->mapToGlobal(at));
    if (chosen == copy) {
        copy_record(index);
        return;
    }
    if (chosen != png && chosen != svg)
        return;
    const PictureFormat format = chosen == png ? PictureFormat::Png : PictureFormat::Svg;
    const QString chosen_path = ask_export_path ? ask_export_path(format) : QString();
    if (chosen_path.isEmpty())
        return;
    const QString path = picture_path(chosen_path, format);
    QString error;
    if (!export_picture(index, format, path, &error))
        QMessageBox::warning(this, QCoreApplication::translate("CollectionView", "Collection"),
                             //: %1 is the picture's file, %2 why it could not be written.
                             QCoreApplication::translate(
                                 "CollectionView", "Unable to export the picture to %1:\r\n%2")
                                 .arg(path, error));
}

} // namespace plumbrix::ui
