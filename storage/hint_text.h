// The sentences of an explained hint, in the player's language (the game and the command line).
#pragma once

#include <QStringList>

#include "model/explained_hint.h"

namespace plumbrix {

// One sentence per deduction (at most four) or the one that says what all completions share; for
// a board that cannot be completed, why and which pieces to take off. `state` is the board the
// hint was made for (it names pieces 12 and 13). Translated in the context "HintText".
QStringList hint_sentences(const ExplainedHint& hint, const BoardState& state);

} // namespace plumbrix
