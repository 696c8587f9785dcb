// The player selector's entries, and its keyboard and wheel rules.
#include "player_selector.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

#include "styled_controls.h"

namespace plumbrix::ui {

namespace {

// The keys with which a combo box opens its list.
bool opens_the_list(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_F4:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Down:
    case Qt::Key_Up:
        return modifiers == Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace

PlayerSelector::PlayerSelector(QWidget* parent) : QComboBox(parent) {
    // Tab reaches it; a click opens the list without taking the keys away from the game.
    setFocusPolicy(Qt::TabFocus);
}

void PlayerSelector::show_players(const QStringList& players, int selected) {
    QStringList shown;
    for (int e = kDefaultPlayerEntry; e < count(); ++e)
        shown.append(itemText(e));
    if (count() < kDefaultPlayerEntry) {
        clear();
        addItems({QCoreApplication::translate("PlayerSelector", "Add new player"),
                  QCoreApplication::translate("PlayerSelector", "Delete player")});
    }
    // Another running copy may have added or deleted players in the file meanwhile.
    if (shown != players) {
        while (count() > kDefaultPlayerEntry)
            removeItem(count() - 1);
        addItems(players);
    }
    setCurrentIndex(kDefaultPlayerEntry + selected);
}

PlayerSelector::Choice PlayerSelector::choice_at(int entry) const {
    if (entry == kAddPlayerEntry)
        return {Choice::Kind::AddPlayer};
    if (entry == kDeletePlayerEntry)
        return {Choice::Kind::DeletePlayer};
    if (entry >= kDefaultPlayerEntry && entry < count())
        return {Choice::Kind::Player, entry - kDefaultPlayerEntry};
    return {};
}

void PlayerSelector::showPopup() {
    give_open_list_its_look(this);
    QComboBox::showPopup();
}

// A closed selector never changes on a key: letters, arrows, Page Up/Down, Home and End would
// each pick another entry, and with it another player. Ignored keys go on to the window.
void PlayerSelector::keyPressEvent(QKeyEvent* event) {
    if (focus_by_tab_ && isVisible() && opens_the_list(event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->ignore();
}

void PlayerSelector::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void PlayerSelector::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        focus_by_tab_ = true;
        break;
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break; // the focus comes back after the list or another window closed
    default:
        focus_by_tab_ = false;
    }
    QComboBox::focusInEvent(event);
}

} // namespace plumbrix::ui
