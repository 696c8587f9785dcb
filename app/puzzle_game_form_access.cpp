// The rules explained in the game and the game told to screen readers: the help window, the
// corner point view, accessible names and roles, piece descriptions and the board's status.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "app/accessibility.h"
#include "app/puzzle_game_form.h"
#include "model/challenge.h"
#include "model/collisions.h"
#include "model/corner_points.h"
#include "storage/settings.h"
#include "ui/board_guides.h"
#include "ui/help_window.h"

namespace plumbrix {

namespace {

// Counts from 0 to 3 come back as words, with 0 as "no"; anything else, negative numbers included,
// comes back in digits, so the index never leaves the table.
QString number_word(int n) {
    static const char* const words[] = {"no", "one", "two", "three"};
    return n >= 0 && n <= 3 ? QString::fromLatin1(words[n]) : QString::number(n);
}

// "a", "a and b", "a, b and c".
QString spoken_list(const QStringList& items) {
    // The separator goes in front of each item but the first, and " and " in front of the last:
    // three items take ", " and then " and ". An empty list gives an empty text.
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

// "1", "1 and 2", "1, 2 and 6".
QString slot_list(const std::vector<SlotCorner>& corners) {
    QStringList numbers;
    for (const SlotCorner& c : corners)
        numbers << QString::number(c.slot);
    return spoken_list(numbers);
}

// A piece reads its place live from the window's state, so its name is never out of date.
class PieceAccessible : public QAccessibleWidget {
  public:
    explicit PieceAccessible(ui::PieceView* piece)
        : QAccessibleWidget(piece, QAccessible::Graphic), piece_(piece) {}

    QString text(QAccessible::Text t) const override {
        // Without a game window around the piece there is no state to describe, so the name falls
        // through to Qt's own answer at the end.
        const PuzzleGameForm* form = game();
        if (t == QAccessible::Name && form)
            return piece_description(form->session().state(), piece_->piece(),
                                     form->session().is_given(piece_->piece()));
        if (t == QAccessible::Description)
            return QStringLiteral("Drag it by the middle to move it, by the rim to turn it.");
        return QAccessibleWidget::text(t);
    }

    // Flip acts on the selected piece.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.selectable = true;
        const PuzzleGameForm* form = game();
        st.selected = form && form->session().state().selected_piece == piece_->piece();
        return st;
    }

  private:
    // Looked up on each call instead of being stored; null when the piece's top-level window is
    // not the game's, which callers must check.
    const PuzzleGameForm* game() const {
        return dynamic_cast<const PuzzleGameForm*>(piece_->window());
    }

    ui::PieceView* piece_;
};

// Roles for the game's own controls; Qt gives the standard ones theirs.
QAccessibleInterface* game_controls_factory(const QString&, QObject* object) {
    // Qt calls this for objects of many kinds. Returning null leaves the object to the other
    // factories, so standard buttons and labels keep their usual roles. Qt takes over the
    // interface returned.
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
    // The filter runs before the piece itself handles the event, so at a release the game's state
    // may still be the old one; the callback should put its work off instead of reading the state
    // here. Returning false lets the event go on to the piece.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::MouseButtonRelease)
            changed_();
        return false;
    }

  private:
    std::function<void()> changed_;
};

} // namespace

// Builds the text from the place outwards, leaving out what does not apply: piece 5 in slot 7,
// turned 90 degrees and mirrored, reads "Piece 5, slot 7, turned 90 degrees, mirrored".
// refresh_accessibility() compares these texts to find changes, so whatever should be announced
// must show up in them.
QString piece_description(const BoardState& state, int p, bool given) {
    QString text = QStringLiteral("Piece %1, ").arg(p);
    const int s = state.piece_slot_address[p];
    // The tray counts only at the piece's exact tray position; a piece in no slot and anywhere
    // else is "beside the board".
    const Point tray = tray_position(p);
    if (is_slot(s))
        text += QStringLiteral("slot %1").arg(s);
    else if (state.piece_position[p] == tray)
        text += QStringLiteral("in the tray");
    else
        text += QStringLiteral("beside the board");
    const int angle = within_turn(state.piece_angle[p]);
    if (angle != 0)
        text += QStringLiteral(", turned %1 degrees").arg(angle);
    if (state.piece_is_flipped[p])
        text += QStringLiteral(", mirrored");
    if (given)
        text += QStringLiteral(", given");
    return text;
}

