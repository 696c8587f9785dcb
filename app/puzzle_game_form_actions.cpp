// Every command of the game as an action with its keys: the menus, the buttons and the keys
// trigger the actions, and each action is enabled as the game's mode and undo steps allow.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QShortcut>
#include <algorithm>

#include "app/puzzle_game_form.h"

namespace plumbrix {

namespace {

// `text` is marked with QT_TRANSLATE_NOOP in the context "GameActions" and named in the
// player's language here.
QAction* make_action(QWidget* window, const char* text, const QList<QKeySequence>& keys) {
    // The action is a child of the window, which deletes it. The text is looked up here and now,
    // so the translator must already be installed when the actions are made.
    auto* action = new QAction(QCoreApplication::translate("GameActions", text), window);
    action->setShortcuts(keys);
    // With this context a key works while the window is the active one, whichever of its widgets
    // has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // An action's keys work only once it belongs to a widget, so without this line a command
    // missing from the menus would have no key. It also puts the action in QWidget::actions(),
    // which create_actions searches for combinations already taken.
    window->addAction(action);
    return action;
}

} // namespace

// Runs in a fixed order: first each action is made, then the signals, buttons and menus are joined
// to them, and last update_actions sets the starting state. It has to run before
// create_pause_cover, which reads the pause action's key and the clock action. A second call would
// connect the buttons and session signals twice.
void PuzzleGameForm::create_actions() {
    GameActions& a = actions_;
    a.new_game = make_action(this, QT_TRANSLATE_NOOP("GameActions", "New game"),
                             {QKeySequence(Qt::CTRL | Qt::Key_N)});
    a.restart_challenge =
        make_action(this, QT_TRANSLATE_NOOP("GameActions", "Restart challenge"), {});
    a.next_challenge = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Next challenge"),
                                   {QKeySequence(Qt::Key_N)});
    a.undo = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Undo"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Either key works; the first in the list is the one QAction::shortcut() returns and a menu
    // shows.
    a.redo = make_action(
        this, QT_TRANSLATE_NOOP("GameActions", "Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.hint = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Hint"), {QKeySequence(Qt::Key_H)});
    a.flip = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Flip"), {});
    a.show_saved_solutions =
        make_action(this, QT_TRANSLATE_NOOP("GameActions", "Show saved solutions"), {});
    a.collection = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Collection"),
                               {QKeySequence(Qt::Key_G)});
    a.statistics = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Statistics\u2026"), {});
    a.challenges = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Challenges\u2026"), {});
    a.scores = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Scores\u2026"),
                           {QKeySequence(Qt::CTRL | Qt::Key_I)});
    a.leave_challenge = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Leave challenge"), {});
    a.quit = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Quit"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    a.help = make_action(this, QT_TRANSLATE_NOOP("GameActions", "How to play"),
                         {QKeySequence(Qt::Key_F1)});
    a.shortcuts = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Keyboard shortcuts"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Question)});
    a.about =
        make_action(this, QT_TRANSLATE_NOOP("GameActions", "About Plumbrix Puzzle No. 5280"), {});
    a.corner_points = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Corner points"),
                                  {QKeySequence(Qt::Key_C)});
    a.diagnostics = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Diagnostic line"),
                                {QKeySequence(Qt::Key_D)});
    a.full_screen = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Full screen"),
                                {QKeySequence(Qt::Key_F11)});
    a.pause = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Pause"),
                          {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // A checkable action flips its own check mark before it emits triggered, so the handler below
    // has to set the mark again from the real mode.
    a.pause->setCheckable(true);
    a.copy_result = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Copy result"), {});
    a.clock = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Clock"), {});
    // The mark flips with each trigger. The clock's handler is connected in create_pause_cover,
    // which also sets its first mark from the player's settings.
    for (QAction* shown : {a.corner_points, a.diagnostics, a.full_screen, a.clock})
        shown->setCheckable(true);
    a.add_player = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Add player\u2026"), {});
    a.delete_player =
        make_action(this, QT_TRANSLATE_NOOP("GameActions", "Delete player\u2026"), {});
    // The slideshow's keys: enabled in a slideshow alone, so the board keeps them in play.
    a.pause_slideshow = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Pause slideshow"),
                                    {QKeySequence(Qt::Key_Escape)});
    // Space both pauses and resumes, while Escape above only pauses; the two are connected to
    // different Slideshow slots below.
    a.resume_slideshow =
        make_action(this, QT_TRANSLATE_NOOP("GameActions", "Pause or resume slideshow"),
                    {QKeySequence(Qt::Key_Space)});
    a.previous_record = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Previous solution"),
                                    {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    a.next_record = make_action(this, QT_TRANSLATE_NOOP("GameActions", "Next solution"),
                                {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});

    connect(a.new_game, &QAction::triggered, this, [this] { NewGameButtonClick(); });
    // New game inside a challenge puts back its given pieces alone.
    connect(a.restart_challenge, &QAction::triggered, this, [this] { NewGameButtonClick(); });
    connect(a.next_challenge, &QAction::triggered, this, [this] { NextChallengeButtonClick(); });
    connect(a.undo, &QAction::triggered, this, [this] { UndoButtonClick(); });
    connect(a.redo, &QAction::triggered, this, [this] { RedoButtonClick(); });
    connect(a.hint, &QAction::triggered, this, [this] { HintButtonClick(); });
    // toggle_pause does nothing when the mode forbids pausing or a press is held on the board. By
    // then the click has already flipped the mark, so it is read back from paused().
    connect(a.pause, &QAction::triggered, this, [this] {
        toggle_pause();
        actions_.pause->setChecked(paused()); // a refused pause leaves it as it was
    });
    connect(a.flip, &QAction::triggered, this, [this] { FlipButtonClick(); });
    connect(a.copy_result, &QAction::triggered, this, [this] {
        // The result is optional. update_actions disables the action while there is none, and this
        // check keeps the dereference below valid whatever the caller.
        if (!last_solve_.result())
            return;
        const QString line = result_line(*last_solve_.result());
        QGuiApplication::clipboard()->setText(line);
        //: The status line once the result of a solve is on the clipboard; %1 is the line.
        say_in_status(QCoreApplication::translate("GameActions", "Copied: %1").arg(line), 5000);
    });
    // The last solve can change without a change of mode or history, and copy_result is enabled by
    // whether it holds a result.
    connect(&last_solve_, &LastSolve::changed, this, [this] { update_actions(); });
    connect(a.show_saved_solutions, &QAction::triggered, this,
            [this] { ShowSavedSolutionsButtonClick(); });
    connect(a.collection, &QAction::triggered, this, [this] { CollectionButtonClick(); });
    connect(a.statistics, &QAction::triggered, this, [this] { show_statistics(); });
    connect(a.challenges, &QAction::triggered, this, [this] { ChallengesButtonClick(); });
    connect(a.scores, &QAction::triggered, this, [this] { ScoresButtonClick(); });
    connect(a.leave_challenge, &QAction::triggered, this, [this] { LeaveChallengeButtonClick(); });
    // Goes through QWidget::close, so quitting raises the same close event as the window's own
    // close button.
    connect(a.quit, &QAction::triggered, this, &QWidget::close);
    connect(a.help, &QAction::triggered, this, [this] { HelpButtonClick(); });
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
    // D works with any modifier keys held too (Shift+D, Ctrl+D, Alt+D, ...), where no other
    // command has the combination; the menus and the list of keys name plain D.
    const QList<QAction*> taken = QWidget::actions();
    // The keys gathered here go to one separate shortcut, not to the action, so the action's own
    // list still holds plain D alone.
    QList<QKeySequence> modified_d;
    // The four low bits of held stand for the four modifiers. Counting starts at 1 because 0 would
    // be plain D, which the action already has. For example, 5 is binary 0101, bits 1 and 4,
    // giving Shift+Alt+D; 15 gives all four together.
    for (int held = 1; held < 16; ++held) { // each set of Shift, Ctrl, Alt and Meta
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, held & 1);
        modifiers.setFlag(Qt::ControlModifier, held & 2);
        modifiers.setFlag(Qt::AltModifier, held & 4);
        modifiers.setFlag(Qt::MetaModifier, held & 8);
        const QKeySequence key(QKeyCombination(modifiers, Qt::Key_D));
        // Two enabled shortcuts with the same key in one window are ambiguous to Qt, and neither
        // command would run. A combination some action already holds is therefore left out. The
        // list was taken above, so a key given to an action after that point is not seen.
        if (std::none_of(taken.begin(), taken.end(),
                         [&key](const QAction* other) { return other->shortcuts().contains(key); }))
            modified_d << key;
    }
    auto* any_d = new QShortcut(this);
    any_d->setKeys(modified_d);
    // Going through trigger keeps the action's rules: a disabled action ignores it, and the check
    // mark flips just as it does for plain D.
    connect(any_d, &QShortcut::activated, a.diagnostics, &QAction::trigger);
    connect(a.pause_slideshow, &QAction::triggered, &slideshow_, &Slideshow::pause);
    connect(a.resume_slideshow, &QAction::triggered, &slideshow_, &Slideshow::toggle_pause);
    connect(a.previous_record, &QAction::triggered, this, [this] { slideshow_.step(-1); });
    connect(a.next_record, &QAction::triggered, this, [this] { slideshow_.step(+1); });

    // A button is one more way to trigger its action.
    for (const auto& [button, action] : button_actions())
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);

    // The panel is arranged for the new mode first. update_actions comes second, so what it sets
    // on the Next challenge, Undo and Redo buttons is what stands.
    connect(&session_, &GameSession::mode_changed, this, [this](GameMode mode) {
        side_panel_follows(mode);
        update_actions();
    });
    // A move or an undo can change which steps are available while the mode stays the same.
    connect(&session_, &GameSession::history_changed, this, [this] { update_actions(); });
    create_menus();
    // No signal has arrived yet at this point, so the first enabled states are set by hand.
    update_actions();
}

