// Challenges in the window: the button and its window, laying and locking the given pieces,
// leaving a challenge for the normal game and coming back, and recording a solved challenge.
#include <QCoreApplication>
#include <QStatusBar>

#include "app/puzzle_game_form.h"
#include "model/challenge.h"
#include "model/daily_challenge.h"
#include "ui/pictures.h"

namespace plumbrix {

void PuzzleGameForm::create_challenge_controls() {
    // The "solved" mark follows the player, once the change handler has found the player's files.
    connect(panel_->PlayerSelectComboBox, &QComboBox::currentIndexChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { show_challenge_controls(); }); });
}

QString PuzzleGameForm::challenge_file_path() const {
    return roster_.files().challenges;
}

std::set<int> PuzzleGameForm::solved_challenges() const {
    return roster_.solved_challenges().numbers;
}

void PuzzleGameForm::open_challenges() {
    if (!session_.allows(Command::OpenChallenges))
        return;
    // A window closed a moment ago is gone at the next turn of the event loop: a new one shows
    // the counts as they are now.
    if (windows_->challenges() && windows_->challenges()->isVisible()) {
        GameWindows::raise(windows_->challenges());
        return;
    }
    if (session_.in_slideshow())
        ShowSavedSolutionsButtonClick(); // ends it: a challenge will take the board

    const ChallengeSeries& series = challenge_series();
    const SolvedChallenges solved = roster_.solved_challenges();
    if (!solved.ok)
        // Counts of none solved would hide a file that holds the player's challenges.
        //: %1 is the file of solved challenges, %2 the system's reason.
        show_message_centered(
            QCoreApplication::translate("GameMessages",
                                        "Unable to read the solved challenges:\r\n%1\r\n%2")
                .arg(challenge_file_path(), solved.error),
            MessageKind::Error);
    ui::ChallengeOverview overview;
    overview.player = selected_player_name();
    overview.series_size = series.size();
    overview.kept = session_.kept_challenge();
    for (int level = 1; level <= kChallengeLevelCount && level <= 4; ++level) {
        ui::ChallengeLevelRow& row = overview.levels[size_t(level - 1)];
        row.first = series.first_of_level(level);
        row.size = series.level_size(level);
        for (int n = row.first; n < row.first + row.size; ++n) {
            if (solved.helped.count(n))
                ++row.with_help;
            else if (solved.numbers.count(n))
                ++row.solved;
            else if (row.next_unsolved == 0)
                row.next_unsolved = n;
        }
    }
    overview.daily = daily_row(solved);
    overview.suggested = challenge_number() != 0 ? challenge_number() : session_.kept_challenge();
    if (overview.suggested == 0)
        overview.suggested = overview.levels[0].next_unsolved;

    windows_->show_challenges(overview, [this](int number) { start_challenge(number); });
}

ui::DailyRow PuzzleGameForm::daily_row(const SolvedChallenges& solved) const {
    const CalendarDate today = session_.today();
    ui::DailyRow row;
    row.number = daily_challenge(today);
    row.level = challenge_level(row.number);
    row.solved_today = solved.daily_dates.count(today) != 0;
    row.streak = streak(solved.daily_dates, today);
    return row;
}

void PuzzleGameForm::show_daily_status() {
    // A file that cannot be read counts no day solved; the challenges window names its problem.
    const ui::DailyRow row = daily_row(roster_.solved_challenges());
    const QString text =
        row.solved_today
            //: The status line at start: %1 is the challenge's number, %2 the days in a row
            //: with today's challenge solved ("3 days").
            ? QCoreApplication::translate("GameChallenges",
                                          "Today\u2019s challenge %1 is solved \u00b7 streak: %2")
                  .arg(row.number)
                  .arg(ui::days_text(row.streak))
            //: The status line at start: today's challenge's number and its level.
            : QCoreApplication::translate("GameChallenges", "Today\u2019s challenge: %1 (level %2)")
                  .arg(row.number)
                  .arg(row.level);
    say_in_status(text, 15000);
}

void PuzzleGameForm::show_board() {
    panel_->DebugLabel->clear();
    banner_->hide();
    board().set_given(session_.given());
    board().show_board();
    access_->schedule_refresh(); // the status line names the challenge, or none
    // A given piece cannot be picked up, so it does not offer the hand.
    board().set_piece_cursors();
    // The board as it now stands is checked again: a kept board may hold a collision, and a
    // kept solved board shows as solved with its own date, without being saved a second time.
    for (int s = 1; s <= kSlotCount; ++s)
        if (is_piece(state().slot_content[s])) {
            session_.check_board(state().slot_content[s], s, SolveHandling::ShownAgain);
            break;
        }
    show_challenge_controls();
}

void PuzzleGameForm::start_challenge(int number) {
    const ChallengeSeries& series = challenge_series();
    if (number < 1 || number > series.size() || !session_.allows(Command::OpenChallenges))
        return;
    if (session_.in_slideshow())
        ShowSavedSolutionsButtonClick(); // ends it
    board().finish_animations();
    session_.start_challenge(number);
    show_board();
}

void PuzzleGameForm::NextChallengeButtonClick() {
    if (!actions_.next_challenge->isEnabled())
        return;
    const ChallengeSeries& series = challenge_series();
    const int current = challenge_number();
    const int level = series.level_of(current);
    const int first = series.first_of_level(level);
    const int size = series.level_size(level);
    const std::set<int> solved = solved_challenges();
    for (int step = 1; step <= size; ++step) {
        const int number = first + (current - first + step) % size;
        if (!solved.count(number)) {
            start_challenge(number);
            return;
        }
    }
    show_message(QCoreApplication::translate("GameChallenges",
                                             "You have solved every challenge of level %1.")
                     .arg(level));
}

void PuzzleGameForm::leave_challenge() {
    if (challenge_number() == 0)
        return;
    board().finish_animations();
    session_.leave_challenge();
    show_board();
}

void PuzzleGameForm::show_challenge_controls() {
    const bool in_challenge = challenge_number() != 0;
    panel_->LeaveChallengeButton->setVisible(in_challenge);
    panel_->ChallengeLabel->setVisible(in_challenge);
    if (!in_challenge)
        return;
    const bool solved = solved_challenges().count(challenge_number()) != 0;
    //: The label beside the board in a challenge: its number and its level.
    panel_->ChallengeLabel->setText(
        (solved ? QCoreApplication::translate("GameChallenges",
                                              "Challenge %1 \u00b7 level %2 \u00b7 solved")
                : QCoreApplication::translate("GameChallenges", "Challenge %1 \u00b7 level %2"))
            .arg(challenge_number())
            .arg(challenge_series().level_of(challenge_number())));
}

} // namespace plumbrix
