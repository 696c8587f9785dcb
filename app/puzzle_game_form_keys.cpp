// Play from the keyboard: the board view's cursor takes the keys the board has, and Tab visits the
// controls in reading order.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"

namespace plumbrix {

void PuzzleGameForm::create_keyboard_controls(QWidget* client) {
    board().make_cursor();
    //: The name a screen reader gives the game's window area.
    client->setAccessibleName(QCoreApplication::translate("GameAccess", "Game"));
    // The board area takes the focus by Tab too, and Tab goes on from it through the buttons in
    // reading order, then the selector (and the name box while it shows), then back to the board.
    // A click on a button still leaves the keys with the game.
    client->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> order{client,
                                panel_->ChallengesButton,
                                panel_->LeaveChallengeButton,
                                panel_->NextChallengeButton,
                                panel_->FlipButton,
                                panel_->NewGameButton,
                                panel_->ShowSavedSolutionsButton,
                                panel_->HelpButton,
                                panel_->UndoButton,
                                panel_->RedoButton,
                                panel_->CollectionButton,
                                panel_->HintButton,
                                panel_->PlayerSelectComboBox,
                                panel_->PlayerNameEdit,
                                panel_->PieceRotationTrackBar,
                                panel_->FixButton};
    for (QWidget* w : order)
        if (auto* button = dynamic_cast<ui::GradientButton*>(w)) {
            button->setFocusPolicy(Qt::TabFocus);
            button->setAutoDefault(true); // Enter presses the focused button, as Space does
        }
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // While a name is typed the name box keeps the keys: a click on the board, whose pieces are
    // locked then, does not take them from it, so Esc still closes it. Tab still reaches the board.
    connect(&session_, &GameSession::mode_changed, this, [client](GameMode mode) {
        client->setFocusPolicy(mode == GameMode::TypingName ? Qt::TabFocus : Qt::StrongFocus);
    });
}

} // namespace plumbrix
