// The congratulation over a solved board, its date, and the diagnostic line.
#include "app/result_banner.h"

#include <QCoreApplication>

#include "ui/board_view.h"
#include "ui/shown_date.h"
#include "ui/side_panel.h"

namespace plumbrix {

ResultBanner::ResultBanner(GameSession& session, ui::SidePanel& panel, ui::BoardView& board,
                           QObject* parent)
    : QObject(parent), session_(session), panel_(panel), board_(board) {
    connect(&session_, &GameSession::board_checked, this,
            [this](const BoardCheck& check) { show_check(check); });
    // What was said of the board before is said no more; a board shown again is checked again.
    connect(&session_, &GameSession::board_replaced, this, [this] { hide(); });
    connect(&board_, &ui::BoardView::labels_hidden, this, [this] { hide(); });
}

void ResultBanner::show_check(const BoardCheck& check) {
    if (check.result.outcome == CheckOutcome::Skipped)
        return;
    panel_.DebugLabel->hide();
    hide();
    panel_.DebugLabel->setText(QString::fromStdString(check.result.debug_text));
    panel_.DebugLabel->adjustSize();
    switch (check.result.outcome) {
    case CheckOutcome::Skipped:
    case CheckOutcome::Incomplete:
    case CheckOutcome::Collision: // the board controller rings it
        return;
    case CheckOutcome::Duplicate:
        panel_.DebugLabel->show();
        return;
    case CheckOutcome::Solved:
        break;
    }
    // A board solved anew under a date it already had (a stored one) leaves the label's text as
    // it was; a board shown again shows its own date.
    if (check.dated_now || !check.new_solve)
        panel_.DateLabel->setText(ui::shown_solve_date(check.date));
    board_.bring_to_front(panel_.OutputImage);
    board_.bring_to_front(panel_.OutputLabel);
    // A challenge solved before and taken up again is named as the challenge it is.
    const int challenge = session_.challenge_number();
    panel_.OutputLabel->setText(
        check.challenge_recorded || (!check.new_solve && challenge != 0)
            //: The banner over the board when a challenge is solved; %1 is its number.
            ? QCoreApplication::translate("GameRules",
                                          "Congratulations. You have solved challenge %1.")
                  .arg(challenge)
            //: The banner over the board when the puzzle is solved outside a challenge.
            : QCoreApplication::translate("GameRules",
                                          "Congratulations. You have solved the puzzle."));
    panel_.OutputLabel->show();
    panel_.DateLabel->show();
}

void ResultBanner::hide() {
    panel_.OutputLabel->hide();
    panel_.DateLabel->hide();
}

void ResultBanner::follow_player(const QString& name) {
    if (!player_.isNull() && name != player_)
        hide();
    player_ = name;
}

} // namespace plumbrix
