// The main window: start-up, the controls and their places, the board state wrappers, messages.
#include "app/puzzle_game_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "storage/settings.h"
#include "ui/board_guides.h"
#include "ui/keyboard_cursor.h"
#include "ui/pictures.h"
#include "ui/scene_scale.h"

namespace plumbrix {

namespace {

const QString kTitle = QStringLiteral("Plumbrix Puzzle No. 5280");

// The real dialogs hold nothing of their own: one serves every window.
MessageSink& dialogs() {
    static DialogMessageSink sink;
    return sink;
}

} // namespace

PuzzleGameForm::PuzzleGameForm(MessageSink* messages, QWidget* parent, Clock clock)
    : QMainWindow(parent) {
    session_.set_clock(std::move(clock));
    messages_ = messages ? messages : &dialogs();
    setWindowTitle(kTitle);
    create_controls();
    FormCreate();
    place_window();
    // A desktop session that ends may end the game without closing its window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { board_keeper_.write_now(); });
    connect(&board_keeper_, &BoardKeeper::write_failed, this,
            [this](const QString& message) { show_message(message); });
}

PuzzleGameForm::~PuzzleGameForm() = default;

// The controls in their stacking order: a control created later lies above one created earlier;
// the track bar, the fix button, the selector, the name box and its button lie above all the
// others.
void PuzzleGameForm::create_controls() {
    auto* client = new ui::SceneArea(this);
    // The scene may shrink to half its size on a small screen; it grows without limit.
    client->setMinimumSize(client_width / 2, client_height / 2);
    // The game's own area holds the keyboard focus: a click on the board or a piece gives it back
    // from the selector or the name box, and Tab goes on from it to the selector.
    client->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client);
    resize(client_width, client_height);
    client->on_rescale = [this] { scene_rescaled(); };
    // The board, its pieces and rings at the bottom of the stack; the corner guides and the
    // keyboard cursor join them below.
    board_control_ = new BoardController(session_, client, this);

    panel_ = std::make_unique<ui::SidePanel>(client);
    banner_ = new ResultBanner(session_, *panel_, board(), this);
    create_challenge_controls();
    board().set_top_controls(panel_->top_controls());

