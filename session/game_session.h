// The game being played, without any widget: the board and its undo steps, the move cycle (a move
// applied, shown, checked when the board settles), the date of a solved board, the challenge being
// played with the boards kept beside it, and what a solved board sets going: canonical form,
// saving, the challenge record.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "model/board_check.h"
#include "model/board_state.h"
#include "model/daily_challenge.h"
#include "model/explained_hint.h"
#include "model/hint.h"
#include "model/move.h"
#include "model/move_history.h"
#include "model/solution_catalog.h"
#include "model/solver.h"
#include "session/challenge_boards.h"
#include "session/game_mode.h"
#include "session/play_clock.h"
#include "session/solve_recorder.h"
#include "storage/board_file.h"
#include "storage/scores_file.h"

namespace plumbrix {

// How a board check treats a board it finds solved.
enum class SolveHandling {
    // A move of the player's (a drop, a key, a turn, a mirror, a hint) completed it: it is dated
    // now, brought into canonical form, saved, recorded as the challenge solved, congratulated.
    NewSolve,
    // A board shown again as it was (undo, redo, a kept board, a saved record laid out): it shows
    // as solved with the date it had; nothing is saved, recorded or announced as new.
    ShownAgain,
};

// The local date and time now; tests give one of their own.
using Clock = std::function<QDateTime()>;

// The calendar date of a local date. Precondition: date.isValid().
CalendarDate calendar_date(const QDate& date);

// What a board check found, and what it wrote when the board was solved.
struct BoardCheck {
    CheckResult result;
    bool solved = false;
    bool new_solve = false;       // solved by the player just now (SolveHandling::NewSolve)
    QString date;                 // a solved board's date; empty when none is known
    bool dated_now = false;       // the date was taken from the clock by this check
    bool exchanged_12_13 = false; // the canonical form swapped pieces 12 and 13 on the board
    std::optional<QStringList> collection; // the solutions file as the save read or wrote it
    bool challenge_recorded = false;
    bool daily_recorded = false; // the day's challenge, solved on its day without help
    PlayTally tally;             // what a new solve cost: time, moves, hints
    // A new solve without help of a challenge, or of a solution new to the collection, timed
    // into the scores file: what it found there. Empty when the solve was not timed.
    std::optional<ScoreOutcome> score;
    QString best; // what the timed solve set, for the congratulation: empty when it set no best
    QStringList messages; // for the player, in order; everything is written before they show
};

class GameSession : public QObject {
    Q_OBJECT

  public:
    explicit GameSession(QObject* parent = nullptr);

    // The board, read only: it changes through the commands below alone.
    const BoardState& state() const { return state_; }
    const MoveHistory& history() const { return history_; }

    // Where a solve's date and day come from; the system's local clock unless set.
    void set_clock(Clock clock) { clock_ = std::move(clock); }
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    CalendarDate today() const { return calendar_date(now().date()); }

    // "YYYY-MM-DD   hh:mm", a stored date, "date unknown", or empty while the board is unsolved.
    const QString& solution_date() const { return date_; }
    void set_solution_date(const QString& date) { date_ = date; }
    void forget_solution_date() { date_.clear(); } // the board changed since it was solved

    // What the game is doing; every command asks allows() before it acts. Entering a slideshow
    // mode locks the pieces (the board's slideshow_running follows).
    GameMode mode() const { return mode_; }
    void set_mode(GameMode mode);
    bool allows(Command command) const { return plumbrix::allows(mode_, command); }
    bool in_slideshow() const {
        return mode_ == GameMode::SlideshowTitle || mode_ == GameMode::SlideshowRunning ||
               mode_ == GameMode::SlideshowPaused;
    }

    void set_target(SolveTarget target) { recorder_.set_target(std::move(target)); }
    const SolveTarget& target() const { return recorder_.target(); }

    // Piece p becomes the selected one (0: none), in the slot it lies in; not an undo step.
    void select(int p);

