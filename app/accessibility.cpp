// The game told to screen readers: roles and accessible names of the game's controls, piece
// descriptions and the board's status, and the events that tell their changes.
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTimer>
#include <utility>

#include "app/status_line.h"
#include "model/challenge.h"
#include "model/collisions.h"
#include "model/corner_points.h"
#include "ui/board_guides.h"
#include "ui/board_view.h"
#include "ui/side_panel.h"

namespace plumbrix {

namespace {

// A text of the board's status and of the pieces, in the player's language.
QString status_text(const char* text, int n = -1) {
    return QCoreApplication::translate("GameStatus", text, nullptr, n);
}

// "a", "a and b", "a, b and c".
QString spoken_list(const QStringList& items) {
    if (items.size() < 2)
        return items.value(0);
    //: The last two items of a list, as in "piece 3 in slot 1 and piece 5 in slot 2" or
    //: "slots 1, 2 and 6"; the items before them are joined by ", ".
    return status_text(QT_TRANSLATE_NOOP("GameStatus", "%1 and %2"))
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// "1", "1 and 2", "1, 2 and 6".
QString slot_list(const std::vector<SlotCorner>& corners) {
    QStringList numbers;
    for (const SlotCorner& c : corners)
        numbers << QString::number(c.slot);
    return spoken_list(numbers);
}

// A piece reads its place live from the session's state, so its name is never out of date.
class PieceAccessible : public QAccessibleWidget {
  public:
    explicit PieceAccessible(ui::PieceView* piece)
        : QAccessibleWidget(piece, QAccessible::Graphic), piece_(piece) {}

    QString text(QAccessible::Text t) const override {
        const GameSession* session = game();
        if (t == QAccessible::Name && session)
            return piece_description(session->state(), piece_->piece(),
                                     session->is_given(piece_->piece()));
        if (t == QAccessible::Description)
            return status_text(QT_TRANSLATE_NOOP(
                "GameStatus", "Drag it by the middle to move it, by the rim to turn it."));
        return QAccessibleWidget::text(t);
    }

    // Flip acts on the selected piece.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.selectable = true;
        const GameSession* session = game();
        st.selected = session && session->state().selected_piece == piece_->piece();
        return st;
    }

  private:
    // The session of the bridge of the piece's window.
    const GameSession* game() const {
        const auto* bridge =
            piece_->window()->findChild<const AccessBridge*>(QString(), Qt::FindDirectChildrenOnly);
        return bridge ? &bridge->session() : nullptr;
    }

    ui::PieceView* piece_;
};

// Roles for the game's own controls; Qt gives the standard ones theirs.
QAccessibleInterface* game_controls_factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* piece = dynamic_cast<ui::PieceView*>(widget))
        return new PieceAccessible(piece);
    if (dynamic_cast<ui::StatusAnnouncer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (dynamic_cast<ui::ErrorCircleView*>(widget) || dynamic_cast<ui::CircleImage*>(widget) ||
        dynamic_cast<ui::CornerGuideView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (dynamic_cast<ui::BoardGround*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

// Any move of a piece control or release on one may change what the pieces and the board say.
class PieceWatcher : public QObject {
  public:
    PieceWatcher(QObject* parent, std::function<void()> changed)
        : QObject(parent), changed_(std::move(changed)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::MouseButtonRelease)
            changed_();
        return false;
    }

  private:
    std::function<void()> changed_;
};

} // namespace

// The facts of a piece, each a whole phrase, read one after another joined by ", ".
QString piece_description(const BoardState& state, int p, bool given) {
    //: A piece's description for screen readers starts with its number.
    QStringList facts{status_text(QT_TRANSLATE_NOOP("GameStatus", "Piece %1")).arg(p)};
    const int s = state.piece_slot_address[p];
    const Point tray = tray_position(p);
    if (is_slot(s))
        //: Where a piece lies: the number of its slot on the board.
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "slot %1")).arg(s);
    else if (state.piece_position[p] == tray)
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "in the tray"));
    else
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "beside the board"));
    const int angle = within_turn(state.piece_angle[p]);
    if (angle != 0)
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "turned %1 degrees")).arg(angle);
    if (state.piece_is_flipped[p])
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "mirrored"));
    if (given)
        //: A challenge's piece laid at the start, which stays where it lies.
        facts << status_text(QT_TRANSLATE_NOOP("GameStatus", "given"));
    return facts.join(QStringLiteral(", "));
}

