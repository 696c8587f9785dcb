// The "Collection" window: every saved solution of a player as a grid of small drawn boards in
// file order, and the same collection grouped by the board's symmetry classes.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "storage/collection.h"

class QLabel;
class QListView;
class QTabWidget;

namespace plumbrix::ui {

class CollectionModel;
class ThumbnailDelegate;

class CollectionView : public QDialog {
    Q_OBJECT

  public:
    // `lines`: the player's solutions file, one entry per line.
    explicit CollectionView(const QStringList& lines, QWidget* parent = nullptr);
    ~CollectionView() override;
    // The size it opens at where the screen has room: five tiles across, four rows. Smaller, the
    // tiles flow into fewer columns and scroll.
    QSize sizeHint() const override;

    const Collection& collection() const { return *collection_; }
    QLabel* progress_label() const { return progress_; }
    QTabWidget* tabs() const { return tabs_; }
    QListView* records_view() const { return records_view_; }
    QListView* classes_view() const { return classes_view_; }
    // What the first tab shows in place of an empty grid; null when there are records.
    QLabel* empty_note() const { return empty_note_; }
    int thumbnails_drawn() const; // boards drawn so far, over both views

    // The context menu's actions for the record an item of `view` shows (nothing for a class not
    // found). Exports report a failure to the player.
    void copy_record(const QModelIndex& index);
    enum class PictureFormat { Png, Svg };
    bool export_picture(const QModelIndex& index, PictureFormat format, const QString& path,
                        QString* error = nullptr);

    // Asks where to save an export; the default opens a file dialog. Empty: cancelled.
    std::function<QString(PictureFormat)> ask_export_path;
    // The file an export chosen as `chosen` writes: the name as it is when it ends in the format's
    // suffix (any case), else with the suffix added, so a picture never lands under another
    // format's name.
    static QString picture_path(const QString& chosen, PictureFormat format);
    // A file dialog over `parent` asking where to save a picture: `title` on it, "<stem>.png" or
    // "<stem>.svg" proposed, only the format's files listed. Empty: cancelled.
    static QString ask_picture_path(QWidget* parent, PictureFormat format, const QString& title,
                                    const QString& stem);

  signals:
    // A thumbnail was clicked (or chosen with Enter): the record's number and fields. The window
    // closes right after.
    void record_chosen(int number, const QStringList& fields);

  private:
    QListView* make_view(CollectionModel* model);
    void choose(const QModelIndex& index);
    void show_context_menu(QListView* view, const QPoint& at);

    std::shared_ptr<const Collection> collection_;
    QLabel* progress_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QListView* records_view_ = nullptr;
    QListView* classes_view_ = nullptr;
    QLabel* empty_note_ = nullptr;
    ThumbnailDelegate* delegate_ = nullptr;
    bool chosen_ = false; // a record was chosen: the window is closing
};

} // namespace plumbrix::ui