// Pairs each panel button with the action it triggers. It reads the pointers in actions_, so it is
// of use only after create_actions has filled them. An action without a button, such as
// restart_challenge, is simply not listed.
QList<std::pair<QAbstractButton*, QAction*>> PuzzleGameForm::button_actions() const {
    const GameActions& a = actions_;
    return {
        {panel_->NewGameButton, a.new_game},
        {panel_->UndoButton, a.undo},
        {panel_->RedoButton, a.redo},
        {panel_->HintButton, a.hint},
        {panel_->FlipButton, a.flip},
        {panel_->ShowSavedSolutionsButton, a.show_saved_solutions},
        {panel_->CollectionButton, a.collection},
        {panel_->ChallengesButton, a.challenges},
        {panel_->LeaveChallengeButton, a.leave_challenge},
        {panel_->NextChallengeButton, a.next_challenge},
        {panel_->HelpButton, a.help},
    };
}

// Works out each state afresh from the session, the board, the last solve and the challenge
// number, keeping nothing between calls. It can be called at any time after the actions exist, and
// as often as needed.
void PuzzleGameForm::update_actions() {
    const GameActions& a = actions_;
    // An action is enabled only if the session allows its command and the extra condition holds.
    // With Undo allowed but no step to take back, the result is false.
    const auto allow = [this](QAction* action, Command command, bool also = true) {
        action->setEnabled(session_.allows(command) && also);
    };
    allow(a.new_game, Command::NewGame);
    allow(a.undo, Command::Undo, session_.history().can_undo());
    allow(a.redo, Command::Redo, session_.history().can_redo());
    allow(a.hint, Command::Hint, !session_.shows_solved()); // a solved board has nothing to hint
    allow(a.pause, Command::Pause);
    allow(a.copy_result, Command::ToggleView, last_solve_.result().has_value());
    allow(a.flip, Command::MovePiece, state().selected_piece != 0); // it mirrors the selected one
    allow(a.show_saved_solutions, Command::ToggleSlideshow);
    allow(a.collection, Command::OpenCollection);
    // A window that only shows, as help does.
    allow(a.statistics, Command::ToggleView);
    allow(a.challenges, Command::OpenChallenges);
    // A challenge number of 0 means the normal game, so the three challenge actions are off there
    // even when a new game is allowed.
    allow(a.restart_challenge, Command::NewGame, challenge_number() != 0);
    // Needs a challenge that now shows solved: challenge 7 unsolved gives false, and so does a
    // solved board in the normal game. NextChallengeButtonClick tests this enabled state before it
    // moves on.
    allow(a.next_challenge, Command::NewGame, challenge_number() != 0 && session_.shows_solved());
    panel_->NextChallengeButton->setVisible(a.next_challenge->isEnabled());
    allow(a.leave_challenge, Command::NewGame, challenge_number() != 0);
    // Leaving is never refused, as the window's close button never is.
    a.quit->setEnabled(true);
    for (QAction* view : {a.help, a.shortcuts, a.about, a.corner_points, a.diagnostics,
                          a.full_screen, a.scores, a.clock})
        allow(view, Command::ToggleView);
    for (QAction* player : {a.add_player, a.delete_player})
        allow(player, Command::ChangePlayer);
    // The group may not exist yet, hence the test. Disabling a group disables the actions in it as
    // well.
    if (player_group_)
        player_group_->setEnabled(session_.allows(Command::ChangePlayer));
    // A disabled action gives up its keys, so outside the slideshow Escape, Space, the arrows and
    // the page keys reach the focused widget.
    allow(a.pause_slideshow, Command::PauseSlideshow);
    allow(a.resume_slideshow, Command::PauseSlideshow);
    allow(a.previous_record, Command::StepSlideshow);
    allow(a.next_record, Command::StepSlideshow);
    // The undo and redo buttons are greyed with their actions; the others come and go with the
    // mode and stay enabled, as the player has always seen them.
    panel_->UndoButton->setEnabled(a.undo->isEnabled());
    panel_->RedoButton->setEnabled(a.redo->isEnabled());
}

} // namespace plumbrix
