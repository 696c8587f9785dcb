// The main window: start-up, the controls and their places, the board state wrappers, messages.
#include "app/puzzle_game_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/keyboard_cursor.h"
#include "ui/pictures.h"
#include "ui/scene_scale.h"

namespace plumbrix {

namespace {

const QString kTitle = QStringLiteral("Plumbrix Puzzle No. 5280");

} // namespace

PuzzleGameForm::PuzzleGameForm(MessageSink* messages, QWidget* parent) : QMainWindow(parent) {
    if (messages) {
        messages_ = messages;
    } else {
        own_messages_ = std::make_unique<DialogMessageSink>();
        messages_ = own_messages_.get();
    }
    setWindowTitle(kTitle);
    create_controls();
    FormCreate();
    place_window();
}

PuzzleGameForm::~PuzzleGameForm() {
    qApp->removeEventFilter(this);
}

// The controls in their stacking order: a control created later lies above one created earlier;
// the track bar, the fix button, the selector, the name box and its button lie above all the
// others.
void PuzzleGameForm::create_controls() {
    auto* client = new ui::SceneArea(this);
    scene_ = client;
    // The scene may shrink to half its size on a small screen; it grows without limit.
    client->setMinimumSize(client_width / 2, client_height / 2);
    // The game's own area holds the keyboard focus: a click on the board or a piece gives it back
    // from the selector or the name box, and Tab goes on from it to the selector.
    client->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client);
    resize(client_width, client_height);
    client->on_rescale = [this] { scene_rescaled(); };
    // Every control is placed by its rect in the scene; the scene area shows it at its scale.
    const auto place = [client](auto* widget, int left, int top, int width, int height) {
        client->place(widget, QRect(left, top, width, height));
        return widget;
    };

    Board = place(new ui::BoardView(client), 0, 0, 1000, 1000);

    PieceRotationTrackBar = place(new QSlider(Qt::Horizontal, client), 1080, 272, 348, 35);
    PieceRotationTrackBar->setRange(0, 360);
    PieceRotationTrackBar->setTickInterval(60);
    PieceRotationTrackBar->setTickPosition(QSlider::TicksBelow);

    for (int p = 1; p <= kPieceCount; ++p) {
        auto* piece = new ui::PieceView(p, client);
        const Point tray = tray_position(p);
        place(piece, tray.x, tray.y, piece_size, piece_size);
        piece->look = [this, p] {
            const bool selected = state.selected_piece == p;
            ui::PieceLook look;
            look.angle = selected ? motion_.shown_angle : state.piece_angle[p];
            look.flipped = state.piece_is_flipped[p];
            look.selected = selected;
            look.marked =
                std::find(marked_pieces_.begin(), marked_pieces_.end(), p) != marked_pieces_.end();
            look.pivot_offset = p == 6 ? 0.6 : 0.5; // piece 6 has always turned about 99.4
            look.locked = is_given(p);
            return look;
        };
        // The control that was pressed keeps the mouse until the release, but the press, its
        // moves and its release act on the piece whose shape is under the pointer.
        piece->on_press = [this, p](QMouseEvent* e) {
            pressed_piece_ = piece_under(p, scene_at(e->globalPosition()).toPoint() -
                                                scene_rect_of(Piece[p]).topLeft());
            if (is_given(pressed_piece_))
                pressed_piece_ = 0; // a challenge's given pieces stay as they lie
            if (pressed_piece_ != 0)
                PieceMouseDown(pressed_piece_, e->globalPosition());
        };
        piece->on_move = [this](QMouseEvent* e) {
            if (pressed_piece_ != 0)
                PieceMouseMove(pressed_piece_, e->globalPosition(), e->buttons(), e->modifiers());
        };
        piece->on_release = [this](QMouseEvent* e) {
            const int n = std::exchange(pressed_piece_, 0);
            if (n != 0)
                PieceMouseUp(n, e->globalPosition());
        };
        Piece[p] = piece;
    }

