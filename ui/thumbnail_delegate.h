// Paints one tile of the collection window: a small drawn board, the record's number and date,
// a damaged record's reason, a class's count of variants found, or a question mark.
#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>
#include <memory>

#include "board_picture.h"

namespace plumbrix::ui {

class ThumbnailDelegate : public QStyledItemDelegate {
  public:
    explicit ThumbnailDelegate(QObject* parent = nullptr);
    ~ThumbnailDelegate() override;

    static QSize tile_size();                       // every tile's size, logical pixels
    int thumbnails_drawn() const { return drawn_; } // boards drawn so far (cache misses)
    void clear_cache();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // The board of an item at the paint device's pixel ratio: drawn on first sight, then kept
    // while it is among the recently shown.
    const QImage& board_of(const QModelIndex& index, double dpr) const;

    mutable std::unique_ptr<BoardThumbnailPainter> boards_;
    mutable QCache<qint64, QImage> cache_;
    mutable QImage last_; // the board drawn last
    mutable int drawn_ = 0;
};

} // namespace plumbrix::ui
