// The game being played, without any widget: board, undo steps, the move cycle, date, challenges
// and the chain a solved board sets going.
#include "game_session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <utility>

#include "model/canonical.h"
#include "model/plain_record.h"
#include "model/progress.h"
#include "model/record_loader.h"
#include "model/solution_catalog.h"
#include "storage/challenge_file.h"
#include "storage/hint_text.h"
#include "storage/progress_text.h"
#include "storage/solution_record.h"

namespace plumbrix {

CalendarDate calendar_date(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

namespace {

// A record's canonical key: the quick reader for the lines the game writes, the general field
// reader for any other line; nothing for a line with too few fields to lay a board.
std::optional<SolutionKey> key_of_line(const QString& line) {
    const std::u16string_view text(reinterpret_cast<const char16_t*>(line.utf16()),
                                   static_cast<size_t>(line.size()));
    std::optional<SolutionState> solution = read_plain_record(text);
    if (!solution) {
        const QStringList fields = record_fields(line);
        if (fields.size() < kCodeFieldCount)
            return std::nullopt;
        solution = solution_from_fields(fields);
    }
    return canonical_key(*solution);
}

} // namespace

GameSession::GameSession(QObject* parent) : QObject(parent) {}

void GameSession::set_collection(const QStringList& lines) {
    CollectionKeys keys;
    keys.own.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines)
        if (const auto key = key_of_line(line))
            (found_with_help(line) ? keys.with_help : keys.own).push_back(*key);
    collection_keys_ = std::move(keys);
    held_.clear(); // the next hint looks again
}

void GameSession::forget_collection() {
    collection_keys_.reset();
    held_.clear();
}

QString GameSession::progress_text() const {
    return plumbrix::progress_text(
        collection_progress(collection_keys_->own, collection_keys_->with_help));
}

Hint GameSession::hint() {
    // Which solutions the collection holds is worked out against every solution, enumerated at
    // the first hint.
    if (held_.empty()) {
        std::vector<SolutionKey> keys = collection_keys_->own;
        keys.insert(keys.end(), collection_keys_->with_help.begin(),
                    collection_keys_->with_help.end());
        held_ = held_solutions(keys);
    }
    Hint hint = find_hint(state_, held_, challenges_.given());
    if (hint.outcome != HintOutcome::Solved)
        state_.helped = true;
    if (hint.outcome == HintOutcome::Blocked || hint.outcome == HintOutcome::Hopeless)
        counted_step(MoveBy::Hint); // a hint that lays a piece is counted with its move
    return hint;
}

namespace {

// The pieces in slots with their angles and flips; pieces off the board count as none.
SolutionState pieces_in_slots(const BoardState& state) {
    SolutionState lying;
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (!is_piece(p))
            continue;
        lying.slot[p] = s;
        lying.angle[p] = within_turn(state.piece_angle[p]);
        lying.flipped[p] = state.piece_is_flipped[p];
    }
    return lying;
}

} // namespace

GameSession::HintExplanation GameSession::explained_hint() {
    const SolutionState lying = pieces_in_slots(state_);
    if (pointed_ && pointed_->second == lying) {
        HintExplanation again = pointed_->first;
        pointed_.reset();
        again.lay = true;
        return again;
    }
    if (held_.empty()) {
        std::vector<SolutionKey> keys = collection_keys_->own;
        keys.insert(keys.end(), collection_keys_->with_help.begin(),
                    collection_keys_->with_help.end());
        held_ = held_solutions(keys);
    }
    HintExplanation named;
    named.hint = explain_hint(state_, held_, challenges_.given());
    named.sentences = hint_sentences(named.hint, state_);
    if (named.hint.kind != ExplainedHint::Kind::Solved)
        state_.helped = true;
    if (named.hint.kind == ExplainedHint::Kind::Blocked)
        counted_step(MoveBy::Hint); // a hint that lays a piece is counted with its move
    else if (named.hint.kind != ExplainedHint::Kind::Solved)
        pointed_.emplace(named, lying);
    return named;
}

