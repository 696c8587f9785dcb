// The challenges window: the levels with the selected player's count of solved challenges, and
// ways to start one.
#include "challenge_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace plumbrix::ui {

namespace {

const char* const kLevelNames[] = {
    QT_TRANSLATE_NOOP("ChallengeDialog", "Level 1 (only one fits here)"),
    QT_TRANSLATE_NOOP("ChallengeDialog", "Level 2"),
    QT_TRANSLATE_NOOP("ChallengeDialog", "Level 3"),
    QT_TRANSLATE_NOOP("ChallengeDialog", "Level 4 (a chain of steps)")};

} // namespace

QString days_text(int days) {
    //: A streak of one day.
    return days == 1 ? QCoreApplication::translate("ChallengeDialog", "1 day")
                     //: A streak of days; a streak of one day has its own text.
                     : QCoreApplication::translate("ChallengeDialog", "%n days", nullptr, days);
}

ChallengeDialog::ChallengeDialog(const ChallengeOverview& overview, std::function<void(int)> start,
                                 QWidget* parent)
    : QDialog(parent), start_(std::move(start)) {
    setWindowTitle(QCoreApplication::translate("ChallengeDialog", "Challenges"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        //: %1 is the player's name; the levels and their counts follow.
        QCoreApplication::translate(
            "ChallengeDialog",
            "Some pieces are given and locked; lay the others so that the puzzle is solved. Each "
            "challenge has exactly one way to do it.\nChallenges solved by %1:")
            .arg(overview.player),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    if (const DailyRow& daily = overview.daily; daily.number != 0) {
        auto* row = new QHBoxLayout;
        daily_label_ = new QLabel(
            daily.solved_today
                //: The challenge of the day, already solved today: %1 is its number, %2 its level.
                ? QCoreApplication::translate("ChallengeDialog",
                                              "Today\u2019s challenge: %1 (level %2) \u00b7 solved")
                      .arg(daily.number)
                      .arg(daily.level)
                //: The challenge of the day: %1 is its number, %2 its level.
                : QCoreApplication::translate("ChallengeDialog",
                                              "Today\u2019s challenge: %1 (level %2)")
                      .arg(daily.number)
                      .arg(daily.level),
            this);
        //: %1 is the length of the streak, such as "3 days".
        streak_label_ = new QLabel(QCoreApplication::translate("ChallengeDialog", "Streak: %1")
                                       .arg(days_text(daily.streak)),
                                   this);
        daily_button_ = new QPushButton(
            QCoreApplication::translate("ChallengeDialog", "Play today\u2019s"), this);
        const int number = daily.number;
        connect(daily_button_, &QPushButton::clicked, this, [this, number] { choose(number); });
        row->addWidget(daily_label_);
        row->addSpacing(12);
        row->addWidget(streak_label_);
        row->addStretch();
        row->addWidget(daily_button_);
        layout->insertLayout(0, row); // above the levels and their counts
    }

    auto* grid = new QGridLayout;
    bool has_default = false;
    for (int level = 1; level <= 4; ++level) {
        const ChallengeLevelRow& row = overview.levels[size_t(level - 1)];
        auto* name = new QLabel(
            QCoreApplication::translate("ChallengeDialog", kLevelNames[level - 1]), this);
        const QString count_text =
            row.with_help > 0
                //: A level's count: %1 of its %2 challenges solved, %3 of them with help.
                ? QCoreApplication::translate("ChallengeDialog",
                                              "%1 of %2 solved \u00b7 %3 with help")
                      .arg(row.solved)
                      .arg(row.size)
                      .arg(row.with_help)
                //: A level's count: %1 of its %2 challenges solved.
                : QCoreApplication::translate("ChallengeDialog", "%1 of %2 solved")
                      .arg(row.solved)
                      .arg(row.size);
        auto* count = new QLabel(count_text, this);
        auto* next = new QPushButton(
            row.next_unsolved
                //: Starts the challenge numbered %1.
                ? QCoreApplication::translate("ChallengeDialog", "Play %1").arg(row.next_unsolved)
                : QCoreApplication::translate("ChallengeDialog", "All solved"),
            this);
        next->setEnabled(row.next_unsolved != 0);
        // Enter plays the easiest level's next challenge, unless one was left to come back to.
        if (row.next_unsolved != 0 && !has_default && overview.kept == 0) {
            next->setDefault(true);
            has_default = true;
        }
        const int number = row.next_unsolved;
        connect(next, &QPushButton::clicked, this, [this, number] { choose(number); });
        grid->addWidget(name, level - 1, 0);
        grid->addWidget(count, level - 1, 1);
        grid->addWidget(next, level - 1, 2);
        level_labels_[size_t(level - 1)] = count;
        next_buttons_[size_t(level - 1)] = next;
    }
    layout->addLayout(grid);

    auto* by_number = new QHBoxLayout;
    by_number->addWidget(
        new QLabel(QCoreApplication::translate("ChallengeDialog", "Challenge number:"), this));
    number_ = new QSpinBox(this);
    number_->setLocale(QLocale::c()); // plain digits, as every number the game shows
    number_->setRange(1, overview.series_size);
    number_->setValue(std::clamp(overview.suggested, 1, overview.series_size));
    by_number->addWidget(number_);
    start_button_ = new QPushButton(QCoreApplication::translate("ChallengeDialog", "Start"), this);
    connect(start_button_, &QPushButton::clicked, this, [this] { choose(number_->value()); });
    by_number->addWidget(start_button_);
    by_number->addStretch();
    layout->addLayout(by_number);

    auto* bottom = new QHBoxLayout;
    if (overview.kept != 0) {
        continue_ =
            new QPushButton(QCoreApplication::translate("ChallengeDialog", "Continue challenge %1")
                                .arg(overview.kept),
                            this);
        const int kept = overview.kept;
        connect(continue_, &QPushButton::clicked, this, [this, kept] { choose(kept); });
        continue_->setDefault(true);
        bottom->addWidget(continue_);
    }
    bottom->addStretch();
    auto* close = new QPushButton(QCoreApplication::translate("ChallengeDialog", "Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

void ChallengeDialog::choose(int number) {
    // The window closes first: starting a challenge changes the board it was opened over.
    const std::function<void(int)> start = start_;
    close();
    if (number >= 1 && start)
        start(number);
}

} // namespace plumbrix::ui
