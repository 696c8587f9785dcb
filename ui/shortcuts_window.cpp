// The "Keyboard shortcuts" window: every key of the game, grouped as the menus group the commands.
#include "shortcuts_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace plumbrix::ui {

// Builds a dialog that lists key bindings under bold group headings. The constructor makes an
// empty two-column list and a Close button; show_groups then fills the list, with keys_text
// joining a row's keys by ", " (no keys give an empty cell). sizeHint measures the items the list
// holds at that moment, so its answer follows the last show_groups call.
QString keys_text(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

ShortcutsWindow::ShortcutsWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("ShortcutsWindow", "Keyboard shortcuts"));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::NonModal);

    list_ = new QTreeWidget(this);
    list_->setAccessibleName(windowTitle());
    list_->setColumnCount(2);
    list_->setHeaderLabels({QCoreApplication::translate("ShortcutsWindow", "Keys"),
                            QCoreApplication::translate("ShortcutsWindow", "What they do")});
    list_->setRootIsDecorated(false);
    // With no arrows and no expanding by hand, a group cannot be folded away by the user.
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus); // Esc and the arrows stay with the window and its button
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setAccessibleName(QCoreApplication::translate("ShortcutsWindow", "Close"));
    // Close has the reject role, so its click arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    close->setFocus();
}

void ShortcutsWindow::show_groups(const QList<ShortcutGroup>& groups) {
    // Deletes the former items, so a repeated call replaces the groups instead of adding to them.
    list_->clear();
    for (const ShortcutGroup& group : groups) {
        auto* heading = new QTreeWidgetItem(list_, {group.title});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // Needs the heading to be in the tree already, which its constructor saw to.
        heading->setFirstColumnSpanned(true);
        for (const ShortcutRow& row : group.rows)
            new QTreeWidgetItem(heading, {keys_text(row.keys), row.text});
    }
    // New items start collapsed, so this runs once the rows exist.
    list_->expandAll();
}

// As large as the list wants; a window placed smaller than that scrolls its list.
QSize ShortcutsWindow::sizeHint() const {
    // Counts headings and rows alike: two groups of 3 and 4 rows make 9 items.
    int items = 0;
    for (QTreeWidgetItemIterator it(list_); *it; ++it)
        ++items;
    // The first heading's height stands for every item; in an empty list that hint is -1 and the
    // font height takes over.
    const int row = std::max(list_->sizeHintForRow(0), fontMetrics().height());
    const int frame = 2 * list_->frameWidth();
    const QAbstractItemView* view = list_; // where the column hints are public
    const QSize list_wants(view->sizeHintForColumn(0) + view->sizeHintForColumn(1) + frame +
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                           items * row + list_->header()->sizeHint().height() + frame);
    // If the dialog's hint is 280 x 250 and the list's 256 x 192, 24 x 58 remains around the list.
    const QSize around = QDialog::sizeHint() - list_->sizeHint(); // margins and the Close button
    return list_wants + around;
}

} // namespace plumbrix::ui
