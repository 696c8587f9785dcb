// A solve to share: one line that tells how it went without showing the board, and the solve it
// tells of, followed through the session's board checks.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "model/daily_challenge.h"
#include "session/play_clock.h"

namespace plumbrix {

class GameSession;

struct SolveResult {
    int challenge = 0; // the challenge solved; 0 in the free game
    CalendarDate day;  // the local day of the solve
    PlayTally tally;   // what the solve cost
};

// "Plumbrix daily 2026-12-18 · solved in 3:12 · 24 moves · no hints" for the day's challenge
// solved on its day, "Plumbrix challenge 412 · level 1 · solved in …" for any other challenge and
// "Plumbrix free game · solved in …" for the free game; the hints as "no hints", "1 hint",
// "2 hints". Nothing of where the pieces lie.
QString result_line(const SolveResult& result);

// The last new solve of `session`'s board while that board shows solved: none once a step
// changes the board or another board takes its place, and none for a board shown again (undo,
// redo, a record laid out, a board taken up), which was not solved just now.
class LastSolve : public QObject {
    Q_OBJECT

  public:
    explicit LastSolve(GameSession& session, QObject* parent = nullptr);
    const std::optional<SolveResult>& result() const { return result_; }

  signals:
    void changed(); // result() came or went

  private:
    void set(std::optional<SolveResult> result);

    std::optional<SolveResult> result_;
};

} // namespace plumbrix
