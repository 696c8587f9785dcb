// The main window: start-up, the controls and their places, the board state wrappers, messages.
#include "app/puzzle_game_form.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "storage/data_folder.h"
#include "storage/text_file.h"
#include "ui/pictures.h"

namespace plumbrix {

namespace {

const QString kTitle = QStringLiteral("Plumbrix Puzzle No. 5280");

template <class W> W* place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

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
}

PuzzleGameForm::~PuzzleGameForm() {
    qApp->removeEventFilter(this);
}

// The controls in their stacking order: a control created later lies above one created earlier;
// the track bar, the fix button, the selector, the name box and its button lie above all the
// others.
void PuzzleGameForm::create_controls() {
    auto* client = new QWidget(this);
    client->setFixedSize(client_width, client_height);
    // The game's own area holds the keyboard focus: a click on the board or a piece gives it back
    // from the selector or the name box, and Tab goes on from it to the selector.
    client->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client);
    setFixedSize(client_width, client_height);

    Board = place(new ui::BoardView(client), 0, 0, 1000, 1000);

    PieceRotationTrackBar = place(new QSlider(Qt::Horizontal, client), 1080, 272, 348, 35);
    PieceRotationTrackBar->setRange(0, 360);
    PieceRotationTrackBar->setTickInterval(60);
    PieceRotationTrackBar->setTickPosition(QSlider::TicksBelow);

    for (int p = 1; p <= kPieceCount; ++p) {
        auto* piece = new ui::PieceView(p, ui::piece_picture(p), client);
        const Point tray = tray_position(p);
        piece->setGeometry(tray.x, tray.y, piece_size, piece_size);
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
            pressed_piece_ = piece_under(p, e->position().toPoint());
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
    PlayerSelectComboBox = place(new ui::PlayerSelector(client), 704, 8, 720, 49);
    ui::style_player_selector(PlayerSelectComboBox);
    AddDeletePlayerButton =
        place(new ui::GradientButton(QStringLiteral("Add player"), client), 1292, 70, 132, 44);
    PlayerNameEdit = place(new QLineEdit(client), 704, 80, 584, 23);
    create_collection_controls(client);
    create_challenge_controls(client);

    raise_top_controls();
    setTabOrder(PieceRotationTrackBar, FixButton);
    setTabOrder(FixButton, PlayerSelectComboBox);
    setTabOrder(PlayerSelectComboBox, PlayerNameEdit);
    for (QWidget* w :
         {static_cast<QWidget*>(FlipButton), static_cast<QWidget*>(NewGameButton),
          static_cast<QWidget*>(ShowSavedSolutionsButton),
          static_cast<QWidget*>(AddDeletePlayerButton), static_cast<QWidget*>(UndoButton),
          static_cast<QWidget*>(RedoButton), static_cast<QWidget*>(HintButton)})
        w->setFocusPolicy(Qt::NoFocus);

    connect(FlipButton, &QPushButton::clicked, this, [this] { FlipButtonClick(); });
    connect(NewGameButton, &QPushButton::clicked, this, [this] { NewGameButtonClick(); });
    connect(ShowSavedSolutionsButton, &QPushButton::clicked, this,
            [this] { ShowSavedSolutionsButtonClick(); });
    connect(UndoButton, &QPushButton::clicked, this, [this] { UndoButtonClick(); });
    connect(RedoButton, &QPushButton::clicked, this, [this] { RedoButtonClick(); });
    connect(HintButton, &QPushButton::clicked, this, [this] { HintButtonClick(); });
    connect(FixButton, &QPushButton::clicked, this, [this] { FixButtonClick(); });
    connect(AddDeletePlayerButton, &QPushButton::clicked, this,
            [this] { AddDeletePlayerButtonClick(); });
    connect(PlayerNameEdit, &QLineEdit::returnPressed, AddDeletePlayerButton, &QPushButton::click);
    // A click on the name box's button leaves the keys in the name box, for a name it refuses.
    AddDeletePlayerButton->setFocusProxy(PlayerNameEdit);
    // Only a choice by the player runs the change handler; selecting from code does not.
    connect(PlayerSelectComboBox, &QComboBox::activated, this,
            [this](int entry) { PlayerSelectComboBoxChange(entry); });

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
    ShowSolutionsTimer.setInterval(1000);
    title_pause_timer.setSingleShot(true);
    connect(&title_pause_timer, &QTimer::timeout, this, [this] { run_slideshow(); });
    connect(&ShowSolutionsTimer, &QTimer::timeout, this, [this] { ShowSolutionsTimerTimer(); });
    create_access_controls();
    raise_top_controls(); // controls made after the first raise must not cover them
}

void PuzzleGameForm::FormCreate() {
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    AddDeletePlayerButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(DebugLabel), static_cast<QWidget*>(FixButton),
                       static_cast<QWidget*>(OutputImage), static_cast<QWidget*>(OutputLabel),
                       static_cast<QWidget*>(DateLabel), static_cast<QWidget*>(ErrorCircleImage)})
        w->hide();

    default_files_folder.clear();
    data_folder = plumbrix::data_folder();
    QString error;
    if (!ensure_folder(data_folder, &error))
        report_file_problem(QStringLiteral("create the data folder"), data_folder, error);
    players_file_path = data_folder + kPlayersFileName;
    players = std::make_unique<PlayersList>(players_file_path);
    remove_stale_temporary_files(data_folder); // left by saves that were killed midway
    future_stamped_copies_.clear();

    refresh_data_file(kPlayersFileName, DataFileKind::Players);
    if (!QFile::exists(players_file_path) &&
        !write_lines(players_file_path, {QStringLiteral("0")}, &error))
        report_file_problem(QStringLiteral("create the players file"), players_file_path, error);

    solutions_file_name = kDefaultSolutionsFileName;
    solutions_file_path = data_folder + solutions_file_name;
    refresh_data_file(solutions_file_name, DataFileKind::Solutions);
    if (!QFile::exists(solutions_file_path) && !write_lines(solutions_file_path, {}, &error))
        report_file_problem(QStringLiteral("create the solutions file"), solutions_file_path,
                            error);

    load_players_list();
    if (!future_stamped_copies_.isEmpty())
        show_message_centered(
            QStringLiteral("These copies in the working folder are dated in the future, so they "
                           "were not used:\r\n") +
                future_stamped_copies_.join(QStringLiteral("\r\n")),
            MessageKind::Information);
    future_stamped_copies_.clear();

    state = BoardState{};
    solution_date.clear();
    motion_ = PieceMotion{};
    history_.clear();
    marked_pieces_.clear();
    pending_check_.reset();
    collision_angle = 0.0;
    slideshow_index = 0;
    qApp->installEventFilter(this); // the window sees every key before the focused control
    PieceRotationTrackBar->hide();
    solution_lines.clear();
    repair_lines.clear();

    for (int p = 1; p <= kPieceCount; ++p)
        Piece[p]->setCursor(ui::grab_cursor());
    reset_game();
    update_move_buttons();
    // The figures read the whole solutions file: that waits until the window is up, unless a
    // player change or a hint needs them first.
    collection_keys_.reset();
    held_.clear();
    ProgressLabel->clear();
    QTimer::singleShot(0, this, [this] {
        if (!collection_keys_)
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

// Qt maps screen and client coordinates exactly, so nothing needs measuring here and the
// player's pointer stays where it is: the window is only centred on the primary screen.
void PuzzleGameForm::FormShow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 2);
}

