// The challenge being played and the boards kept beside it.
#include "session/challenge_boards.h"

#include <utility>

#include "model/challenge.h"
#include "model/move.h"

namespace plumbrix {

void ChallengeBoards::take_givens(int number) {
    number_ = number;
    const Challenge c = challenge_series().challenge(number);
    for (int p = 1; p <= kPieceCount; ++p)
        given_[p] = c.is_given(p);
}

// Lays the givens on a scratch board through the ordinary moves, so the session's own board stays
// untouched.
BoardLayout ChallengeBoards::givens_layout() const {
    const Challenge c = challenge_series().challenge(number_);
    BoardState board;
    reset_game(board);
    for (int p = 1; p <= kPieceCount; ++p)
        if (given_[p])
            apply(board,
                  Move::place_turned(p, c.givens.slot[p], c.givens.angle[p], c.givens.flipped[p]));
    BoardLayout layout = layout_of(board);
    layout.selected_piece = 0;
    layout.selected_slot = 0;
    return layout;
}

KeptBoard ChallengeBoards::start(int number, KeptBoard current) {
    // Going straight from one challenge to another skips this: normal_ still holds the free game,
    // and `current` is dropped.
    if (number_ == 0) // the normal game waits with its undo steps and its date
        normal_ = std::move(current);
    // Compared before kept_number_ is cleared below. With 7 kept, start(7) hands back its board
    // with its undo steps, while start(9) discards it.
    const bool coming_back = number == kept_number_;
    // Must come before givens_layout(), which reads number_ and given_.
    take_givens(number);
    kept_number_ = 0;
    if (coming_back)
        return std::exchange(kept_, {});
    // Undo goes back no further than the given pieces.
    kept_ = {};
    KeptBoard fresh;
    fresh.layout = givens_layout();
    return fresh;
}

void ChallengeBoards::take_up(int number, const PerPiece<bool>& given, KeptBoard free_game,
                              int kept_number, KeptBoard kept) {
    number_ = number;
    // In the free game nothing waits beside the board, so number 0 with kept_number 7 fills kept_
    // alone.
    given_ = number != 0 ? given : PerPiece<bool>{};
    normal_ = number != 0 ? std::move(free_game) : KeptBoard{};
    kept_number_ = kept_number;
    kept_ = kept_number != 0 ? std::move(kept) : KeptBoard{};
}

KeptBoard ChallengeBoards::leave(KeptBoard current) {
    // Taken before number_ is zeroed; a challenge kept earlier is overwritten, as there is room
    // for one.
    kept_number_ = number_;
    kept_ = std::move(current);
    number_ = 0;
    given_ = {};
    return std::exchange(normal_, {});
}

} // namespace plumbrix
