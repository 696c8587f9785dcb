// What a new solve writes: the solution into the collection, the challenge as solved, the time
// into the best times, and the sentence about the best it set.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/canonical.h"
#include "session/play_clock.h"
#include "storage/scores_file.h"

namespace plumbrix {

// Where a solve is written: the selected player's files. Empty paths mean the player has no file,
// and `refusal` says why.
struct SolveTarget {
    QString solutions_file;
    QString challenge_file;
    QString refusal;
    QString scores_file; // best times; empty: none are kept
};

// A board the player has just solved, as it is to be written.
struct Solve {
    SolutionState solution; // in canonical form
    QString date;           // the solve's date as shown (a stored date, or the one taken now)
    bool helped = false;    // the game was played with help
    int challenge = 0;      // the challenge solved; 0 in the normal game
    PlayTally tally;        // what the solve cost
    QDateTime now;          // local time of the solve: the best time's date, the day's challenge
};

// What writing a solve did, everything on the disk before it returns.
struct SolveWritten {
    QString date; // as the collection stores it (mark of help included), or as given
    std::optional<QStringList> collection; // the solutions file as the save read or wrote it
    bool challenge_recorded = false;
    bool daily_recorded = false; // the day's challenge, solved on its day without help
    // A solve without help of a challenge, or of a solution new to the collection, timed into
    // the scores file: what it found there. Empty when the solve was not timed.
    std::optional<ScoreOutcome> score;
    QString best; // what the timed solve set, for the congratulation: empty when it set no best
    QStringList messages; // for the player, in order
};

class SolveRecorder {
  public:
    void set_target(SolveTarget target) { target_ = std::move(target); }
    const SolveTarget& target() const { return target_; }

    // Saves the solution into the target's solutions file and, in a challenge, records it as
    // solved (the day's challenge solved on its day, without help, also with the day); a solve
    // without help of a challenge, or of a solution new to the collection, is timed into the
    // scores file. A target without a file says why instead.
    SolveWritten write(const Solve& solve) const;

  private:
    // The solve's tally into table `table` of the scores file, and what best it set.
    void record_time(const Solve& solve, int table, SolveWritten& written) const;

    SolveTarget target_;
};

} // namespace plumbrix