QString blocked_hint_text(const BoardState& state, const std::vector<int>& blocking) {
    QStringList pieces;
    for (int p : blocking)
        pieces << status_text(QT_TRANSLATE_NOOP("GameStatus", "piece %1 in slot %2"))
                      .arg(p)
                      .arg(state.piece_slot_address[p]);
    const QString listed = spoken_list(pieces);
    if (!all_collisions(state).empty()) {
        QString collision = board_status_text(state);
        collision[0] = collision[0].toUpper();
        //: %1 is the collision ("Two spikes meet at the corner of slots 1, 2 and 6"), %2 the
        //: pieces to take off ("piece 5 in slot 2 and piece 7 in slot 6").
        return status_text(QT_TRANSLATE_NOOP("GameStatus",
                                             "%1, so the board cannot be completed as it stands. "
                                             "Take off %2 (marked) and it can."))
            .arg(collision, listed);
    }
    //: %1 is one piece to take off ("piece 5 in slot 2").
    return (blocking.size() == 1
                ? status_text(QT_TRANSLATE_NOOP(
                      "GameStatus", "No solution keeps %1 as it lies, so the board cannot be "
                                    "completed as it stands. Take off %1 (marked) and it can."))
                //: %1 is the pieces to take off ("piece 5 in slot 2 and piece 7 in slot 6").
                : status_text(QT_TRANSLATE_NOOP(
                      "GameStatus", "No solution keeps %1 together as they lie, so the board "
                                    "cannot be completed as it stands. Take off %1 (marked) and "
                                    "it can.")))
        .arg(listed);
}

QString board_status_text(const BoardState& state) {
    const std::vector<CollisionPoint> collisions = all_collisions(state);
    if (!collisions.empty()) {
        // The first one is the collision the board check reports and rings.
        const CornerPoint& point = corner_points()[size_t(
            corner_point_index(collisions.front().slot, collisions.front().corner))];
        int spikes = 0;
        for (const SlotCorner& c : point.corners)
            spikes += state.slot_spikes[c.slot][c.corner];
        // At most three slots share a corner; their spikes are named as words.
        //: The board's status: %1 lists the slots ("1, 2 and 6"). Starts in lower case; the
        //: status line shows it with a capital.
        const QString meet =
            spikes == 3 ? status_text(QT_TRANSLATE_NOOP(
                              "GameStatus", "three spikes meet at the corner of slots %1"))
            : spikes == 2
                ? status_text(
                      QT_TRANSLATE_NOOP("GameStatus", "two spikes meet at the corner of slots %1"))
                : status_text(
                      QT_TRANSLATE_N_NOOP("GameStatus", "%n spikes meet at the corner of slots %1"),
                      spikes);
        return meet.arg(slot_list(point.corners));
    }
    int filled = 0;
    for (int s = 1; s <= kSlotCount; ++s)
        filled += state.slot_content[s] != 0 ? 1 : 0;
    if (filled == kSlotCount)
        //: The board's status once every slot is filled without a collision. Starts in lower
        //: case; the status line shows it with a capital.
        return status_text(QT_TRANSLATE_NOOP("GameStatus", "solved"));
    //: The board's status: how many (%n) of the board's slots (%1, always 13) hold a piece.
    return status_text(QT_TRANSLATE_N_NOOP("GameStatus", "%n of %1 slots filled"), filled)
        .arg(kSlotCount);
}