// `blocking` must name at least one piece, each lying in a slot, because the sentences are built
// around that list and the slot numbers are read from the state.
QString blocked_hint_text(const BoardState& state, const std::vector<int>& blocking) {
    QStringList pieces;
    for (int p : blocking)
        pieces << QStringLiteral("piece %1 in slot %2").arg(p).arg(state.piece_slot_address[p]);
    const QString take_off = QStringLiteral("Take off %1 (marked) and it can.");
    // With a collision on the board, that is the reason given, and board_status_text() then
    // returns the collision sentence. It starts with a lower-case word, so its first letter is
    // raised to open the message.
    if (!all_collisions(state).empty()) {
        QString collision = board_status_text(state);
        collision[0] = collision[0].toUpper();
        return collision + QStringLiteral(", so the board cannot be completed as it stands. ") +
               take_off.arg(spoken_list(pieces));
    }
    // One piece is kept "as it lies", several "together as they lie". The parentheses make arg()
    // fill whichever sentence was chosen.
    return (blocking.size() == 1
                ? QStringLiteral("No solution keeps %1 as it lies, so the board cannot be "
                                 "completed as it stands. ")
                : QStringLiteral("No solution keeps %1 together as they lie, so the board cannot "
                                 "be completed as it stands. "))
               .arg(spoken_list(pieces)) +
           take_off.arg(spoken_list(pieces));
}

// Collisions are looked for first, so a full board with spikes meeting is reported as a collision
// and never as "solved".
QString board_status_text(const BoardState& state) {
    const std::vector<CollisionPoint> collisions = all_collisions(state);
    if (!collisions.empty()) {
        // The first one is the collision the board check reports and rings.
        const CornerPoint& point = corner_points()[size_t(
            corner_point_index(collisions.front().slot, collisions.front().corner))];
        // Adds up the spikes of every slot corner that meets at this point. If slots 1, 2 and 6
        // share it and two of them have a spike there, the text is "two spikes meet at the corner
        // of slots 1, 2 and 6".
        int spikes = 0;
        for (const SlotCorner& c : point.corners)
            spikes += state.slot_spikes[c.slot][c.corner];
        return QStringLiteral("%1 spikes meet at the corner of slots %2")
            .arg(number_word(spikes), slot_list(point.corners));
    }
    // Slots are numbered from 1, and content 0 means an empty slot. With 12 of 13 filled the loop
    // ends at 12 and the count is shown; at 13, with no collision found above, the board is
    // solved.
    int filled = 0;
    for (int s = 1; s <= kSlotCount; ++s)
        filled += state.slot_content[s] != 0 ? 1 : 0;
    if (filled == kSlotCount)
        return QStringLiteral("solved");
    return QStringLiteral("%1 of %2 slots filled").arg(filled).arg(kSlotCount);
}