void GameSession::set_mode(GameMode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    state_.slideshow_running =
        mode == GameMode::SlideshowRunning || mode == GameMode::SlideshowPaused;
    play_clock_.hold(PlayClock::PausedByPlayer, mode == GameMode::Paused);
    play_clock_.hold(PlayClock::NotPlaying, mode != GameMode::Playing && mode != GameMode::Paused);
    emit mode_changed(mode);
    tell_clock();
}

void GameSession::set_paused(bool paused) {
    set_mode(paused ? GameMode::Paused : GameMode::Playing);
}

void GameSession::set_window_hidden(bool hidden) {
    if (play_clock_.held(PlayClock::WindowHidden) == hidden)
        return;
    play_clock_.hold(PlayClock::WindowHidden, hidden);
    tell_clock();
}

void GameSession::tell_clock() {
    emit clock_changed(play_clock_.running());
}

void GameSession::counted_step(MoveBy by) {
    play_clock_.restart_after_stop();
    if (by == MoveBy::Hint)
        play_clock_.count_hint();
    else
        play_clock_.count_move();
    tell_clock();
}

KeptBoard GameSession::kept_board() const {
    return {layout_of(state_), history_, date_, play_clock_.tally(), play_clock_.stopped()};
}

StepResult GameSession::told(StepResult step, std::optional<SolveHandling> handling) {
    shows_solved_ = false; // until the step's own check finds it solved
    owed_.reset();
    if (step.done && handling)
        owed_ = OwedCheck{step.check_piece, step.check_slot, *handling};
    tell_history();
    emit step_applied(step); // a view may settle the board within this call
    return step;
}

void GameSession::tell_history() {
    emit history_changed(history_.can_undo(), history_.can_redo());
}

void GameSession::select(int p) {
    state_.selected_piece = is_piece(p) ? p : 0;
    state_.selected_slot = is_piece(p) ? state_.piece_slot_address[p] : 0;
}

StepResult GameSession::play(const Move& move, MoveBy by) {
    owed_.reset();
    StepResult step = history_.play(state_, move);
    if (move.kind == MoveKind::NewGame) { // a new board, counted from nothing
        play_clock_.start();
        tell_clock();
    } else if (!step.changes.empty()) { // a press, or a piece laid where it lies, is no move
        counted_step(by == MoveBy::Hint ? MoveBy::Hint : MoveBy::Player);
    }
    if (by == MoveBy::HeldPiece) { // checked once the piece is put down
        held_piece_changed_ = held_piece_changed_ || !step.changes.empty();
        return told(std::move(step), std::nullopt);
    }
    // A move that left every piece as it lay finds the board as it was shown: solved already, it
    // is not solved anew, unless a held piece was turned or mirrored since the last check.
    const bool changed = !step.changes.empty() || std::exchange(held_piece_changed_, false);
    return told(std::move(step), changed ? SolveHandling::NewSolve : SolveHandling::ShownAgain);
}

StepResult GameSession::undo() {
    owed_.reset();
    StepResult step = history_.undo(state_);
    if (step.done)
        counted_step(MoveBy::Player);
    return told(std::move(step), SolveHandling::ShownAgain);
}

StepResult GameSession::redo() {
    owed_.reset();
    StepResult step = history_.redo(state_);
    if (step.done)
        counted_step(MoveBy::Player);
    return told(std::move(step), SolveHandling::ShownAgain);
}

void GameSession::settle() {
    if (const std::optional<OwedCheck> owed = std::exchange(owed_, std::nullopt))
        check_board(owed->piece, owed->slot, owed->handling);
}

void GameSession::start_afresh() {
    state_ = BoardState{};
    reset_game(state_);
    set_mode(GameMode::Playing);
    history_.clear();
    date_.clear();
    shows_solved_ = false;
    owed_.reset();
    held_piece_changed_ = false;
    challenges_.clear();
    play_clock_.start();
    tell_history();
    tell_clock();
    emit board_replaced();
}

