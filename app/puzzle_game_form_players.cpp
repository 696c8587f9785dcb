// Players: the selector, adding and deleting players, and which solutions file is the player's.
#include <QFile>

#include "app/puzzle_game_form.h"
#include "storage/data_folder.h"
#include "storage/text_file.h"

namespace plumbrix {

QString PuzzleGameForm::selected_player_name() const {
    const int entry = PlayerSelectComboBox->currentIndex();
    return entry >= kFirstListedPlayerEntry ? PlayerSelectComboBox->itemText(entry)
                                            : kDefaultPlayerName;
}

void PuzzleGameForm::select_solutions_file(int entry) {
    player_files_ = player_files(data_folder, entry >= kFirstListedPlayerEntry
                                                  ? PlayerSelectComboBox->itemText(entry)
                                                  : QString());
    solutions_file_name = player_files_.solutions_file_name;
    solutions_file_path = player_files_.solutions;
}

std::optional<QString> PuzzleGameForm::selected_player_refusal() const {
    if (player_files_.refusal.isEmpty())
        return std::nullopt;
    return player_files_.refusal;
}

bool PuzzleGameForm::report_if_solutions_file_missing() {
    if (solutions_file_path.isEmpty()) {
        show_message_centered(selected_player_refusal().value_or(QString()), MessageKind::Error);
        return false;
    }
    if (QFile::exists(solutions_file_path))
        return true;
    show_message_centered(QStringLiteral("Error: file not found:\r\n") + solutions_file_path,
                          MessageKind::Error);
    return false;
}

// Another running copy may have added or deleted players in the file meanwhile.
void PuzzleGameForm::sync_player_selector() {
    const QStringList names = players->names();
    QStringList shown;
    for (int e = 3; e < PlayerSelectComboBox->count(); ++e)
        shown.append(PlayerSelectComboBox->itemText(e));
    if (shown != names) {
        while (PlayerSelectComboBox->count() > 3)
            PlayerSelectComboBox->removeItem(PlayerSelectComboBox->count() - 1);
        PlayerSelectComboBox->addItems(names);
    }
    PlayerSelectComboBox->setCurrentIndex(kDefaultPlayerEntry + players->selected());
    select_solutions_file(kDefaultPlayerEntry + players->selected());
}

void PuzzleGameForm::load_players_list() {
    PlayerSelectComboBox->clear();
    PlayerSelectComboBox->addItems(
        {QStringLiteral("Add new player"), QStringLiteral("Delete player"), kDefaultPlayerName});
    PlayerSelectComboBox->setCurrentIndex(kDefaultPlayerEntry);

    QString error;
    if (!players->load(&error)) {
        if (!QFile::exists(players_file_path))
            show_message_centered(QStringLiteral("Error: file not found:\r\n") + players_file_path,
                                  MessageKind::Error);
        else
            report_file_problem(QStringLiteral("read the players file"), players_file_path, error);
    }
    const QStringList names = players->names();
    for (const QString& name : names) {
        PlayerSelectComboBox->addItem(name);
        if (refuse_player_name(name))
            continue; // never refresh a file outside the data folder
        refresh_data_file(name + QStringLiteral(".txt"), DataFileKind::Solutions);
    }

    const int entry = kDefaultPlayerEntry + players->selected();
    PlayerSelectComboBox->setCurrentIndex(entry);
    select_solutions_file(entry);
    report_unused_copies();
    report_if_solutions_file_missing();
}

void PuzzleGameForm::PlayerSelectComboBoxChange(int entry) {
    if (entry == kAddPlayerEntry || entry == kDeletePlayerEntry) {
        PlayerNameEdit->clear();
        PlayerNameEdit->setFocus(Qt::OtherFocusReason); // the name is typed at once
        AddDeletePlayerButton->setText(entry == kAddPlayerEntry ? QStringLiteral("Add player")
                                                                : QStringLiteral("Delete player"));
        return;
    }
    if (entry < kDefaultPlayerEntry)
        return;
    give_keys_to_the_game();
    QString error;
    if (players->select(entry - kDefaultPlayerEntry, &error))
        sync_player_selector();
    else
        report_file_problem(QStringLiteral("write the players file"), players_file_path, error);
    select_solutions_file(PlayerSelectComboBox->currentIndex());
    report_if_solutions_file_missing();
    refresh_progress();
}

void PuzzleGameForm::AddDeletePlayerButtonClick() {
    const int entry = PlayerSelectComboBox->currentIndex();
    const QString name = PlayerNameEdit->text().trimmed();
    // The selector names a player again by now, so the side panel is back as in play.
    const auto back_to_playing = [this] {
        give_keys_to_the_game();
        refresh_progress();
    };
    QString error;
    if ((entry == kAddPlayerEntry || entry == kDeletePlayerEntry) && name.isEmpty()) {
        show_message_centered(QStringLiteral("Please type the player\u2019s name."),
                              MessageKind::Information);
        return;
    }

    if (entry == kAddPlayerEntry) {
        if (players->contains(name)) {
            show_message_centered(QStringLiteral("Player with ") + name +
                                      QStringLiteral(" name already exists.\r\n") +
                                      QStringLiteral("Please choose another name or delete old ") +
                                      name + QStringLiteral(" player."),
                                  MessageKind::Information);
            return;
        }
        if (const auto refusal = refuse_player_name(name)) {
            show_message_centered(*refusal, MessageKind::Information);
            return;
        }
        // The players file first: when it cannot be written, the selector stays as it was and
        // the window stays in adding mode, so no solve goes to a player who is not listed.
        if (!players->add(name, &error)) {
            report_file_problem(QStringLiteral("write the players file"), players_file_path, error);
            return;
        }
        sync_player_selector();
        if (!QFile::exists(solutions_file_path) && !write_lines(solutions_file_path, {}, &error))
            report_file_problem(QStringLiteral("create the solutions file"), solutions_file_path,
                                error);
        back_to_playing();
        return;
    }

    if (entry != kDeletePlayerEntry)
        return;
    // A name that cannot be a file name in the data folder is refused, unless a hand-edited
    // players file lists it: then its line goes, and no file is touched.
    const auto refusal = refuse_player_name(name);
    if (!players->contains(name)) {
        if (refusal)
            show_message_centered(*refusal, MessageKind::Information);
        else
            show_message_centered(QStringLiteral("Unable to delete player with name ") + name +
                                      QStringLiteral(".\r\n") + name +
                                      QStringLiteral(" was not found.\r\n") +
                                      QStringLiteral("Hint: please write the name case-sensitive."),
                                  MessageKind::Information);
        return;
    }
    if (!players->remove(name, &error)) {
        report_file_problem(QStringLiteral("write the players file"), players_file_path, error);
        return;
    }
    if (const PlayerFiles files = player_files(data_folder, name);
        files.refusal.isEmpty() &&
        !delete_player_files(data_folder, files.solutions_file_name, &error))
        report_file_problem(QStringLiteral("delete the solutions file"), files.solutions, error);
    load_players_list();
    back_to_playing();
    show_message_centered(QStringLiteral("Player ") + name + QStringLiteral(" deleted."),
                          MessageKind::Information);
}

} // namespace plumbrix