// The board, the side panel and the roster must exist before this runs, since it reads the
// settings path and names their controls.
void PuzzleGameForm::create_access_controls() {
    board_->guides()->setVisible(load_settings(roster_.settings_path()).show_corner_points);

    // Qt keeps the interface it has made for an object, so the factory has to be in place before a
    // screen reader first asks about these controls.
    QAccessible::installFactory(game_controls_factory);
    // One watcher serves all the pieces and, as the form's child, lives as long as the form.
    auto* watcher = new PieceWatcher(this, [this] { schedule_accessibility_refresh(); });
    for (int p = 1; p <= kPieceCount; ++p)
        board_->piece(p)->installEventFilter(watcher);

    // Leaving out the description keeps whatever description the control already has.
    const auto name = [](QWidget* w, const char* text, const char* description = nullptr) {
        w->setAccessibleName(QString::fromUtf8(text));
        if (description)
            w->setAccessibleDescription(QString::fromUtf8(description));
    };
    name(board_->ground(), "Board", "13 slots in rows of 4, 5 and 4, numbered from the top left");
    name(board_->guides(), "Corner points and slot outlines");
    name(panel_->PieceRotationTrackBar, "Piece rotation");
    name(panel_->FixButton, "Fix saved file");
    name(panel_->OutputImage, "Slideshow picture");
    name(panel_->OutputLabel, "Result");
    // rings() must already hold at least one ring here, because front() needs a non-empty list.
    name(board_->rings().front(), "Collision marker", "Two spikes meet here. Press it to hide it.");
    name(panel_->DebugLabel, "Diagnostics");
    name(panel_->DateLabel, "Date of the solution");
    name(panel_->FlipButton, "Flip", "Mirrors the selected piece");
    name(panel_->NewGameButton, "New game", "Puts every piece back in the tray");
    name(panel_->ShowSavedSolutionsButton, "Saved solutions slideshow",
         "Shows the selected player's saved solutions one after another");
    name(panel_->PlayerSelectComboBox, "Player");
    name(panel_->AddDeletePlayerButton, "Add or delete player");
    name(panel_->CancelNameButton, "Cancel", "Back to the selected player without a change (Esc)");
    name(panel_->PlayerNameEdit, "Player name");
    name(panel_->HelpButton, "How to play", "The rules, the mouse and the keys (F1)");
    // The name is left empty because the board's status becomes this control's name at the first
    // refresh; the description tells what the control is for.
    name(panel_->BoardStatus, "", "Board check");
    schedule_accessibility_refresh(); // once start-up has laid the pieces in the tray
}

namespace {

// Kept as one constant because pass_status() recognises a message by its text, so showing and
// dropping it must use the same words.
const QString kStartLine =
    QStringLiteral("Drag a piece from the tray onto the board; press F1 for help.");

} // namespace

// The line stays in the status line until the board first changes or the mode does.
void PuzzleGameForm::show_start_line() {
    say_in_status(kStartLine, 0);
    // Whichever of the three signals comes first ends the line. The exchange empties start_line_
    // before disconnecting, so all three connections go at once and the list holds no stale ones.
    const auto drop = [this] {
        for (const QMetaObject::Connection& c : std::exchange(start_line_, {}))
            disconnect(c);
        // Has no effect if another message has replaced the start line meanwhile, so that message
        // stays.
        pass_status(kStartLine);
    };
    start_line_ = {connect(&session_, &GameSession::step_applied, this, drop),
                   connect(&session_, &GameSession::mode_changed, this, drop),
                   connect(&session_, &GameSession::history_changed, this, drop)};
}

void PuzzleGameForm::HelpButtonClick() {
    // Made at the first opening and reused afterwards, so the shortcut list is the one read at
    // that time. The form owns the window as its parent.
    if (!help_window_)
        help_window_ = new ui::HelpWindow(shortcut_groups(), this);
    show_fitted(help_window_);
    help_window_->close_button()->setFocus();
}

void PuzzleGameForm::toggle_corner_guides() {
    QWidget* guides = board_->guides();
    // isVisible() is true only while the parents are visible too, so both this switch and the
    // value saved below rely on the game window being shown.
    guides->setVisible(!guides->isVisible());
    const QString path = roster_.settings_path();
    // The file is read again before one value is changed, so the other settings in it are written
    // back as they stand. If saving fails, the guides stay as switched and the player is told.
    GameSettings settings = load_settings(path);
    settings.show_corner_points = guides->isVisible();
    QString error;
    if (!save_settings(path, settings, &error))
        report_file_problem(QStringLiteral("save the settings"), path, error);
}

