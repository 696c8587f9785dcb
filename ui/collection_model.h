// The items of the collection window: one per record in file order, or one per symmetry class.
#pragma once

#include <QAbstractListModel>
#include <memory>

#include "storage/collection.h"

namespace plumbrix::ui {

enum CollectionRole {
    RecordRowRole = Qt::UserRole + 1, // index into Collection::records shown here, -1 for none
    RecordNumberRole,                 // the record's 1-based number, 0 for none
    RecordDateRole,                   // the record's date as the loader reads it, without the
                                      // mark of a find made with help
    WithHelpRole,                     // the record is a find made with help
    DamageRole,                       // condition_text of a damaged record, empty when solved
    ClassNumberRole,                  // 1-based class number (class items)
    VariantsRole,                     // solutions in the class (class items)
    FoundRole,                        // of those, how many the collection holds (class items)
    FoundWithHelpRole,                // of those found, how many only with help (class items)
};

class CollectionModel : public QAbstractListModel {
  public:
    enum class Kind { Records, Classes };
    CollectionModel(std::shared_ptr<const Collection> collection, Kind kind,
                    QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    const Collection& collection() const { return *collection_; }
    // The record an item shows, or null (a class not found).
    const CollectionRecord* record_at(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    int record_row(int item) const;

    std::shared_ptr<const Collection> collection_;
    Kind kind_;
};

} // namespace plumbrix::ui
