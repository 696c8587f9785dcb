// A solve to share, and the last one of the session.
#include "session/solve_result.h"

#include <QCoreApplication>

#include "model/challenge.h"
#include "session/game_session.h"

namespace plumbrix {

QString result_line(const SolveResult& result) {
    const auto text = [](const char* source, int n = -1) {
        return QCoreApplication::translate("SolveResult", source, nullptr, n);
    };
    QString what;
    if (result.challenge == 0)
        //: The start of the line a player shares after solving the free game.
        what = text(QT_TRANSLATE_NOOP("SolveResult", "Plumbrix free game"));
    else if (daily_challenge(result.day) == result.challenge)
        //: The start of the shared line for the day's challenge; %1 is its day, YYYY-MM-DD.
        what = text(QT_TRANSLATE_NOOP("SolveResult", "Plumbrix daily %1"))
                   .arg(QString::fromStdString(date_text(result.day)));
    else
        //: The start of the shared line for a challenge: its number and its level.
        what = text(QT_TRANSLATE_NOOP("SolveResult", "Plumbrix challenge %1 \u00b7 level %2"))
                   .arg(result.challenge)
                   .arg(challenge_level(result.challenge));
    // One move and one hint have texts of their own, so English needs no translation for them.
    const int moves = result.tally.moves;
    const int hints = result.tally.hints;
    const QString moves_text = moves == 1
                                   ? text(QT_TRANSLATE_NOOP("SolveResult", "1 move"))
                                   : text(QT_TRANSLATE_N_NOOP("SolveResult", "%n moves"), moves);
    const QString hints_text = hints == 0 ? text(QT_TRANSLATE_NOOP("SolveResult", "no hints"))
                               : hints == 1
                                   ? text(QT_TRANSLATE_NOOP("SolveResult", "1 hint"))
                                   : text(QT_TRANSLATE_N_NOOP("SolveResult", "%n hints"), hints);
    //: The line a player shares after a solve: %1 what was solved, %2 the time, %3 the moves
    //: ("24 moves"), %4 the hints ("no hints", "2 hints").
    return text(QT_TRANSLATE_NOOP("SolveResult", "%1 \u00b7 solved in %2 \u00b7 %3 \u00b7 %4"))
        .arg(what, play_time_text(result.tally.time_ms), moves_text, hints_text);
}

LastSolve::LastSolve(GameSession& session, QObject* parent) : QObject(parent) {
    connect(&session, &GameSession::board_checked, this, [this, &session](const BoardCheck& c) {
        if (c.new_solve)
            set(SolveResult{session.challenge_number(), session.today(), c.tally});
    });
    // A press that only selects a piece leaves the solved board as it is.
    connect(&session, &GameSession::step_applied, this, [this](const StepResult& step) {
        if (!step.changes.empty())
            set(std::nullopt);
    });
    connect(&session, &GameSession::board_replaced, this, [this] { set(std::nullopt); });
}

void LastSolve::set(std::optional<SolveResult> result) {
    const bool had = result_.has_value();
    result_ = std::move(result);
    if (had || result_)
        emit changed();
}

} // namespace plumbrix