// Joins many changes into one refresh: ten pieces moved by one command ask ten times, but the
// first sets the flag and the rest return. The zero timer runs when control is back in the event
// loop, after the handler that asked has finished.
void PuzzleGameForm::schedule_accessibility_refresh() {
    if (accessibility_refresh_pending_)
        return;
    accessibility_refresh_pending_ = true;
    QTimer::singleShot(0, this, [this] { refresh_accessibility(); });
}

// Listeners hear of every piece whose description changed and of a new board status: the status
// control's name changes, which Qt reports as a name-change event.
void PuzzleGameForm::refresh_accessibility() {
    // Cleared before the work, so a change made during the refresh can schedule another one.
    accessibility_refresh_pending_ = false;
    for (int p = 1; p <= kPieceCount; ++p) {
        const QString description = piece_description(state(), p, session_.is_given(p));
        if (description == announced_piece_names_[p])
            continue;
        const bool first = announced_piece_names_[p].isEmpty(); // at start-up: not news
        announced_piece_names_[p] = description;
        if (first)
            continue;
        QAccessibleEvent event(board_->piece(p), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    board_->describe_cursor(); // the piece under it may have changed
    // The same text goes to the board's description, the announcer and the status line, so what is
    // heard and what is seen agree.
    const QString status = board_status_text(state());
    board_->ground()->setAccessibleDescription(status);
    panel_->BoardStatus->announce(status);
    show_status(status);
}

// Must run before any message or board status is shown, since say_in_status() and show_status()
// use the label and the timer made here.
void PuzzleGameForm::create_status_line() {
    status_line_ = new QLabel(statusBar());
    status_line_->setAccessibleName(QStringLiteral("Status"));
    status_line_->setContentsMargins(6, 0, 6, 0);
    statusBar()->addWidget(status_line_, 1);
    statusBar()->setSizeGripEnabled(false);
    passing_timer_ = new QTimer(this);
    passing_timer_->setSingleShot(true);
    // The message is read when the timer fires, so it is the one showing then.
    connect(passing_timer_, &QTimer::timeout, this, [this] { pass_status(passing_status_); });
}

void PuzzleGameForm::say_in_status(const QString& text, int ms) {
    passing_status_ = text;
    status_line_->setText(text);
    // Starting the timer again replaces the time left from an earlier message. For 0 it is
    // stopped, or the earlier message's timeout would take this one away.
    if (ms > 0)
        passing_timer_->start(ms);
    else
        passing_timer_->stop();
}

// Ends a passing message only if it is still the one showing, then puts back the latest board
// status, including changes made while the message covered it.
void PuzzleGameForm::pass_status(const QString& text) {
    if (passing_status_.isEmpty() || passing_status_ != text)
        return;
    // `text` may refer to passing_status_ itself, as in the timer's call, so it must not be read
    // after this.
    passing_status_.clear();
    passing_timer_->stop();
    status_line_->setText(board_status_);
}

// Capitalises the status before the challenge prefix goes on, giving for example "Challenge 12 ·
// level 2 · 5 of 13 slots filled".
void PuzzleGameForm::show_status(const QString& board_status) {
    QString text = board_status;
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (const int number = challenge_number(); number != 0)
        text = QStringLiteral("Challenge %1 \u00b7 level %2 \u00b7 %3")
                   .arg(number)
                   .arg(challenge_series().level_of(number))
                   .arg(text);
    // Stored even while a passing message is showing; pass_status() brings it up once that message
    // ends.
    board_status_ = text;
    if (passing_status_.isEmpty())
        status_line_->setText(text);
}

// What the label shows now, which may be a passing message and not the board's status.
QString PuzzleGameForm::status_text() const {
    return status_line_->text();
}

int PuzzleGameForm::chrome_height() const {
    return menuBar()->height() + statusBar()->height();
}

} // namespace plumbrix
