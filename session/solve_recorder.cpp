// What a new solve writes: the solution, the challenge, the time, and the best it set.
#include "solve_recorder.h"

#include <QCoreApplication>

#include "model/challenge.h"
#include "model/daily_challenge.h"
#include "storage/challenge_file.h"
#include "storage/solution_record.h"
#include "storage/solutions_file.h"

namespace plumbrix {

namespace {

// What a timed solve (of `time_ms`) set, for the player; empty when it set no best.
QString best_message(const ScoreOutcome& score, int table, qint64 time_ms) {
    // Each sentence is whole for a free game and for a level, so that a language words the two
    // as it needs. A level's sentence has the level as %1, the figures after it; a free game's
    // starts its figures at %1, so the figures follow the same way in both.
    const bool free_game = table == kFreeGameTable;
    const auto sentence = [free_game, table](const char* free_text, const char* level_text) {
        return free_game ? QCoreApplication::translate("GameSession", free_text)
                         : QCoreApplication::translate("GameSession", level_text).arg(table);
    };
    if (score.best_time && !score.beaten_time && free_game)
        //: After the first timed solve of the free game; %1 is its time, such as 0:42.
        return QCoreApplication::translate("GameSession", "A new solution, found in %1.")
            .arg(play_time_text(time_ms));
    if (score.best_time && !score.beaten_time)
        return QCoreApplication::translate("GameSession", "Your first time for level %1.")
            .arg(table);
    if (score.beaten_time && score.beaten_moves)
        //: After a solve: the time and the moves it beat.
        return sentence(QT_TRANSLATE_NOOP("GameSession",
                                          "A new best time for finding a new solution (it was "
                                          "%1) and the fewest moves (it was %2)."),
                        QT_TRANSLATE_NOOP("GameSession", "A new best time for level %1 (it was %2) "
                                                         "and the fewest moves (it was %3)."))
            .arg(play_time_text(score.beaten_time->time_ms))
            .arg(score.beaten_moves->moves);
    if (score.beaten_time)
        //: After a solve: the time it beat.
        return sentence(
                   QT_TRANSLATE_NOOP("GameSession",
                                     "A new best time for finding a new solution (it was %1)."),
                   QT_TRANSLATE_NOOP("GameSession", "A new best time for level %1 (it was %2)."))
            .arg(play_time_text(score.beaten_time->time_ms));
    if (score.beaten_moves)
        //: After a solve: the fewest moves before it.
        return sentence(QT_TRANSLATE_NOOP(
                            "GameSession",
                            "The fewest moves yet for finding a new solution (it was %1)."),
                        QT_TRANSLATE_NOOP("GameSession",
                                          "The fewest moves yet for level %1 (it was %2)."))
            .arg(score.beaten_moves->moves);
    return {};
}

} // namespace

// The texts keep the translation context of the game session, whose sentences they were.
SolveWritten SolveRecorder::write(const Solve& solve) const {
    SolveWritten written;
    written.date = solve.date;
    if (target_.solutions_file.isEmpty()) { // a refused name from a hand-edited players file
        //: %1 says why the player's name cannot be a file name.
        written.messages.append(
            QCoreApplication::translate("GameSession", "Unable to save the solution:\r\n%1")
                .arg(target_.refusal));
    } else {
        const Help help = solve.helped ? Help::Taken : Help::None;
        SaveResult saved = save_solution(target_.solutions_file, solve.solution, solve.date, help);
        if (saved.outcome == SaveResult::Outcome::Saved) // shown with its mark, as stored
            written.date = saved.stored_date;
        if (saved.outcome == SaveResult::Outcome::Saved && solve.challenge == 0 && !solve.helped)
            record_time(solve, kFreeGameTable, written);
        if (saved.outcome != SaveResult::Outcome::Failed)
            written.collection = std::move(saved.lines);
        written.messages.append(saved.message);
    }

    if (solve.challenge == 0)
        return written;
    if (target_.challenge_file.isEmpty()) {
        //: %1 says why the player's name cannot be a file name.
        written.messages.append(
            QCoreApplication::translate("GameSession", "Unable to record the challenge:\r\n%1")
                .arg(target_.refusal));
        return written;
    }
    const CalendarDate day{solve.now.date().year(), solve.now.date().month(),
                           solve.now.date().day()};
    const int number = solve.challenge;
    const Help help = solve.helped ? Help::Taken : Help::None;
    const bool daily = daily_challenge(day) == number;
    const SolvedChallenges recorded =
        record_solved_challenge(target_.challenge_file, number, help,
                                daily ? std::optional<CalendarDate>(day) : std::nullopt);
    if (!recorded.ok) {
        //: %1 is the file of solved challenges, %2 the reason it could not be written.
        written.messages.append(QCoreApplication::translate(
                                    "GameSession", "Unable to record the challenge in %1:\r\n%2")
                                    .arg(target_.challenge_file, recorded.error));
        return written;
    }
    written.challenge_recorded = true;
    written.daily_recorded = daily && help == Help::None;
    if (help == Help::None)
        record_time(solve, challenge_level(number), written);
    return written;
}

void SolveRecorder::record_time(const Solve& solve, int table, SolveWritten& written) const {
    if (target_.scores_file.isEmpty())
        return;
    const ScoreEntry entry{solve.tally.time_ms, solve.tally.moves, solve_date_text(solve.now),
                           table == kFreeGameTable ? 0 : solve.challenge};
    ScoreOutcome score = record_score(target_.scores_file, table, entry);
    if (!score.ok) {
        //: %1 is the file of best times, %2 the reason it could not be written.
        written.messages.append(
            QCoreApplication::translate("GameSession", "Unable to record the time in %1:\r\n%2")
                .arg(target_.scores_file, score.error));
    } else {
        written.best = best_message(score, table, entry.time_ms);
    }
    written.score = std::move(score);
}

} // namespace plumbrix