// Key preview: every key the platform gives this window reaches the window's handle exactly once,
// before it goes on to the focused control, which still receives it. Telling a first sighting
// from a propagated one by the event's address does not work: Qt builds key events on the stack,
// so two keys in a row often share an address and the second one was lost.
// Keys typed into a text box belong to it alone: a name may hold a "d".
bool PuzzleGameForm::eventFilter(QObject* watched, QEvent* event) {
    const QObject* handle = windowHandle();
    if (event->type() == QEvent::KeyPress && handle && watched == handle &&
        !qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        FormKeyDown(static_cast<QKeyEvent*>(event)->key(),
                    static_cast<QKeyEvent*>(event)->modifiers());
    return QMainWindow::eventFilter(watched, event);
}

void PuzzleGameForm::give_keys_to_the_game() {
    centralWidget()->setFocus(Qt::OtherFocusReason);
}

void PuzzleGameForm::raise_top_controls() {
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
    Piece[p]->move(left_top);
}

void PuzzleGameForm::clear_board() {
    plumbrix::clear_board(state);
}

// A control moved to where it already stands gets no move event, so the pieces are told to
// rebuild: none may keep an old turn, mirror or selection disc.
void PuzzleGameForm::reset_game() {
    plumbrix::reset_game(state);
    for (int p = 1; p <= kPieceCount; ++p) {
        Piece[p]->move(state.piece_position[p].x, state.piece_position[p].y);
        Piece[p]->invalidate();
    }
}

void PuzzleGameForm::return_piece_to_tray(int p) {
    plumbrix::return_piece_to_tray(state, p);
    if (is_piece(p)) {
        Piece[p]->move(state.piece_position[p].x, state.piece_position[p].y);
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

void PuzzleGameForm::refresh_data_file(const QString& file_name, DataFileKind kind) {
    if (copy_file_if_newer(default_files_folder + file_name, data_folder + file_name, kind) ==
        RefreshOutcome::FutureStamp)
        future_stamped_copies_.append(default_files_folder + file_name);
}

void PuzzleGameForm::report_file_problem(const QString& what, const QString& path,
                                         const QString& reason) {
    show_message_centered(QStringLiteral("Unable to %1:\r\n%2\r\n%3").arg(what, path, reason),
                          MessageKind::Error);
}

} // namespace plumbrix