void GameSession::record_change(const BoardLayout& before) {
    history_.record(before, layout_of(state_));
    tell_history();
}

void GameSession::lay_record(const SolutionState& solution, const QString& date) {
    owed_.reset();
    state_.selected_piece = 0;
    state_.selected_slot = 0;
    place_solution(state_, solution);
    shows_solved_ = false;
    state_.helped = date.endsWith(kWithHelpMark);
    date_ = date;
    play_clock_.start(); // a board shown, not played: the next step starts a count
    play_clock_.stop();
    tell_clock();
    emit board_replaced();
}

BoardCheck GameSession::check_board(int piece, int slot, SolveHandling handling) {
    BoardCheck check = run_check(piece, slot, handling);
    emit board_checked(check);
    return check;
}

BoardCheck GameSession::run_check(int piece, int slot, SolveHandling handling) {
    BoardCheck check;
    check.result = plumbrix::check_board(state_, piece, slot);
    if (check.result.outcome == CheckOutcome::Skipped)
        return check; // nothing was checked: what the last check found still stands
    held_piece_changed_ = false;
    shows_solved_ = check.result.outcome == CheckOutcome::Solved;
    if (!shows_solved_)
        return check;
    check.solved = true;
    state_.selected_piece = 0;
    state_.selected_slot = 0;
    if (handling == SolveHandling::ShownAgain) {
        if (date_.isEmpty()) {
            const auto known = solve_dates_.find(canonical_key(solution_of(state_)));
            if (known != solve_dates_.end())
                date_ = known->second;
        }
        check.date = date_;
        play_clock_.hold(PlayClock::ShowsSolved, true); // until a step leaves the solved board
        tell_clock();
        return check;
    }
    check.new_solve = true;
    play_clock_.stop();
    check.tally = play_clock_.tally();
    tell_clock();
    if (date_.isEmpty()) {
        date_ = solve_date_text(now());
        check.dated_now = true;
    }
    save_solve(check);
    check.date = date_;
    return check;
}

void GameSession::save_solve(BoardCheck& check) {
    const NormalizeReport report = normalize_orientation(state_);
    check.exchanged_12_13 = report.exchanged_12_13;
    for (const std::string& message : report.messages)
        check.messages.append(QString::fromStdString(message));
    const SolutionState solution = solution_of(state_);
    SolveWritten written =
        recorder_.write({solution, date_, state_.helped, challenges_.number(), check.tally, now()});
    date_ = solve_dates_[canonical_key(solution)] = written.date; // as stored, with its mark
    if (written.collection)
        set_collection(*written.collection);
    check.collection = std::move(written.collection);
    check.challenge_recorded = written.challenge_recorded;
    check.daily_recorded = written.daily_recorded;
    check.score = std::move(written.score);
    check.best = std::move(written.best);
    check.messages.append(written.messages);
}

void GameSession::restore(const KeptBoard& board) {
    owed_.reset();
    restore_layout(state_, board.layout);
    history_ = board.history;
    date_ = board.date;
    shows_solved_ = false; // until the board's check
    play_clock_.start(board.tally);
    if (board.clock_stopped)
        play_clock_.stop();
    tell_history();
    tell_clock();
    emit board_replaced();
}

void GameSession::start_challenge(int number) {
    restore(challenges_.start(number, kept_board()));
}

void GameSession::leave_challenge() {
    if (challenges_.number() == 0)
        return;
    restore(challenges_.leave(kept_board()));
}

StepResult GameSession::restart_challenge() {
    owed_.reset();
    date_.clear();
    play_clock_.start();
    tell_clock();
    return told(history_.jump(state_, Move::new_game(), challenges_.givens_layout()),
                SolveHandling::NewSolve);
}

} // namespace plumbrix