    FixButton =
        place(new QPushButton(QStringLiteral("Fix saved file"), client), 1096, 156, 130, 44);
    OutputImage = place(new ui::CircleImage(client), 776, 96, 300, 300);
    OutputLabel = place(new ui::RoundedLabel(50, client), 8, 504, 1424, 94);
    ErrorCircleImage =
        place(new ui::ErrorCircleView(client), 56, 392, error_circle_size, error_circle_size);
    DebugLabel = place(new ui::DiagnosticLabel(client), 16, 8, 63, 15);
    DateLabel = place(new ui::RoundedLabel(30, client), 8, 616, 424, 64);
    FlipButton = place(new ui::GradientButton(QStringLiteral("Flip"), client), 768, 224, 132, 44);
    NewGameButton =
        place(new ui::GradientButton(QStringLiteral("New game"), client), 928, 224, 132, 44);
    ShowSavedSolutionsButton = place(
        new ui::GradientButton(QStringLiteral("Show saved solutions"), client), 1096, 224, 224, 44);
    // Undo and redo stand below Flip and New game, Hint right of the collection button below the
    // slideshow button, in the free room above the tray; the progress line lies below them.
    UndoButton = place(new ui::GradientButton(QStringLiteral("Undo"), client), 768, 320, 132, 44);
    RedoButton = place(new ui::GradientButton(QStringLiteral("Redo"), client), 928, 320, 132, 44);
    HintButton = place(new ui::GradientButton(QStringLiteral("Hint"), client), 1340, 320, 84, 44);
    ProgressLabel = place(new ui::RoundedLabel(18, client), 768, 388, 656, 40);
    ProgressLabel->set_background(QColor(133, 106, 86));
    collision_rings.push_back(ErrorCircleImage);
    PlayerSelectComboBox = new ui::PlayerSelector(client);
    ui::style_player_selector(PlayerSelectComboBox); // its font first: placing scales it
    place(PlayerSelectComboBox, 704, 8, 720, 49);
    AddDeletePlayerButton =
        place(new ui::GradientButton(QStringLiteral("Add player"), client), 1292, 70, 132, 44);
    PlayerNameEdit = place(new QLineEdit(client), 704, 80, 584, 23);
    create_collection_controls(client);
    create_challenge_controls(client);

    raise_top_controls();
    for (QWidget* w :
         {static_cast<QWidget*>(FlipButton), static_cast<QWidget*>(NewGameButton),
          static_cast<QWidget*>(ShowSavedSolutionsButton),
          static_cast<QWidget*>(AddDeletePlayerButton), static_cast<QWidget*>(UndoButton),
          static_cast<QWidget*>(RedoButton), static_cast<QWidget*>(HintButton)})
        w->setFocusPolicy(Qt::NoFocus);

    connect(FixButton, &QPushButton::clicked, this, [this] { FixButtonClick(); });
    connect(AddDeletePlayerButton, &QPushButton::clicked, this,
            [this] { AddDeletePlayerButtonClick(); });
    connect(PlayerNameEdit, &QLineEdit::returnPressed, AddDeletePlayerButton, &QPushButton::click);
    // A click on the name box's button leaves the keys in the name box, for a name it refuses.
    AddDeletePlayerButton->setFocusProxy(PlayerNameEdit);
    // Only a choice by the player runs the change handler; selecting from code does not.
    connect(PlayerSelectComboBox, &QComboBox::activated, this,
            [this](int entry) { PlayerSelectComboBoxChange(entry); });
    // "Add new player" and "Delete player" chosen, a name is typed; any player chosen, from code
    // too, and the board is the player's again.
    connect(PlayerSelectComboBox, &QComboBox::currentIndexChanged, this, [this](int entry) {
        const auto kind = PlayerSelectComboBox->choice_at(entry).kind;
        const bool typing = kind == ui::PlayerSelector::Choice::Kind::AddPlayer ||
                            kind == ui::PlayerSelector::Choice::Kind::DeletePlayer;
        if (typing && session_.mode() == GameMode::Playing)
            session_.set_mode(GameMode::TypingName);
        else if (!typing && session_.mode() == GameMode::TypingName)
            session_.set_mode(GameMode::Playing);
    });

