// Challenges in the window: the button and its window, laying and locking the given pieces,
// leaving a challenge for the normal game and coming back, and recording a solved challenge.
#include <QCoreApplication>
#include <QStatusBar>
#include <algorithm>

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

ChallengeProgress PuzzleGameForm::challenge_progress() const {
    return ChallengeProgress::of_selected(roster_, session_.today());
}

namespace {

ui::DailyRow daily_row(const DailyProgress& day) {
    return {day.number, day.level, day.solved_today, day.streak};
}

} // namespace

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

    const ChallengeProgress progress = challenge_progress();
    if (!progress.ok())
        // Counts of none solved would hide a file that holds the player's challenges.
        //: %1 is the file of solved challenges, %2 the system's reason.
        show_message_centered(
            QCoreApplication::translate("GameMessages",
                                        "Unable to read the solved challenges:\r\n%1\r\n%2")
                .arg(progress.file(), progress.error()),
            MessageKind::Error);
    ui::ChallengeOverview overview;
    overview.player = selected_player_name();
    overview.series_size = challenge_series().size();
    overview.kept = session_.kept_challenge();
    for (int level = 1; level <= kChallengeLevelCount && level <= 4; ++level) {
        const LevelProgress shown = progress.level(level);
        overview.levels[size_t(level - 1)] = {shown.solved, shown.with_help, shown.size,
                                              shown.next_unsolved};
    }
    overview.daily = daily_row(progress.daily());
    overview.suggested = challenge_number() != 0 ? challenge_number() : session_.kept_challenge();
    if (overview.suggested == 0)
        overview.suggested = overview.levels[0].next_unsolved;

    windows_->show_challenges(overview, [this](int number) { start_challenge(number); });
}

void PuzzleGameForm::show_daily_status() {
    // A file that cannot be read counts no day solved; the challenges window names its problem.
    const DailyProgress row = challenge_progress().daily();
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
    // A given piece cannot be picked up, so it does not offer the hand; before the first picture
    // the cursors wait for it (first_shown).
    if (shown_ == Shown::Painted)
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
    const int next = challenge_progress().next_unsolved_after(challenge_number());
    if (next != 0)
        start_challenge(next);
    else
        show_message(QCoreApplication::translate("GameChallenges",
                                                 "You have solved every challenge of level %1.")
                         .arg(challenge_level(challenge_number())));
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
    const bool solved = challenge_progress().is_solved(challenge_number());
    //: The label beside the board in a challenge: its number and its level.
    panel_->ChallengeLabel->setText(
        (solved ? QCoreApplication::translate("GameChallenges",
                                              "Challenge %1 \u00b7 level %2 \u00b7 solved")
                : QCoreApplication::translate("GameChallenges", "Challenge %1 \u00b7 level %2"))
            .arg(challenge_number())
            .arg(challenge_level(challenge_number()))); // the series is not made for it
}

} // namespace plumbrix
