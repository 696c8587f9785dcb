// The session's boards as a value, to keep them between runs and take them up again.
#include "session/game_session.h"

namespace plumbrix {

namespace {

// Turns a session's boards into plain values and back. saved() flattens a board's history and
// tally into fields and kept() rebuilds them, so a field added to one must be added to the other.
// GameSession::saved_game() and take_up() apply them to the current board, the free game and the
// kept challenge.
SavedBoard saved(const KeptBoard& board) {
    SavedBoard s;
    s.layout = board.layout;
    s.done = board.history.done();
    s.undone = board.history.undone();
    s.date = board.date;
    s.time_ms = board.tally.time_ms;
    s.moves = board.tally.moves;
    s.hints = board.tally.hints;
    s.clock_stopped = board.clock_stopped;
    return s;
}

KeptBoard kept(const SavedBoard& board) {
    return {board.layout, MoveHistory(board.done, board.undone), board.date,
            PlayTally{board.time_ms, board.moves, board.hints}, board.clock_stopped};
}

} // namespace

SavedGame GameSession::saved_game() const {
    SavedGame game;
    game.board = saved(kept_board());
    game.challenge = challenges_.number();
    // Number 0 means no challenge is on: given and free_game keep their default values.
    if (game.challenge != 0) {
        game.given = challenges_.given();
        game.free_game = saved(challenges_.free_game());
    }
    game.kept_challenge = challenges_.kept();
    if (game.kept_challenge != 0)
        game.kept = saved(challenges_.kept_board());
    return game;
}

void GameSession::take_up(const SavedGame& game) {
    held_piece_changed_ = false;
    // Boards left at their defaults are passed too, along with their number 0.
    challenges_.take_up(game.challenge, game.given, kept(game.free_game), game.kept_challenge,
                        kept(game.kept));
    restore(kept(game.board));
}

} // namespace plumbrix