    MoveToNearestSlotAnimationTimer.on_start = [this] {
        MoveToNearestSlotAnimationTimerStartTimer();
    };
    MoveToNearestSlotAnimationTimer.on_tick = [this] { MoveToNearestSlotAnimationTimerTimer(); };
    RotateToNearest60angleAnimationTimer.on_start = [this] {
        RotateToNearest60angleAnimationTimerStartTimer();
    };
    RotateToNearest60angleAnimationTimer.on_tick = [this] {
        RotateToNearest60angleAnimationTimerTimer();
    };
    connect(&slideshow_, &Slideshow::title_over, this, [this] { run_slideshow(); });
    connect(&slideshow_, &Slideshow::record_due, this,
            [this](const QStringList& fields, int index, int count) {
                show_slideshow_record(fields, index, count);
            });
    connect(&slideshow_, &Slideshow::ended, this, [this] { end_slideshow(); });
    connect(&slideshow_, &Slideshow::problem, this,
            [this](const QString& message) { show_message(message); });
    create_access_controls();
    create_actions();
    create_keyboard_controls(client); // last: it sets the Tab order of all the controls
    raise_top_controls();             // controls made after the first raise must not cover them
}

void PuzzleGameForm::FormCreate() {
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    AddDeletePlayerButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(DebugLabel), static_cast<QWidget*>(FixButton),
                       static_cast<QWidget*>(OutputImage), static_cast<QWidget*>(OutputLabel),
                       static_cast<QWidget*>(DateLabel), static_cast<QWidget*>(ErrorCircleImage)})
        w->hide();

    // The data files made sure of and the stored player selected, then what went wrong is told.
    const RosterMessages start_up = roster_.start();
    sync_player_selector();
    show_roster_messages(start_up);

    session_.start_afresh();
    motion_ = PieceMotion{};
    marked_pieces_.clear();
    collision_angle = 0.0;
    qApp->installEventFilter(this); // the window sees every key before the focused control
    PieceRotationTrackBar->hide();

    // The pieces get their hand cursors right after the first paint (first_shown).
    reset_game();
    // The figures read the whole solutions file: that waits until the window is up, unless a
    // player change or a hint needs them first.
    session_.forget_collection();
    ProgressLabel->clear();
    QTimer::singleShot(0, this, [this] {
        if (!session_.knows_collection())
            refresh_progress();
    });
    // The slideshow picture is decoded when a slideshow first shows it.
    give_keys_to_the_game();
}

void PuzzleGameForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_once_) {
        shown_once_ = true;
        FormShow();
    }
}

// Key preview: every key the platform gives this window reaches the window's handle exactly once,
// before it goes on to the focused control, which still receives it. Telling a first sighting
// from a propagated one by the event's address does not work: Qt builds key events on the stack,
// so two keys in a row often share an address and the second one was lost.
// Keys typed into a text box belong to it alone: a name may hold a "d".
bool PuzzleGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (!first_expose_seen_ && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        // The window paints its first picture while it handles this event; what waits for that
        // picture comes right after it.
        first_expose_seen_ = true;
        QTimer::singleShot(0, this, [this] { first_shown(); });
    }
    if (keyboard_watch(watched, event))
        return true;
    const QObject* handle = windowHandle();
    if (event->type() == QEvent::KeyPress && handle && watched == handle &&
        !qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
        FormKeyDown(static_cast<QKeyEvent*>(event)->key(),
                    static_cast<QKeyEvent*>(event)->modifiers()) &&
        qobject_cast<QAbstractButton*>(focusWidget()))
        return true; // a key the game acted on (Space in a slideshow) must not press a button too
    return QMainWindow::eventFilter(watched, event);
}