AccessBridge::AccessBridge(GameSession& session, ui::BoardView& board, ui::SidePanel& panel,
                           StatusLine& status, QObject* window)
    : QObject(window), session_(session), board_(board), panel_(panel), status_(status) {
    QAccessible::installFactory(game_controls_factory);
    auto* watcher = new PieceWatcher(this, [this] { schedule_refresh(); });
    for (int p = 1; p <= kPieceCount; ++p)
        board_.piece(p)->installEventFilter(watcher);
    // What the pieces say follows every step (a turn or mirror off the board moves no control),
    // and every check.
    connect(&session_, &GameSession::step_applied, this, [this] { schedule_refresh(); });
    connect(&session_, &GameSession::board_checked, this, [this] { schedule_refresh(); });

    // The names and descriptions are marked in the context "GameAccess".
    const auto name = [](QWidget* w, const char* text, const char* description = nullptr) {
        w->setAccessibleName(QCoreApplication::translate("GameAccess", text));
        if (description)
            w->setAccessibleDescription(QCoreApplication::translate("GameAccess", description));
    };
    name(board_.ground(), QT_TRANSLATE_NOOP("GameAccess", "Board"),
         QT_TRANSLATE_NOOP("GameAccess",
                           "13 slots in rows of 4, 5 and 4, numbered from the top left"));
    name(board_.guides(), QT_TRANSLATE_NOOP("GameAccess", "Corner points and slot outlines"));
    name(panel_.PieceRotationTrackBar, QT_TRANSLATE_NOOP("GameAccess", "Piece rotation"));
    name(panel_.FixButton, QT_TRANSLATE_NOOP("GameAccess", "Fix saved file"));
    name(panel_.OutputImage, QT_TRANSLATE_NOOP("GameAccess", "Slideshow picture"));
    name(panel_.OutputLabel, QT_TRANSLATE_NOOP("GameAccess", "Result"));
    name(board_.rings().front(), QT_TRANSLATE_NOOP("GameAccess", "Collision marker"),
         QT_TRANSLATE_NOOP("GameAccess", "Two spikes meet here. Press it to hide it."));
    name(panel_.DebugLabel, QT_TRANSLATE_NOOP("GameAccess", "Diagnostics"));
    name(panel_.DateLabel, QT_TRANSLATE_NOOP("GameAccess", "Date of the solution"));
    name(panel_.FlipButton, QT_TRANSLATE_NOOP("GameAccess", "Flip"),
         QT_TRANSLATE_NOOP("GameAccess", "Mirrors the selected piece"));
    name(panel_.NewGameButton, QT_TRANSLATE_NOOP("GameAccess", "New game"),
         QT_TRANSLATE_NOOP("GameAccess", "Puts every piece back in the tray"));
    name(panel_.ShowSavedSolutionsButton,
         QT_TRANSLATE_NOOP("GameAccess", "Saved solutions slideshow"),
         QT_TRANSLATE_NOOP("GameAccess",
                           "Shows the selected player's saved solutions one after another"));
    name(panel_.PlayerSelectComboBox, QT_TRANSLATE_NOOP("GameAccess", "Player"));
    name(panel_.AddDeletePlayerButton, QT_TRANSLATE_NOOP("GameAccess", "Add or delete player"));
    name(panel_.CancelNameButton, QT_TRANSLATE_NOOP("GameAccess", "Cancel"),
         QT_TRANSLATE_NOOP("GameAccess", "Back to the selected player without a change (Esc)"));
    name(panel_.PlayerNameEdit, QT_TRANSLATE_NOOP("GameAccess", "Player name"));
    name(panel_.HelpButton, QT_TRANSLATE_NOOP("GameAccess", "How to play"),
         QT_TRANSLATE_NOOP("GameAccess", "The rules, the mouse and the keys (F1)"));
    name(panel_.BoardStatus, "", QT_TRANSLATE_NOOP("GameAccess", "Board check"));
    schedule_refresh(); // once start-up has laid the pieces in the tray
}

void AccessBridge::schedule_refresh() {
    if (refresh_pending_)
        return;
    refresh_pending_ = true;
    QTimer::singleShot(0, this, [this] { refresh(); });
}

// Listeners hear of every piece whose description changed and of a new board status: the status
// control's name changes, which Qt reports as a name-change event.
void AccessBridge::refresh() {
    refresh_pending_ = false;
    for (int p = 1; p <= kPieceCount; ++p) {
        const QString description = piece_description(session_.state(), p, session_.is_given(p));
        if (description == announced_[p])
            continue;
        const bool first = announced_[p].isEmpty(); // at start-up: not news
        announced_[p] = description;
        if (first)
            continue;
        QAccessibleEvent event(board_.piece(p), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    board_.describe_cursor(); // the piece under it may have changed
    const QString status = board_status_text(session_.state());
    board_.ground()->setAccessibleDescription(status);
    panel_.BoardStatus->announce(status);
    status_.show_board_status(status);
}

} // namespace plumbrix
