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

PuzzleGameForm::~PuzzleGameForm() = default;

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

    // The board, its pieces and rings at the bottom of the stack; the corner guides and the
    // keyboard cursor join them below.
    board_ = new ui::BoardView(client, session_.state(), this);

    PieceRotationTrackBar = place(new QSlider(Qt::Horizontal, client), 1080, 272, 348, 35);
    PieceRotationTrackBar->setRange(0, 360);
    PieceRotationTrackBar->setTickInterval(60);
    PieceRotationTrackBar->setTickPosition(QSlider::TicksBelow);

    FixButton =
        place(new QPushButton(QStringLiteral("Fix saved file"), client), 1096, 156, 130, 44);
    OutputImage = place(new ui::CircleImage(client), 776, 96, 300, 300);
    OutputLabel = place(new ui::RoundedLabel(50, client), 8, 504, 1424, 94);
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
    PlayerSelectComboBox = new ui::PlayerSelector(client);
    ui::style_player_selector(PlayerSelectComboBox); // its font first: placing scales it
    place(PlayerSelectComboBox, 704, 8, 720, 49);
    AddDeletePlayerButton =
        place(new ui::GradientButton(QStringLiteral("Add player"), client), 1292, 70, 132, 44);
    PlayerNameEdit = place(new QLineEdit(client), 704, 80, 584, 23);
    create_collection_controls(client);
    create_challenge_controls(client);

    board_->set_top_controls({PieceRotationTrackBar, FixButton, PlayerSelectComboBox,
                              PlayerNameEdit, AddDeletePlayerButton});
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
    // A dropped piece lying over the controls on the right would cover them (even its transparent
    // corners catch their clicks).
    board_->set_keep_clear({PlayerSelectComboBox, AddDeletePlayerButton, PlayerNameEdit, FixButton,
                            FlipButton, NewGameButton, ShowSavedSolutionsButton, UndoButton,
                            RedoButton, HintButton, HelpButton, CollectionButton, ChallengesButton,
                            LeaveChallengeButton, ChallengeLabel});
    wire_board();
}

void PuzzleGameForm::FormCreate() {
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    AddDeletePlayerButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(DebugLabel), static_cast<QWidget*>(FixButton),
                       static_cast<QWidget*>(OutputImage), static_cast<QWidget*>(OutputLabel),
                       static_cast<QWidget*>(DateLabel)})
        w->hide();

    // The data files made sure of and the stored player selected, then what went wrong is told.
    const RosterMessages start_up = roster_.start();
    sync_player_selector();
    show_roster_messages(start_up);

    session_.start_afresh();
    PieceRotationTrackBar->hide();

    // The pieces get their hand cursors right after the first paint (first_shown).
    board_->show_board();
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
        windowHandle()->installEventFilter(this); // for the first expose
        FormShow();
    }
}

bool PuzzleGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (!first_expose_seen_ && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        // The window paints its first picture while it handles this event; what waits for that
        // picture comes right after it.
        first_expose_seen_ = true;
        QTimer::singleShot(0, this, [this] { first_shown(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void PuzzleGameForm::give_keys_to_the_game() {
    centralWidget()->setFocus(Qt::OtherFocusReason);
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

// The controls took their new places; what is drawn for a size follows at its next paint, but
// the cursors are set once and must be made again.
void PuzzleGameForm::scene_rescaled() {
    if (cursors_set_)
        board_->set_piece_cursors();
    DebugLabel->adjustSize(); // it fits its text
}

void PuzzleGameForm::first_shown() {
    board_->set_piece_cursors();
    cursors_set_ = true;
    if (on_first_shown)
        on_first_shown();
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