void PuzzleGameForm::give_keys_to_the_game() {
    centralWidget()->setFocus(Qt::OtherFocusReason);
}

void PuzzleGameForm::raise_top_controls() {
    if (KeyCursor)
        KeyCursor->raise(); // above every piece, below the controls that stay on top
    for (QWidget* w :
         {static_cast<QWidget*>(PieceRotationTrackBar), static_cast<QWidget*>(FixButton),
          static_cast<QWidget*>(PlayerSelectComboBox), static_cast<QWidget*>(PlayerNameEdit),
          static_cast<QWidget*>(AddDeletePlayerButton)})
        w->raise();
}

void PuzzleGameForm::bring_to_front(QWidget* control) {
    control->raise();
    raise_top_controls();
}

void PuzzleGameForm::move_piece_control(int p, QPoint left_top) {
    state.piece_position[p] = {left_top.x(), left_top.y()};
    scene_->move(Piece[p], left_top);
}

void PuzzleGameForm::place_control(QWidget* control, const QRect& scene_rect) {
    scene_->place(control, scene_rect);
}

void PuzzleGameForm::move_control(QWidget* control, QPoint scene_top_left) {
    scene_->move(control, scene_top_left);
}

QRect PuzzleGameForm::scene_rect_of(const QWidget* control) const {
    return ui::SceneArea::scene_rect_of(control);
}

QPointF PuzzleGameForm::scene_at(QPointF global) const {
    return scene_->to_scene(scene_->mapFromGlobal(global));
}

const ui::SceneScale& PuzzleGameForm::scene_scale() const {
    return scene_->scale();
}

QCursor PuzzleGameForm::hand_cursor(bool closed) const {
    const double k = scene_->scale().k();
    const double ratio = devicePixelRatioF();
    return closed ? ui::grabbing_cursor(k, ratio) : ui::grab_cursor(k, ratio);
}

// The controls took their new places; what is drawn for a size follows at its next paint, but
// the cursors are set once and must be made again.
void PuzzleGameForm::scene_rescaled() {
    if (cursors_set_)
        set_piece_cursors();
    DebugLabel->adjustSize(); // it fits its text
}

void PuzzleGameForm::set_piece_cursors() {
    for (int p = 1; p <= kPieceCount; ++p)
        Piece[p]->setCursor(is_given(p) ? QCursor(Qt::ArrowCursor)
                                        : hand_cursor(p == pressed_piece_));
    cursors_set_ = true;
}

void PuzzleGameForm::first_shown() {
    set_piece_cursors();
    if (on_first_shown)
        on_first_shown();
}

void PuzzleGameForm::clear_board() {
    plumbrix::clear_board(state);
}

// A control moved to where it already stands gets no move event, so the pieces are told to paint
// again: none may show an old turn, mirror or selection disc.
void PuzzleGameForm::reset_game() {
    plumbrix::reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        move_control(Piece[p], QPoint(state.piece_position[p].x, state.piece_position[p].y));
        Piece[p]->invalidate();
    }
}

void PuzzleGameForm::return_piece_to_tray(int p) {
    plumbrix::return_piece_to_tray(state, p);
    if (is_piece(p)) {
        move_control(Piece[p], QPoint(state.piece_position[p].x, state.piece_position[p].y));
        Piece[p]->invalidate();
    }
}

void PuzzleGameForm::remove_piece_from_slot(int s) {
    OutputLabel->hide();
    DateLabel->hide();
    plumbrix::remove_piece_from_slot(state, s);
}

void PuzzleGameForm::show_message_centered(const QString& text, MessageKind kind) {
    messages_->show_message_centered(text, kind, this);
}

void PuzzleGameForm::show_message(const QString& text) {
    messages_->show_message(text);
}

void PuzzleGameForm::report_file_problem(const QString& what, const QString& path,
                                         const QString& reason) {
    show_message_centered(QStringLiteral("Unable to %1:\r\n%2\r\n%3").arg(what, path, reason),
                          MessageKind::Error);
}

} // namespace plumbrix
