// The "Keyboard shortcuts" window: every key of the game, grouped as the menus group the commands.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

class QTreeWidget;

namespace plumbrix::ui {

struct ShortcutRow {
    QString text;
    QList<QKeySequence> keys; // shown as the desktop names them, in this order
};

struct ShortcutGroup {
    QString title;
    QList<ShortcutRow> rows;
};

// The keys of a row as the desktop names them: "Ctrl+Shift+Z, Ctrl+Y".
QString keys_text(const QList<QKeySequence>& keys);

// Opens without blocking the game and closes with Esc or its Close button.
class ShortcutsWindow : public QDialog {
  public:
    explicit ShortcutsWindow(QWidget* parent = nullptr);
    // Shows `groups` in place of what it showed.
    void show_groups(const QList<ShortcutGroup>& groups);
    QTreeWidget* list() const { return list_; }
    QSize sizeHint() const override; // the whole list, without scrolling

  private:
    QTreeWidget* list_ = nullptr;
};

} // namespace plumbrix::ui
