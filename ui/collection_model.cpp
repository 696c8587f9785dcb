// The items of the collection window: one per record in file order, or one per symmetry class.
#include "collection_model.h"

#include <QCoreApplication>

#include "shown_date.h"
#include "storage/solution_record.h"

namespace plumbrix::ui {

namespace {

// A record told in words for its tile's tooltip: its number, its date (with help or not), the
// pieces in the slots and what is wrong with a damaged one. The record itself stays with Copy.
QString record_description(const CollectionRecord& record) {
    //: A tile's tooltip, its first line: the saved solution numbered %1.
    QStringList lines{
        QCoreApplication::translate("CollectionTiles", "Saved solution #%1").arg(record.number)};
    if (record.condition == RecordCondition::Empty) {
        lines << QCoreApplication::translate("CollectionTiles", "An empty line");
        return lines.join(QLatin1Char('\n'));
    }
    lines << shown_solve_date(date_marked(record_date_text(record.line), record.with_help));
    if (record.condition != RecordCondition::Invalid) {
        QStringList pieces;
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            QString piece = QStringLiteral("\u2013"); // an empty slot
            for (int p = 1; p <= kPieceCount; ++p)
                if (record.solution.slot[p] == slot)
                    piece = QString::number(p);
            pieces << piece;
        }
        //: A tile's tooltip: the pieces lying in slots 1 to 13, in slot order, such as
        //: "3, 7, 1, ..."; a dash stands for an empty slot.
        lines << QCoreApplication::translate("CollectionTiles", "Pieces in slots 1 to 13: %1")
                     .arg(pieces.join(QStringLiteral(", ")));
    }
    if (record.condition != RecordCondition::Solved)
        lines << QCoreApplication::translate("CollectionTiles", "damaged: %1")
                     .arg(condition_text(record.condition, record.problem));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CollectionModel::CollectionModel(std::shared_ptr<const Collection> collection, Kind kind,
                                 QObject* parent)
    : QAbstractListModel(parent), collection_(std::move(collection)), kind_(kind) {}

int CollectionModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(kind_ == Kind::Records ? collection_->records.size() : collection_->classes.size());
}

int CollectionModel::record_row(int item) const {
    return kind_ == Kind::Records ? item : collection_->classes[size_t(item)].first_record;
}

const CollectionRecord* CollectionModel::record_at(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    const int row = record_row(index.row());
    return row < 0 ? nullptr : &collection_->records[size_t(row)];
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CollectionRecord* record = record_at(index);
    switch (role) {
    case RecordRowRole:
        return record_row(index.row());
    case RecordNumberRole:
        return record ? record->number : 0;
    case RecordDateRole:
        // Read when shown: the general field splitter is too slow to run over thousands at once.
        return record && !record->line.isEmpty()
                   ? date_marked(record_date_text(record->line), false) // the tile says "with help"
                   : QString();
    case WithHelpRole:
        return record && record->with_help;
    case DamageRole:
        return record ? condition_text(record->condition, record->problem) : QString();
    case Qt::ToolTipRole:
        return record ? record_description(*record) : QString();
    default:
        break;
    }
    if (kind_ != Kind::Classes)
        return {};
    const CollectionClass& c = collection_->classes[size_t(index.row())];
    switch (role) {
    case ClassNumberRole:
        return index.row() + 1;
    case VariantsRole:
        return c.variants;
    case FoundRole:
        return c.found;
    case FoundWithHelpRole:
        return c.found_with_help;
    default:
        return {};
    }
}

} // namespace plumbrix::ui