    connect(panel_->FixButton, &QPushButton::clicked, this, [this] { FixButtonClick(); });
    connect(panel_->AddDeletePlayerButton, &QPushButton::clicked, this,
            [this] { AddDeletePlayerButtonClick(); });
    connect(panel_->PlayerNameEdit, &QLineEdit::returnPressed, panel_->AddDeletePlayerButton,
            &QPushButton::click);
    connect(panel_->PlayerNameEdit, &ui::NameBox::cancelled, this, [this] { leave_name_box(); });
    connect(panel_->CancelNameButton, &QPushButton::clicked, this, [this] { leave_name_box(); });
    // Only a choice by the player runs the change handler; selecting from code does not.
    connect(panel_->PlayerSelectComboBox, &QComboBox::activated, this,
            [this](int entry) { PlayerSelectComboBoxChange(entry); });
    // "Add new player" and "Delete player" chosen, a name is typed; any player chosen, from code
    // too, and the board is the player's again.
    connect(panel_->PlayerSelectComboBox, &QComboBox::currentIndexChanged, this, [this](int entry) {
        const auto kind = panel_->PlayerSelectComboBox->choice_at(entry).kind;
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
    connect(&slideshow_, &Slideshow::lines_left_out, this,
            [this](const QString& message) { show_message(message); });
    board().guides()->setVisible(load_settings(roster_.settings_path()).show_corner_points);
    status_line_ = new StatusLine(session_, statusBar());
    access_ = new AccessBridge(session_, board(), *panel_, *status_line_, this);
    connect(&session_, &GameSession::mode_changed, this,
            [this](GameMode mode) { side_panel_follows(mode); });
    actions_ = make_game_actions(this);
    connect_actions();
    commands_ = new GameCommands(this, actions_, session_, roster_, last_solve_, *panel_, board());
    connect(commands_, &GameCommands::player_chosen, this,
            [this](int entry) { choose_in_selector(entry); });
    windows_ = new GameWindows(this);
    create_pause_cover();
    create_keyboard_controls(client); // last: it sets the Tab order of all the controls
    // A dropped piece lying over the controls on the right would cover them (even its transparent
    // corners catch their clicks).
    board().set_keep_clear(panel_->controls_to_keep_clear());
    wire_board();
}

void PuzzleGameForm::connect_actions() {
    const GameActions& a = actions_;
    connect(a.new_game, &QAction::triggered, this, [this] { NewGameButtonClick(); });
    // New game inside a challenge puts back its given pieces alone.
    connect(a.restart_challenge, &QAction::triggered, this, [this] { NewGameButtonClick(); });
    connect(a.next_challenge, &QAction::triggered, this, [this] { NextChallengeButtonClick(); });
    connect(a.undo, &QAction::triggered, this, [this] { undo(); });
    connect(a.redo, &QAction::triggered, this, [this] { redo(); });
    connect(a.hint, &QAction::triggered, this, [this] { give_hint(); });
    connect(a.pause, &QAction::triggered, this, [this] {
        toggle_pause();
        actions_.pause->setChecked(paused()); // a refused pause leaves it as it was
    });
    connect(a.flip, &QAction::triggered, this, [this] { FlipButtonClick(); });
    connect(a.copy_result, &QAction::triggered, this, [this] {
        if (!last_solve_.result())
            return;
        const QString line = result_line(*last_solve_.result());
        QGuiApplication::clipboard()->setText(line);
        //: The status line once the result of a solve is on the clipboard; %1 is the line.
        say_in_status(QCoreApplication::translate("GameActions", "Copied: %1").arg(line), 5000);
    });
    connect(a.show_saved_solutions, &QAction::triggered, this,
            [this] { ShowSavedSolutionsButtonClick(); });
    connect(a.collection, &QAction::triggered, this, [this] { open_collection(); });
    connect(a.statistics, &QAction::triggered, this, [this] { show_statistics(); });
    connect(a.challenges, &QAction::triggered, this, [this] { open_challenges(); });
    connect(a.scores, &QAction::triggered, this, [this] { show_scores(); });
    connect(a.leave_challenge, &QAction::triggered, this, [this] { leave_challenge(); });
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.help, &QAction::triggered, this, [this] { show_help(); });
    connect(a.shortcuts, &QAction::triggered, this, [this] { show_shortcuts(); });
    connect(a.about, &QAction::triggered, this, [this] { show_about(); });
    connect(a.full_screen, &QAction::triggered, this, [this] { toggle_full_screen(); });
    connect(a.add_player, &QAction::triggered, this,
            [this] { choose_in_selector(ui::PlayerSelector::kAddPlayerEntry); });
    connect(a.delete_player, &QAction::triggered, this,
            [this] { choose_in_selector(ui::PlayerSelector::kDeletePlayerEntry); });
    connect(a.corner_points, &QAction::triggered, this, [this] { toggle_corner_guides(); });
    connect(a.diagnostics, &QAction::triggered, this,
            [this] { panel_->DebugLabel->setVisible(!panel_->DebugLabel->isVisible()); });
    connect(a.pause_slideshow, &QAction::triggered, &slideshow_, &Slideshow::pause);
    connect(a.resume_slideshow, &QAction::triggered, &slideshow_, &Slideshow::toggle_pause);
    connect(a.previous_record, &QAction::triggered, this, [this] { slideshow_.step(-1); });
    connect(a.next_record, &QAction::triggered, this, [this] { slideshow_.step(+1); });
}

void PuzzleGameForm::FormCreate() {
    panel_->PlayerNameEdit->clear();
    panel_->PlayerNameEdit->hide();
    panel_->AddDeletePlayerButton->hide();
    panel_->CancelNameButton->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(panel_->DebugLabel), static_cast<QWidget*>(panel_->FixButton),
          static_cast<QWidget*>(panel_->OutputImage), static_cast<QWidget*>(panel_->OutputLabel),
          static_cast<QWidget*>(panel_->DateLabel)})
        w->hide();

    // The data files made sure of and the stored player selected, then what went wrong is told.
    const RosterMessages start_up = roster_.start();
    sync_player_selector();
    show_roster_messages(start_up);

    // The selected player's board came back with the selection, or a new game began.
    panel_->PieceRotationTrackBar->hide();

    // The pieces get their hand cursors right after the first paint (first_shown).
    board().show_board();
    // The figures read the whole solutions file: that waits until the window is up, unless a
    // player change or a hint needs them first.
    session_.forget_collection();
    panel_->ProgressLabel->clear();
    QTimer::singleShot(0, this, [this] {
        if (!session_.knows_collection())
            refresh_progress();
    });
    // The slideshow picture is decoded when a slideshow first shows it.
    give_keys_to_the_game();
    if (roster_.first_start())
        status_line_->show_start_line();
}

void PuzzleGameForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    follow_visibility();
    if (shown_ == Shown::Not) {
        shown_ = Shown::Once;
        windowHandle()->installEventFilter(this); // for the first expose
        FormShow();
    }
}

bool PuzzleGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (shown_ == Shown::Once && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        // The window paints its first picture while it handles this event; what waits for that
        // picture comes right after it.
        shown_ = Shown::Exposed;
        QTimer::singleShot(0, this, [this] { first_shown(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void PuzzleGameForm::give_keys_to_the_game() {
    centralWidget()->setFocus(Qt::OtherFocusReason);
}

QRect PuzzleGameForm::scene_rect_of(const QWidget* control) const {
    return ui::SceneArea::scene_rect_of(control);
}

const ui::SceneScale& PuzzleGameForm::scene_scale() const {
    return scene()->scale();
}

// The controls took their new places; what is drawn for a size follows at its next paint, but
// the cursors are set once and must be made again.
void PuzzleGameForm::scene_rescaled() {
    if (shown_ == Shown::Painted)
        board().set_piece_cursors();
    panel_->DebugLabel->adjustSize(); // it fits its text
}

void PuzzleGameForm::first_shown() {
    board().set_piece_cursors();
    shown_ = Shown::Painted;
    // Choosing today's challenge makes the series (some 60 ms): not before the first picture.
    // A first start's line on where to begin comes first.
    if (!roster_.first_start())
        show_daily_status();
    if (on_first_shown_)
        on_first_shown_();
}

void PuzzleGameForm::show_message_centered(const QString& text, MessageKind kind) {
    messages_->show_message_centered(text, kind, this);
}

void PuzzleGameForm::show_message(const QString& text) {
    messages_->show_message(text);
}

} // namespace plumbrix