    // --- the clock of the board being played: it runs from the board's first move (a move, undo,
    // redo or hint that changes the board) while the game is played (not paused, no slideshow,
    // no name typed, the window shown, the board not shown solved) and stands at a new solve's
    // tally until the next step, which starts the count for the next solve. Every board has its
    // own count: a challenge left and taken up again goes on from where it was at its next move.
    void set_time_source(TimeSource source) { play_clock_.set_time_source(std::move(source)); }
    PlayTally tally() const { return play_clock_.tally(); }
    bool clock_running() const { return play_clock_.running(); }
    bool clock_stopped() const { return play_clock_.stopped(); } // by a solve
    // Pauses (mode Paused) or resumes (mode Playing). Precondition: allows(Command::Pause).
    void set_paused(bool paused);
    // The window was minimised or hidden (true), or shows again.
    void set_window_hidden(bool hidden);

    // --- the move cycle: a move, undo or redo changes the state and the undo steps and is told
    // through step_applied (and history_changed); a view shows it, animated or not, and calls
    // settle() once the board stands still. Only then is the board checked (and a solve saved and
    // recorded) and the result told through board_checked. A step that comes before settle()
    // replaces the check the last one owed.
    enum class MoveBy {
        Player,
        Hint, // a hint's move counts as a hint, not as a move
        // A piece held from the keyboard, turned or mirrored in the air: counted as the player's
        // move, but the board is checked only once the piece is put down.
        HeldPiece,
    };
    StepResult play(const Move& move, MoveBy by = MoveBy::Player);
    StepResult undo(); // shown again: a board it leads back to solved is not saved anew
    StepResult redo();
    // The board stands still as the view shows it: the check the last step owed runs now.
    void settle();
    // Every piece back in the tray, no undo step, no challenge, playing: a new session.
    void start_afresh();
    // The state's change from `before` (a record laid out) as one undo step.
    void record_change(const BoardLayout& before);
    // Lays `solution` as stored, the selection cleared and the date `date`; no undo step. A date
    // with the mark of a find made with help makes the board one played with help.
    void lay_record(const SolutionState& solution, const QString& date);

    // Checks the board for piece `piece` just laid into slot `slot` (Precondition: 1..13; slot 0
    // checks nothing). A solved board ends the selection; with NewSolve it is dated (unless it
    // has a date already), brought into canonical form, saved into the target's solutions file
    // and, in a challenge, recorded as solved (the day's challenge solved on its day, without
    // help, also with the day); all of that is written before board_checked tells the result and
    // before it returns. settle() runs it for a step; a board laid or swapped in is checked here
    // directly, as ShownAgain.
    BoardCheck check_board(int piece, int slot, SolveHandling handling);
    // The last board check found the board solved, and no step or other board has come since.
    bool shows_solved() const { return shows_solved_; }

    // --- the player's collection, as far as the progress line and hints need it
    // Takes the solutions file's lines (a save's result, or the file read by the caller).
    void set_collection(const QStringList& lines);
    bool knows_collection() const { return collection_keys_.has_value(); }
    void forget_collection(); // another player's: set_collection again before the next hint
    // "n of N solutions found · m of M up to symmetry", with " · k with help" after "found" when
    // the collection holds finds made with help. Precondition: knows_collection().
    QString progress_text() const;
    // The next piece of a completion of the board, preferring completions the collection lacks,
    // never a challenge's given piece. Any hint but "solved" marks the game as played with help:
    // a board it goes on to solve is stored as found with help. Precondition: knows_collection().
    Hint hint();
    const HeldSolutions& held() const { return held_; } // empty until a hint needed it
    // The explained hint in two steps: the first call on a board names the move (or why the
    // board cannot be completed) with its sentences, at most four, and lays nothing; the next
    // call on the same board, pieces lying as they did, answers the same move with `lay` set, for
    // the caller to play as a hint. Marks the game as played with help as hint() does.
    // Precondition: knows_collection().
    struct HintExplanation {
        ExplainedHint hint;
        QStringList sentences;
        bool lay = false;
    };
    HintExplanation explained_hint();

