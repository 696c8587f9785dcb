// Reasoning without guessing: the candidates of the empty slots, the ladder of rules that narrows
// them, and the deductions with their reasons, from which hints and challenge levels are made.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "canonical.h"

namespace plumbrix {

// Every one of the 40 corner points carries exactly one spike once the board is full, so on a
// partly filled board a corner whose point already carries a spike must stay bare, and a corner
// whose point no other empty slot touches must carry one. Pieces 12 and 13 are one kind with two
// copies; a kind is named by its lowest piece number.

// One distinct way a kind lies: the corners it puts spikes at and the simplest angle and mirror
// flag that show them (unmirrored and the smallest angle first).
struct Pattern {
    int corners = 0; // bit k - 1 for corner k
    int angle = 0;   // 0..300
    bool flipped = false;
};

// The distinct patterns of kind k (1..12), in a fixed order. Precondition: 1 <= k <= 12.
const std::vector<Pattern>& kind_patterns(int k);

// The kind of piece p (13 is 12). Precondition: is_piece(p).
constexpr int kind_of(int p) {
    return p == kPieceCount ? kPieceCount - 1 : p;
}

inline constexpr int kKindCount = kPieceCount - 1;

// A kind lying in a slot in one of its patterns (an index into kind_patterns(kind)).
struct Choice {
    int slot = 0;
    int kind = 0;
    int pattern = 0;
    friend bool operator==(const Choice&, const Choice&) = default;
};

// What the reasoning knows: what lies in each slot, how many copies of each kind are left, which
// points carry a spike and which candidates were ruled out.
struct ReasoningBoard {
    PerSlot<int> kind{};                          // 0 = empty
    PerSlot<int> corners{};                       // spike corners of the slot's piece
    PerPiece<int> left{};                         // copies of each kind not yet laid (index 1..12)
    std::uint64_t covered = 0;                    // bit i: corner point i carries a spike
    PerSlot<PerPiece<std::uint16_t>> ruled_out{}; // [slot][kind]: bit i rules out pattern i
};

// The board with the pieces of `solution` that lie in a slot (1..13), none ruled out. Returns
// nothing when two pieces share a slot or two spikes a point.
std::optional<ReasoningBoard> reasoning_board(const SolutionState& solution);
// The same for the pieces lying in slots of a game's board.
std::optional<ReasoningBoard> reasoning_board(const BoardState& state);

// Candidates: [slot][kind] bit i when pattern i of the kind may go in the empty slot (a copy is
// left, no spike on a point that carries one, a spike at every point only this slot can give,
// not ruled out).
using Candidates = PerSlot<PerPiece<std::uint16_t>>;
Candidates candidates(const ReasoningBoard& board);

// Why a board cannot be completed, as the candidates show at once.
struct DeadEnd {
    enum class What {
        None,
        Slot,  // empty slot `slot` has no candidate
        Kind,  // kind `kind` has candidates in fewer slots than copies left
        Point, // the point at corner `corner` of slot `slot` can get no spike
    };
    What what = What::None;
    int slot = 0;
    int corner = 0;
    int kind = 0;
    explicit operator bool() const { return what != What::None; }
};
DeadEnd dead_end(const ReasoningBoard& board, const Candidates& candidates);

enum class Rule {
    OnlyOneFits = 1,   // a slot with one candidate takes it
    OnlyOnePlace = 2,  // a kind's candidates lie in as many slots as copies are left
    PointCounting = 3, // a point only one slot can give, or one slot must give
    OneStepAhead = 4,  // a candidate that leaves a dead end at once is ruled out
    Chain = 5,         // a candidate that leads to a dead end by forced steps is ruled out
};

// One step of reasoning with its reason as data.
struct Deduction {
    Rule rule = Rule::OnlyOneFits;
    bool places = false;           // lays `choice`; otherwise rules out `ruled_out`
    Choice choice;                 // placed (rules 1, 2) or ruled out (rules 4, 5)
    std::vector<Choice> ruled_out; // every candidate it rules out (choice alone for rules 4, 5)
    // Rule 1: corners of the slot whose point carries a spike, and corners only it can give.
    int taken_corners = 0;
    int needed_corners = 0;
    // Rule 2: the slots holding the kind's candidates (choice.kind is the kind).
    std::vector<int> kind_slots;
    // Rule 3: the point, named by a slot corner of it (`slot` is the slot that gives it, or whose
    // every candidate gives it when `every_candidate`).
    int slot = 0;
    int corner = 0;
    bool every_candidate = false;
    // Rule 5: the forced steps (rules 1 to 3) that follow laying `choice`; rules 4 and 5: the
    // dead end they lead to.
    std::vector<Deduction> chain;
    DeadEnd dead_end;
};

// The simplest deduction the board allows with rules up to `highest` (1..5), or nothing.
// Precondition: dead_end(board, candidates(board)) is none.
std::optional<Deduction> next_deduction(const ReasoningBoard& board, Rule highest = Rule::Chain);
// Whether the deduction's reason holds on `board` (a deduction found on another board).
bool holds(const ReasoningBoard& board, const Deduction& deduction);
// Lays the choice or rules out the candidates.
void apply(ReasoningBoard& board, const Deduction& deduction);

// The board laid with `choice` (one copy of its kind used, its spikes covered).
void lay(ReasoningBoard& board, const Choice& choice);

// The level a challenge's givens need: 1 when rule 1 alone solves it, 2 when rule 2 is needed,
// 3 for rules 3 or 4, 4 for a chain; 0 when the rules cannot solve it.
int reasoning_level(const SolutionState& givens);

// The deductions that lead to a next placement on a board that can be completed, the placement
// last, each one needed by those after it: the ladder's first placement (when it comes within
// `most_steps` deductions) with the steps it can do without dropped, or, when that takes more
// than `shortest_wanted`, a slot or single piece whose other ways each fail at once or by a
// chain, when that is shorter. Empty when neither finds a placement.
// Precondition: the board has no dead end.
std::vector<Deduction> explain_next_placement(const ReasoningBoard& board, size_t most_steps = 64,
                                              size_t shortest_wanted = 4);

} // namespace plumbrix
