// Players on screen: the selector and the name box show what the roster did, and its messages.
#include <QCoreApplication>

#include "app/puzzle_game_form.h"

namespace plumbrix {

using SelectorKind = ui::PlayerSelector::Choice::Kind;

QString PuzzleGameForm::selected_player_name() const {
    // Shown in a title or a sentence, the default player's name is a word of the player's
    // language; its files and the players file keep "Player".
    if (roster_.selected() == 0)
        //: The default player's name in titles and messages, as in "Statistics of Player".
        return QCoreApplication::translate("GameMessages", "Player");
    return roster_.selected_name();
}

bool PuzzleGameForm::report_if_solutions_file_missing() {
    const std::optional<RosterMessage> missing = roster_.missing_solutions_file();
    if (missing)
        show_roster_messages({*missing});
    return !missing;
}

void PuzzleGameForm::show_roster_messages(const RosterMessages& messages) {
    for (const RosterMessage& message : messages) {
        show_message_centered(message.text, message.kind == RosterMessage::Kind::Error
                                                ? MessageKind::Error
                                                : MessageKind::Information);
    }
}

void PuzzleGameForm::sync_player_selector() {
    panel_->PlayerSelectComboBox->show_players(roster_.players(), roster_.selected());
    banner_->follow_player(roster_.selected_name());
    const PlayerFiles& files = roster_.files();
    session_.set_target({files.solutions, files.challenges, files.refusal, files.scores});
    follow_players_board();
}

void PuzzleGameForm::follow_players_board() {
    board().finish_animations(); // a step still gliding is checked and kept with its board
    const BoardKeeper::Followed followed = board_keeper_.follow(roster_.files().board);
    if (!followed.message.isEmpty())
        show_message_centered(followed.message, MessageKind::Error);
    if (followed.replaced)
        show_board();
}

void PuzzleGameForm::PlayerSelectComboBoxChange(int entry) {
    const ui::PlayerSelector::Choice choice = panel_->PlayerSelectComboBox->choice_at(entry);
    if (choice.kind == SelectorKind::AddPlayer || choice.kind == SelectorKind::DeletePlayer) {
        panel_->PlayerNameEdit->clear();
        panel_->PlayerNameEdit->setFocus(Qt::OtherFocusReason); // the name is typed at once
        panel_->AddDeletePlayerButton->setText(
            choice.kind == SelectorKind::AddPlayer
                ? QCoreApplication::translate("SidePanel", "Add player")
                : QCoreApplication::translate("SidePanel", "Delete player"));
        return;
    }
    if (choice.kind != SelectorKind::Player)
        return;
    give_keys_to_the_game();
    const RosterResult result = roster_.select(choice.player);
    sync_player_selector();
    show_roster_messages(result.messages);
    refresh_progress();
}

void PuzzleGameForm::choose_in_selector(int entry) {
    panel_->PlayerSelectComboBox->setCurrentIndex(entry);
    PlayerSelectComboBoxChange(entry);
}

void PuzzleGameForm::leave_name_box() {
    if (session_.mode() != GameMode::TypingName)
        return;
    sync_player_selector(); // choosing a player again ends the typing
    give_keys_to_the_game();
}

// A refused add or delete leaves the selector on its command and the name box open, so the name
// can be put right; a done one names a player again, and the side panel is back as in play. A
// player is deleted only once the player has seen what goes and agreed.
void PuzzleGameForm::AddDeletePlayerButtonClick() {
    const SelectorKind kind = panel_->PlayerSelectComboBox->current_choice().kind;
    const QString typed = panel_->PlayerNameEdit->text();
    RosterResult result;
    if (kind == SelectorKind::AddPlayer) {
        result = roster_.add(typed);
    } else if (kind == SelectorKind::DeletePlayer) {
        if (const std::optional<PlayerDeletion> deletion = roster_.deletion(typed);
            deletion &&
            //: The button that deletes the player the question names.
            !messages_->confirm(deletion->question(),
                                QCoreApplication::translate("GameMessages", "Delete"), this)) {
            leave_name_box();
            return;
        }
        board_keeper_.write_now(); // the board goes with the player's files, not after them
        result = roster_.remove(typed);
    } else {
        return;
    }
    if (result.done) {
        sync_player_selector();
        give_keys_to_the_game();
        refresh_progress();
    }
    show_roster_messages(result.messages);
}

} // namespace plumbrix