    // --- challenges: one is played at a time, and one more may be kept to come back to
    int challenge_number() const { return challenges_.number(); } // 0 in the normal game
    int kept_challenge() const { return challenges_.kept(); }     // 0 when none is kept
    bool is_given(int p) const { return challenges_.is_given(p); }
    const PerPiece<bool>& given() const { return challenges_.given(); }
    // Starts challenge `number` (Precondition: 1..series size): its given pieces alone, or the
    // board it was left with when it is the one kept. The normal game's board waits with its undo
    // steps and date.
    void start_challenge(int number);
    // Back to the normal game's board as it was left; the challenge's board is kept.
    void leave_challenge();
    // The given pieces alone, as one undo step. Precondition: a challenge is being played.
    StepResult restart_challenge();

    // --- the boards as a value, kept between runs (game_session_saved.cpp)
    // Every board the session holds: the one played with its undo steps, date and tally, in a
    // challenge its given pieces and the free game's board waiting, and the challenge kept.
    SavedGame saved_game() const;
    // The boards of `game` take the place of the session's, each as it was left; the one played
    // is shown again (board_replaced), its clock going on from its tally at its next move. Undo
    // steps, the selection and the help taken come back with it.
    // Precondition: `game` as read_saved_game gives it.
    void take_up(const SavedGame& game);
    // A step waits for the board to settle before it is checked (a glide still runs).
    bool check_owed() const { return owed_.has_value(); }

  signals:
    // A move, undo, redo or a challenge restarted changed the board (`step` says how).
    void step_applied(const StepResult& step);
    // A board check ran (after settle(), or a board shown again): what it found and wrote.
    void board_checked(const BoardCheck& check);
    // Another board took the place of the one played, not as a step: a new session, a challenge
    // started or left, a record laid out. What was said of the board before is said no more.
    void board_replaced();
    void history_changed(bool can_undo, bool can_redo);
    void mode_changed(GameMode mode);
    // The clock started or stood still (a pause, a hidden window, a solve, another mode).
    void clock_changed(bool running);

  private:
    void restore(const KeptBoard& board);
    void tell_history();
    // The history and the step told, then returned; the step's check owed as `handling` says
    // (none: the step owes no check).
    StepResult told(StepResult step, std::optional<SolveHandling> handling);
    BoardCheck run_check(int piece, int slot, SolveHandling handling); // check_board, untold
    void save_solve(BoardCheck& check); // canonical form, then everything the recorder writes
    KeptBoard kept_board() const;       // the board being played, to put aside
    void counted_step(MoveBy by);       // a step after a solve starts the next count
    void tell_clock();

    PlayClock play_clock_;
    BoardState state_;
    GameMode mode_ = GameMode::Playing;
    MoveHistory history_;
    QString date_;
    bool shows_solved_ = false;
    Clock clock_;
    SolveRecorder recorder_; // what a new solve writes, and where
    // The board check the last step owes until the board settles.
    struct OwedCheck {
        int piece = 0;
        int slot = 0;
        SolveHandling handling = SolveHandling::NewSolve;
    };
    std::optional<OwedCheck> owed_;
    bool held_piece_changed_ = false; // a held piece was turned or mirrored, not checked yet
    // The date each board solved in this session was solved at, so a board shown again (undo,
    // redo) shows its own.
    std::map<SolutionKey, QString> solve_dates_;
    // The collection as last read, one key a record with enough fields to lay a board: the
    // player's own finds, and the finds made with help.
    struct CollectionKeys {
        std::vector<SolutionKey> own;
        std::vector<SolutionKey> with_help;
    };
    std::optional<CollectionKeys> collection_keys_;
    HeldSolutions held_; // the same as catalog flags, made for hints only (it needs the catalog)
    // The explained hint last named and the pieces in slots it was named for.
    std::optional<std::pair<HintExplanation, SolutionState>> pointed_;

    ChallengeBoards challenges_;
};

} // namespace plumbrix
