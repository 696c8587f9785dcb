// Paints one tile of the collection window.
#include "thumbnail_delegate.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "collection_model.h"
#include "shown_date.h"

namespace plumbrix::ui {

namespace {

// A tile: the board picture with a margin around it and three caption lines below, a title line
// and two for a text that wraps.
constexpr int kBoardWidth = 180;
constexpr int kMargin = 6;
constexpr int kLineHeight = 16;
constexpr int kCaptionLines = 3;
// Recently shown boards kept, in KiB: some ten screenfuls of tiles at twice the pixel ratio.
constexpr int kCacheKiB = 24 * 1024;

const QColor kTileGround(246, 242, 236);
const QColor kTileBorder(133, 106, 86); // the board frame's brown
const QColor kDamageRed(200, 0, 0);

// `text` broken at word boundaries into lines no wider than `width`, at most `lines` of them; the
// last is shortened with an ellipsis only when the text needs still more.
QString wrapped(const QFont& font, const QString& text, int width, int lines) {
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList shown;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (shown.size() == lines - 1) {
            shown << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        shown << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}

} // namespace

ThumbnailDelegate::ThumbnailDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    cache_.setMaxCost(kCacheKiB);
}

ThumbnailDelegate::~ThumbnailDelegate() = default;

QSize ThumbnailDelegate::tile_size() {
    const int board_height = kBoardWidth * kBoardPictureHeight / kBoardPictureWidth;
    return QSize(kBoardWidth + 2 * kMargin,
                 board_height + 3 * kMargin + kCaptionLines * kLineHeight);
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return tile_size();
}

void ThumbnailDelegate::clear_cache() {
    cache_.clear();
}

const QImage& ThumbnailDelegate::board_of(const QModelIndex& index, double dpr) const {
    if (!boards_ || boards_->device_pixel_ratio() != dpr) {
        boards_ = std::make_unique<BoardThumbnailPainter>(kBoardWidth, dpr);
        cache_.clear();
    }
    const auto* model = static_cast<const CollectionModel*>(index.model());
    const qint64 key = (model->kind() == CollectionModel::Kind::Classes ? (qint64(1) << 32) : 0) |
                       qint64(index.row());
    if (const QImage* cached = cache_.object(key))
        return *cached;
    const CollectionRecord* record = model->record_at(index);
    last_ = !record || record->condition == RecordCondition::Empty
                ? boards_->render_blank()
                : boards_->render(record->solution, record->condition == RecordCondition::Collision
                                                        ? &record->collision
                                                        : nullptr);
    ++drawn_;
    // The cache shares the picture; one too large for it is simply not kept.
    cache_.insert(key, new QImage(last_), std::max<int>(1, int(last_.sizeInBytes() / 1024)));
    return last_;
}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const auto* model = static_cast<const CollectionModel*>(index.model());
    const bool classes = model->kind() == CollectionModel::Kind::Classes;
    const CollectionRecord* record = model->record_at(index);
    const bool damaged = record && record->condition != RecordCondition::Solved;
    const bool missing = classes && !record;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(option.rect).adjusted(2, 2, -2, -2);
    const bool hot = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    painter->setPen(QPen(damaged ? kDamageRed : kTileBorder, hot ? 2.5 : 1.0));
    painter->setBrush(kTileGround);
    painter->drawRoundedRect(tile, 6, 6);

    const double dpr = painter->device()->devicePixelRatioF();
    const QImage& board = board_of(index, dpr);
    const QPoint board_at = option.rect.topLeft() + QPoint(kMargin, kMargin);
    // A class not found shows only a faint empty board under its question mark.
    painter->setOpacity(missing ? 0.45 : 1.0);
    painter->drawImage(board_at, board);
    painter->setOpacity(1.0);
    const QRect board_rect(board_at, board.deviceIndependentSize().toSize());
    if (damaged) {
        // A red wash tells a damaged record from a solution at a glance.
        painter->fillRect(board_rect, QColor(255, 0, 0, 40));
    }
    if (missing) {
        QFont big = option.font;
        big.setPixelSize(board_rect.height() * 2 / 3);
        big.setBold(true);
        painter->setFont(big);
        painter->setPen(kTileBorder);
        painter->drawText(board_rect, Qt::AlignCenter, QStringLiteral("?"));
    }

    QFont font = option.font;
    font.setPixelSize(12);
    QFont bold = font;
    bold.setBold(true);
    const int text_top = board_rect.bottom() + 1 + kMargin;
    const QRect line1(option.rect.left() + kMargin, text_top, kBoardWidth, kLineHeight);
    const QRect line2 = line1.translated(0, kLineHeight);
    // The text under the title wraps onto the lines left (a class's count, a damaged record's
    // reason), so no language's words are cut.
    const QRect below(line2.topLeft(), QSize(kBoardWidth, (kCaptionLines - 1) * kLineHeight));
    const auto write_below = [&](const QString& text) {
        painter->drawText(below, Qt::AlignLeft | Qt::AlignTop,
                          wrapped(painter->font(), text, below.width(), kCaptionLines - 1));
    };
    painter->setPen(Qt::black);
    painter->setFont(bold);
    const QString title = classes
                              //: A tile's title: the symmetry class numbered %1.
                              ? QCoreApplication::translate("CollectionTiles", "Class %1")
                                    .arg(index.data(ClassNumberRole).toInt())
                              //: A tile's title: the saved solution numbered %1.
                              : QCoreApplication::translate("CollectionTiles", "#%1")
                                    .arg(index.data(RecordNumberRole).toInt());
    painter->drawText(line1, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->setFont(font);
    if (classes) {
        if (record)
            painter->drawText(
                line1, Qt::AlignRight | Qt::AlignVCenter,
                QCoreApplication::translate("CollectionTiles", "#%1").arg(record->number));
        const int found = index.data(FoundRole).toInt();
        const int variants = index.data(VariantsRole).toInt();
        const int with_help = index.data(FoundWithHelpRole).toInt();
        // The count of variants takes the plural; the ones found are a part of it.
        const QString text =
            with_help > 0
                //: A class's tile: %1 of its %n variants found, %2 of them with help.
                ? QCoreApplication::translate(
                      "CollectionTiles", "%1 of %n variants found, %2 with help", nullptr, variants)
                      .arg(found)
                      .arg(with_help)
                //: A class's tile: %1 of its %n variants found.
                : QCoreApplication::translate("CollectionTiles", "%1 of %n variants found", nullptr,
                                              variants)
                      .arg(found);
        write_below(text);
    } else {
        painter->drawText(line1, Qt::AlignRight | Qt::AlignVCenter,
                          shown_solve_date(index.data(RecordDateRole).toString()));
        if (index.data(WithHelpRole).toBool()) {
            painter->setPen(kTileBorder);
            painter->drawText(line2, Qt::AlignLeft | Qt::AlignVCenter,
                              QCoreApplication::translate("CollectionTiles", "found with help"));
        }
        if (damaged) {
            painter->setPen(kDamageRed);
            //: A damaged record's tile; %1 says what is wrong with the record.
            const QString why = QCoreApplication::translate("CollectionTiles", "damaged: %1")
                                    .arg(index.data(DamageRole).toString());
            write_below(why);
        }
    }
    painter->restore();
}

} // namespace plumbrix::ui
