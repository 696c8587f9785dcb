// Reasoning without guessing: the candidates of the empty slots, the ladder of rules that narrows
// them, and the deductions with their reasons, from which hints and challenge levels are made.
#include "reasoning.h"

#include <algorithm>
#include <bit>

#include "corner_points.h"
#include "spikes.h"

namespace plumbrix {

namespace {

using Mask = std::uint64_t; // one bit per corner point

constexpr int kPointCount = 40;
// Bits 0 to 39 stand for the corner points. A complement such as ~covered also sets bits 40 to 63,
// so it is cut down with this mask before what remains is read as points.
constexpr Mask kAllPoints = (Mask{1} << kPointCount) - 1;

// Pattern i of a kind has the same index in patterns[k], in masks[s][k] and as bit i of a
// candidate word, so the order of one cannot change without the others.
struct Tables {
    PerPiece<std::vector<Pattern>> patterns;
    PerSlot<Mask> slot_points{};
    // masks[s][k][i]: the points pattern i of kind k covers in slot s.
    PerSlot<PerPiece<std::vector<Mask>>> masks;
};

// Corner k goes to bit k - 1, so spikes at corners 1 and 3 give 0b101, which is 5.
int corner_bits(const SpikeRow& row) {
    int bits = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        bits |= row[k] << (k - 1);
    return bits;
}

// Translates corner bits, which are local to a slot, into board-wide point bits. Two pieces in
// neighbouring slots can then be tested for a clash with a single AND.
Mask points_of(int s, int corners) {
    Mask m = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        if (corners & (1 << (k - 1)))
            m |= Mask{1} << corner_point_index(s, k);
    return m;
}

// Two flips times six angles give at most 12 patterns for a kind, so a 16-bit candidate word has
// room for them.
Tables build_tables() {
    Tables t;
    for (int k = 1; k <= kKindCount; ++k) {
        // Unmirrored first, smallest angle first: the simplest way to show each pattern.
        for (bool flipped : {false, true}) {
            for (int angle = 0; angle < 360; angle += 60) {
                const int bits = corner_bits(oriented_spikes(k, angle, flipped));
                auto& list = t.patterns[k];
                // An orientation that shows the same corners as an earlier one is dropped. A shape
                // that repeats after half a turn, for example, keeps 0, 60 and 120 degrees but not
                // 180, 240 and 300.
                if (std::none_of(list.begin(), list.end(),
                                 [&](const Pattern& p) { return p.corners == bits; }))
                    list.push_back({bits, angle, flipped});
            }
        }
    }
    for (int s = 1; s <= kSlotCount; ++s) {
        // 0x3F sets all six corner bits, so this is each point the slot touches, whatever piece
        // lies there.
        t.slot_points[s] = points_of(s, 0x3F);
        for (int k = 1; k <= kKindCount; ++k)
            for (const Pattern& p : t.patterns[k])
                t.masks[s][k].push_back(points_of(s, p.corners));
    }
    return t;
}

// Built on the first call and kept until the program ends, so references into it, such as those
// kind_patterns hands out, stay valid.
const Tables& tables() {
    static const Tables t = build_tables();
    return t;
}

Mask mask_of(const Choice& c) {
    return tables().masks[c.slot][c.kind][size_t(c.pattern)];
}

// Points touched by exactly one empty slot.
Mask touched_once(const ReasoningBoard& b) {
    const Tables& t = tables();
    Mask once = 0;
    Mask twice = 0;
    for (int s = 1; s <= kSlotCount; ++s) {
        if (b.kind[s] != 0)
            continue;
        // `twice` must be updated before `once`; the other way round, each point would meet itself
        // and count as touched twice. With once = 0b0110 and a slot touching 0b0100, twice becomes
        // 0b0100 and the result is 0b0010.
        twice |= once & t.slot_points[s];
        once |= t.slot_points[s];
    }
    return once & ~twice;
}

// A slot corner on point i: the corner of the lowest empty slot on it, else the lowest slot.
SlotCorner corner_on(const ReasoningBoard& b, int i) {
    const auto& corners = corner_points()[size_t(i)].corners;
    for (const SlotCorner& c : corners)
        if (b.kind[c.slot] == 0)
            return c;
    // Reached when every slot on the point is filled; a dead end still needs some corner to name
    // the point by.
    return corners.front();
}

// Points where some candidate puts a spike, and per slot the same.
Mask given_by(const Candidates& cands, int s) {
    const Tables& t = tables();
    Mask m = 0;
    // Clearing the lowest set bit each round visits the patterns in rising order: 0b10010 yields
    // pattern 1, then pattern 4.
    for (int k = 1; k <= kKindCount; ++k)
        for (std::uint16_t bits = cands[s][k]; bits != 0; bits &= bits - 1)
            m |= t.masks[s][k][size_t(std::countr_zero(bits))];
    return m;
}

// Points every candidate of slot s puts a spike at (all points when it has none).
Mask given_by_every(const Candidates& cands, int s) {
    const Tables& t = tables();
    // The AND starts from all ones, so a slot without candidates appears to give every point.
    // Callers check candidate_count first.
    Mask m = ~Mask{0};
    for (int k = 1; k <= kKindCount; ++k)
        for (std::uint16_t bits = cands[s][k]; bits != 0; bits &= bits - 1)
            m &= t.masks[s][k][size_t(std::countr_zero(bits))];
    return m;
}

// Counts patterns, not kinds: two patterns of one kind and one of another make 3.
int candidate_count(const Candidates& cands, int s) {
    int n = 0;
    for (int k = 1; k <= kKindCount; ++k)
        n += std::popcount(cands[s][k]);
    return n;
}

// The slots come out in rising order, which lets same_slots compare two such lists directly.
std::vector<int> slots_of_kind(const Candidates& cands, int k) {
    std::vector<int> slots;
    for (int s = 1; s <= kSlotCount; ++s)
        if (cands[s][k] != 0)
            slots.push_back(s);
    return slots;
}

// Takes the lowest pattern of the first kind present, so the answer is the slot's sole candidate
// only when candidate_count is 1.
Choice only_choice(const Candidates& cands, int s) {
    for (int k = 1; k <= kKindCount; ++k)
        if (cands[s][k] != 0)
            return {s, k, std::countr_zero(cands[s][k])};
    return {};
}

// --- rules 1 to 3, each the first deduction it allows in a fixed order

std::optional<Deduction> only_one_fits(const ReasoningBoard& b, const Candidates& cands) {
    const Mask once = touched_once(b);
    for (int s = 1; s <= kSlotCount; ++s) {
        if (b.kind[s] != 0 || candidate_count(cands, s) != 1)
            continue;
        Deduction d;
        d.rule = Rule::OnlyOneFits;
        d.places = true;
        d.choice = only_choice(cands, s);
        // The corner sets explain the deduction and do not affect it. A corner in neither set is
        // one whose open point another empty slot also touches. The covered test comes first
        // because a covered point can also be touched by just one empty slot.
        for (int k = 1; k <= kSpikeCount; ++k) {
            const Mask point = Mask{1} << corner_point_index(s, k);
            if (b.covered & point)
                d.taken_corners |= 1 << (k - 1);
            else if (once & point)
                d.needed_corners |= 1 << (k - 1);
        }
        return d;
    }
    return std::nullopt;
}

// When a kind has candidates in exactly as many slots as copies left, each of those slots must
// take a copy, so the other kinds can leave them. With two copies left and candidates only in
// slots 4 and 9, every other kind is ruled out in both.
std::optional<Deduction> only_one_place(const ReasoningBoard& b, const Candidates& cands) {
    for (int k = 1; k <= kKindCount; ++k) {
        // Without this skip, a used-up kind would match with zero slots and zero copies, and
        // slots.front() below would read an empty list.
        if (b.left[k] == 0)
            continue;
        const std::vector<int> slots = slots_of_kind(cands, k);
        if (int(slots.size()) != b.left[k])
            continue;
        Deduction d;
        d.rule = Rule::OnlyOnePlace;
        d.kind_slots = slots;
        d.choice = {slots.front(), k, std::countr_zero(cands[slots.front()][k])};
        // With two copies, or several patterns in the one slot, nothing can be laid yet. The
        // pattern in d.choice is then just the lowest one and only its kind carries meaning.
        if (b.left[k] == 1 && std::popcount(cands[slots.front()][k]) == 1) {
            d.places = true;
            return d;
        }
        for (int s : slots)
            for (int other = 1; other <= kKindCount; ++other)
                for (std::uint16_t bits = other == k ? 0 : cands[s][other]; bits != 0;
                     bits &= bits - 1)
                    d.ruled_out.push_back({s, other, std::countr_zero(bits)});
        // A deduction that removes nothing would leave the board unchanged and be found again
        // forever by callers that loop, so the search moves on to the next kind.
        if (!d.ruled_out.empty())
            return d;
    }
    return std::nullopt;
}

// Goes through the open points in rising order and tries two arguments on each: a sole giver must
// put a spike there, and a certain giver keeps the other slots off it. Filled slots keep empty
// masks and take no part.
std::optional<Deduction> point_counting(const ReasoningBoard& b, const Candidates& cands) {
    const Tables& t = tables();
    PerSlot<Mask> gives{};
    PerSlot<Mask> every{};
    for (int s = 1; s <= kSlotCount; ++s) {
        if (b.kind[s] != 0)
            continue;
        gives[s] = given_by(cands, s);
        // A slot without candidates gets 0 here, since given_by_every would otherwise claim that
        // it gives every point.
        every[s] = candidate_count(cands, s) > 0 ? given_by_every(cands, s) : 0;
    }
    const Mask open = kAllPoints & ~b.covered;
    for (int i = 0; i < kPointCount; ++i) {
        const Mask point = Mask{1} << i;
        if (!(open & point))
            continue;
        // A point only one slot can give: that slot's candidates without a spike there go.
        int giver = 0;
        // Counts the slots with at least one candidate that puts a spike on the point. If slot 5
        // alone can, its candidates that leave the point bare are dropped.
        int givers = 0;
        for (int s = 1; s <= kSlotCount; ++s)
            if (gives[s] & point) {
                giver = s;
                ++givers;
            }
        if (givers == 1) {
            Deduction d;
            d.rule = Rule::PointCounting;
            d.slot = giver;
            for (int k = 1; k <= kKindCount; ++k)
                for (std::uint16_t bits = cands[giver][k]; bits != 0; bits &= bits - 1)
                    if (!(t.masks[giver][k][size_t(std::countr_zero(bits))] & point))
                        d.ruled_out.push_back({giver, k, std::countr_zero(bits)});
            // An empty list means the sole giver already covers the point with each candidate, so
            // there is nothing new to report.
            if (!d.ruled_out.empty()) {
                for (const SlotCorner& c : corner_points()[size_t(i)].corners)
                    if (c.slot == giver)
                        d.corner = c.corner;
                return d;
            }
        }
        // A point one slot must give: the other slots' candidates with a spike there go.
        for (int s = 1; s <= kSlotCount; ++s) {
            if (!(every[s] & point))
                continue;
            Deduction d;
            d.rule = Rule::PointCounting;
            d.every_candidate = true;
            d.slot = s;
            for (const SlotCorner& c : corner_points()[size_t(i)].corners)
                if (c.slot == s)
                    d.corner = c.corner;
            for (int o = 1; o <= kSlotCount; ++o) {
                // Slots that cannot reach the point have no candidates to lose, and slot s itself
                // is the one that keeps the spike.
                if (o == s || !(gives[o] & point))
                    continue;
                for (int k = 1; k <= kKindCount; ++k)
                    for (std::uint16_t bits = cands[o][k]; bits != 0; bits &= bits - 1)
                        if (t.masks[o][k][size_t(std::countr_zero(bits))] & point)
                            d.ruled_out.push_back({o, k, std::countr_zero(bits)});
            }
            if (!d.ruled_out.empty())
                return d;
        }
    }
    return std::nullopt;
}

// Rule 1 is tried whatever `highest` says. Each later rule runs only when the simpler ones find
// nothing, so the result uses the lowest rule that works.
std::optional<Deduction> simple_deduction(const ReasoningBoard& b, const Candidates& cands,
                                          Rule highest) {
    if (auto d = only_one_fits(b, cands))
        return d;
    if (highest >= Rule::OnlyOnePlace)
        if (auto d = only_one_place(b, cands))
            return d;
    if (highest >= Rule::PointCounting)
        if (auto d = point_counting(b, cands))
            return d;
    return std::nullopt;
}

// Lays `choice` and follows forced steps of rules 1 to 3 for at most `longest` steps: the dead
// end reached and the steps on the way, or no dead end.
DeadEnd follow(ReasoningBoard b, const Choice& choice, size_t longest,
               std::vector<Deduction>* steps) {
    // The board is passed by value, so the trial leaves the caller's board as it was.
    lay(b, choice);
    for (;;) {
        const Candidates cands = candidates(b);
        // The dead end is tested before the step limit, so one reached after exactly `longest`
        // steps still counts.
        if (const DeadEnd end = dead_end(b, cands))
            return end;
        if (steps->size() >= longest)
            return {};
        std::optional<Deduction> d = simple_deduction(b, cands, Rule::PointCounting);
        // The forced steps ran out without a contradiction, which neither proves nor refutes the
        // choice.
        if (!d)
            return {};
        apply(b, *d);
        steps->push_back(std::move(*d));
    }
}

// The candidates are taken once and visited by rising slot, kind and pattern, so results are
// repeatable. A visitor returns false to stop the walk.
template <class Visit> void for_each_candidate(const ReasoningBoard& b, const Visit& visit) {
    const Candidates cands = candidates(b);
    for (int s = 1; s <= kSlotCount; ++s)
        for (int k = 1; k <= kKindCount; ++k)
            for (std::uint16_t bits = cands[s][k]; bits != 0; bits &= bits - 1)
                if (!visit(Choice{s, k, std::countr_zero(bits)}))
                    return;
}

std::optional<Deduction> one_step_ahead(const ReasoningBoard& b) {
    std::optional<Deduction> found;
    for_each_candidate(b, [&](const Choice& c) {
        // Each candidate is tried on a fresh copy, so one trial does not affect the next.
        ReasoningBoard after = b;
        lay(after, c);
        const DeadEnd end = dead_end(after, candidates(after));
        if (!end)
            return true;
        found.emplace();
        found->rule = Rule::OneStepAhead;
        found->choice = c;
        found->ruled_out = {c};
        found->dead_end = end;
        return false;
    });
    return found;
}

// The candidate whose chain to a dead end is shortest.
std::optional<Deduction> chain(const ReasoningBoard& b) {
    std::optional<Deduction> best;
    for_each_candidate(b, [&](const Choice& c) {
        if (best && best->chain.empty())
            return false; // none is shorter
        // Once a chain is known, later candidates are followed no further than its length. If the
        // best has 5 steps, another must reach its dead end in 4 or fewer to replace it.
        const size_t longest = best ? best->chain.size() : size_t(kSlotCount * 8);
        std::vector<Deduction> steps;
        const DeadEnd end = follow(b, c, longest, &steps);
        // Ties are turned down, so among equally short chains the candidate visited first wins.
        if (!end || (best && steps.size() >= best->chain.size()))
            return true;
        best.emplace();
        best->rule = Rule::Chain;
        best->choice = c;
        best->ruled_out = {c};
        best->chain = std::move(steps);
        best->dead_end = end;
        return true;
    });
    return best;
}

// Asks for exactly the recorded slots: one more or one fewer changes the reason even if the kind
// is the same.
bool same_slots(const Candidates& cands, const Deduction& d) {
    return slots_of_kind(cands, d.choice.kind) == d.kind_slots;
}

} // namespace

const std::vector<Pattern>& kind_patterns(int k) {
    return tables().patterns[k];
}

// Builds the board piece by piece, checking each for clashes against those before it. Piece 13 is
// stored as kind 12, so laying it takes left[12] from 2 to 1.
std::optional<ReasoningBoard> reasoning_board(const SolutionState& solution) {
    ReasoningBoard b;
    for (int k = 1; k <= kKindCount; ++k)
        b.left[k] = k == kKindCount ? 2 : 1;
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = solution.slot[p];
        if (!is_slot(s))
            continue;
        const int bits = corner_bits(oriented_spikes(p, solution.angle[p], solution.flipped[p]));
        const Mask m = points_of(s, bits);
        // Tested before anything is stored, because the OR into covered would hide a second spike
        // on the same point.
        if (b.kind[s] != 0 || (m & b.covered))
            return std::nullopt;
        b.kind[s] = kind_of(p);
        b.corners[s] = bits;
        b.covered |= m;
        --b.left[kind_of(p)];
    }
    return b;
}

// Turns the slot contents into a placement per piece and leaves the clash checks to the other
// overload.
std::optional<ReasoningBoard> reasoning_board(const BoardState& state) {
    SolutionState laid;
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (!is_piece(p))
            continue;
        laid.slot[p] = s;
        laid.angle[p] = state.piece_angle[p];
        laid.flipped[p] = state.piece_is_flipped[p];
    }
    return reasoning_board(laid);
}

// Computes the candidates afresh from the board, so after each lay or apply a new call is needed
// to see the effect.
Candidates candidates(const ReasoningBoard& b) {
    const Tables& t = tables();
    const Mask once = touched_once(b);
    Candidates cands{};
    for (int s = 1; s <= kSlotCount; ++s) {
        if (b.kind[s] != 0)
            continue;
        // The points that would stay bare unless this slot gives them a spike. Covered points are
        // taken out because they already have theirs.
        const Mask needed = t.slot_points[s] & once & ~b.covered;
        for (int k = 1; k <= kKindCount; ++k) {
            if (b.left[k] == 0)
                continue;
            const auto& masks = t.masks[s][k];
            std::uint16_t bits = 0;
            // Two tests per pattern: no spike on a covered point, and a spike at each needed one.
            // With corner 1 covered and corner 4 needed, spikes at 1 and 4 fail the first test, at
            // 2 and 3 the second, and at 4 and 5 pass both.
            for (size_t i = 0; i < masks.size(); ++i)
                if ((masks[i] & b.covered) == 0 && (masks[i] & needed) == needed)
                    bits |= std::uint16_t(1u << i);
            cands[s][k] = bits & ~b.ruled_out[s][k];
        }
    }
    return cands;
}

// Slots are checked first, then kinds, then points, and the first failure is reported. Finding
// none does not prove that the board can be completed.
DeadEnd dead_end(const ReasoningBoard& b, const Candidates& cands) {
    DeadEnd end;
    for (int s = 1; s <= kSlotCount; ++s) {
        if (b.kind[s] == 0 && candidate_count(cands, s) == 0) {
            end.what = DeadEnd::What::Slot;
            end.slot = s;
            return end;
        }
    }
    for (int k = 1; k <= kKindCount; ++k) {
        // Two copies left with candidates in a single slot is already a dead end, since a slot
        // holds one piece.
        if (b.left[k] > 0 && int(slots_of_kind(cands, k).size()) < b.left[k]) {
            end.what = DeadEnd::What::Kind;
            end.kind = k;
            return end;
        }
    }
    Mask gives = 0;
    for (int s = 1; s <= kSlotCount; ++s)
        if (b.kind[s] == 0)
            gives |= given_by(cands, s);
    // Without kAllPoints, the unused high bits would look like bare points on every board.
    const Mask bare = kAllPoints & ~b.covered & ~gives;
    if (bare != 0) {
        const SlotCorner c = corner_on(b, std::countr_zero(bare));
        end.what = DeadEnd::What::Point;
        end.slot = c.slot;
        end.corner = c.corner;
    }
    return end;
}

// Tries the rules from simplest to hardest, so the rule in the result is the lowest that makes
// progress here. The last two lay trial pieces and cost far more than the first three.
std::optional<Deduction> next_deduction(const ReasoningBoard& b, Rule highest) {
    if (auto d = simple_deduction(b, candidates(b), highest))
        return d;
    if (highest >= Rule::OneStepAhead)
        if (auto d = one_step_ahead(b))
            return d;
    if (highest >= Rule::Chain)
        return chain(b);
    return std::nullopt;
}

// Derives the reason again from this board's own candidates instead of relying on what was
// recorded. This lets replays test a list after steps have been dropped from it.
bool holds(const ReasoningBoard& b, const Deduction& d) {
    const Candidates cands = candidates(b);
    const auto is_candidate = [&](const Choice& c) {
        return b.kind[c.slot] == 0 && (cands[c.slot][c.kind] & (1u << c.pattern)) != 0;
    };
    switch (d.rule) {
    case Rule::OnlyOneFits:
        return candidate_count(cands, d.choice.slot) == 1 && is_candidate(d.choice);
    case Rule::OnlyOnePlace:
        if (!same_slots(cands, d) || int(d.kind_slots.size()) != b.left[d.choice.kind])
            return false;
        return !d.places ||
               (std::popcount(cands[d.choice.slot][d.choice.kind]) == 1 && is_candidate(d.choice));
    case Rule::PointCounting: {
        const int i = corner_point_index(d.slot, d.corner);
        const Mask point = Mask{1} << i;
        // A point that already carries a spike needs no giver, so neither form of the rule applies
        // to it.
        if (b.covered & point)
            return false;
        // The count guards against an empty slot without candidates, for which given_by_every sets
        // every bit.
        if (d.every_candidate)
            return b.kind[d.slot] == 0 && candidate_count(cands, d.slot) > 0 &&
                   (given_by_every(cands, d.slot) & point);
        for (int s = 1; s <= kSlotCount; ++s)
            if (s != d.slot && b.kind[s] == 0 && (given_by(cands, s) & point))
                return false;
        return true;
    }
    case Rule::OneStepAhead: {
        if (!is_candidate(d.choice))
            return false;
        // Any dead end will do; it need not be the one stored in the deduction.
        ReasoningBoard after = b;
        lay(after, d.choice);
        return bool(dead_end(after, candidates(after)));
    }
    case Rule::Chain: {
        if (!is_candidate(d.choice))
            return false;
        // The forced steps are worked out anew and may differ from d.chain; only reaching a dead
        // end matters.
        std::vector<Deduction> steps;
        return bool(follow(b, d.choice, size_t(kSlotCount * 8), &steps));
    }
    }
    return false;
}

// A placement ignores ruled_out. Otherwise bits are only added, so ruling out the same candidate
// twice does no harm.
void apply(ReasoningBoard& b, const Deduction& d) {
    if (d.places) {
        lay(b, d.choice);
        return;
    }
    for (const Choice& c : d.ruled_out)
        b.ruled_out[c.slot][c.kind] |= std::uint16_t(1u << c.pattern);
}

// Nothing is checked here: the slot must be empty, a copy of the kind left, and the pattern's
// points uncovered, as holds for anything candidates() lists.
void lay(ReasoningBoard& b, const Choice& c) {
    b.kind[c.slot] = c.kind;
    b.corners[c.slot] = kind_patterns(c.kind)[size_t(c.pattern)].corners;
    b.covered |= mask_of(c);
    --b.left[c.kind];
}

// Solves the board with the ladder and reports the hardest rule it had to use. The loop ends
// because each deduction fills a slot or removes at least one candidate.
int reasoning_level(const SolutionState& givens) {
    std::optional<ReasoningBoard> b = reasoning_board(givens);
    if (!b)
        return 0;
    int level = 0;
    for (;;) {
        // Index 0 is skipped because slots count from 1. Givens that already fill the board get
        // level 1.
        if (std::all_of(b->kind.begin() + 1, b->kind.end(), [](int k) { return k != 0; }))
            return std::max(level, 1);
        if (dead_end(*b, candidates(*b)))
            return 0;
        const std::optional<Deduction> d = next_deduction(*b);
        if (!d)
            return 0;
        // Indexed by the rule's number, with entry 0 unused. Rules 1, 3 and 1 in turn give a level
        // of 3.
        constexpr std::array<int, 6> kLevelOfRule = {0, 1, 2, 3, 3, 4};
        level = std::max(level, kLevelOfRule[size_t(d->rule)]);
        apply(*b, *d);
    }
}

namespace {

// Each step is checked on the board the earlier steps leave, so a step that relied on a dropped
// one fails here.
bool replays(const ReasoningBoard& start, const std::vector<Deduction>& list) {
    ReasoningBoard r = start;
    for (const Deduction& d : list) {
        if (!holds(r, d))
            return false;
        apply(r, d);
    }
    return true;
}

// Why `choice` cannot be laid: a dead end at once, else the shortest chain to one (at most
// `longest` forced steps); nothing when neither shows.
std::optional<Deduction> refutation(const ReasoningBoard& b, const Choice& choice, size_t longest) {
    Deduction d;
    d.choice = choice;
    d.ruled_out = {choice};
    ReasoningBoard after = b;
    lay(after, choice);
    // follow would find this dead end too, with an empty chain. Testing it first lets the simpler
    // rule 4 be named as the reason.
    if ((d.dead_end = dead_end(after, candidates(after)))) {
        d.rule = Rule::OneStepAhead;
        return d;
    }
    d.rule = Rule::Chain;
    if ((d.dead_end = follow(b, choice, longest, &d.chain)))
        return d;
    return std::nullopt;
}

// Placements shown by refuting every other way at once: a slot whose other candidates, or a
// single piece whose other places, each lead to a dead end. The shortest such explanation with
// at most `most` deductions, the placement last; empty when none is that short.
std::vector<Deduction> refuting_the_rest(const ReasoningBoard& b, size_t most) {
    // A chain of more forced steps would make a sentence too long to follow; eight explain two
    // thirds of the hardest challenges' first hints, and four only three fifths.
    constexpr size_t kLongestChain = 8;
    const Candidates cands = candidates(b);
    std::vector<Deduction> best;
    const auto consider = [&](const std::vector<Choice>& ways, Rule rule) {
        // One way needs no refuting. Otherwise the finished list has one deduction per way, a
        // refutation for each but the last standing and then the placement, so more ways than
        // `most` cannot fit.
        if (ways.size() < 2 || ways.size() > most)
            return;
        std::vector<Deduction> list;
        std::optional<Choice> left;
        for (const Choice& c : ways) {
            if (std::optional<Deduction> r = refutation(b, c, kLongestChain))
                list.push_back(std::move(*r));
            else if (left)
                return; // two ways stand
            else
                left = c;
        }
        // If every way was refuted, nothing is left to place. Equal lengths keep the earlier
        // explanation.
        if (!left || (!best.empty() && list.size() + 1 >= best.size()))
            return;
        Deduction place;
        place.rule = rule;
        place.places = true;
        place.choice = *left;
        // holds compares this list with the kind's slots, and once the other ways are ruled out
        // only this slot remains.
        if (rule == Rule::OnlyOnePlace)
            place.kind_slots = {left->slot};
        list.push_back(place);
        // Each refutation was found on the untouched board, and the placement holds only after all
        // of them, so the list is accepted only if it works in order.
        if (replays(b, list))
            best = std::move(list);
    };
    for (int s = 1; s <= kSlotCount; ++s) {
        std::vector<Choice> ways;
        for (int k = 1; k <= kKindCount; ++k)
            for (std::uint16_t bits = cands[s][k]; bits != 0; bits &= bits - 1)
                ways.push_back({s, k, std::countr_zero(bits)});
        consider(ways, Rule::OnlyOneFits);
    }
    for (int k = 1; k <= kKindCount; ++k) {
        // A kind with two copies left needs two places, so refuting all but one would not single
        // out a placement.
        if (b.left[k] != 1)
            continue;
        std::vector<Choice> ways;
        for (int s = 1; s <= kSlotCount; ++s)
            for (std::uint16_t bits = cands[s][k]; bits != 0; bits &= bits - 1)
                ways.push_back({s, k, std::countr_zero(bits)});
        consider(ways, Rule::OnlyOnePlace);
    }
    return best;
}

} // namespace

std::vector<Deduction> explain_next_placement(const ReasoningBoard& start, size_t most_steps,
                                              size_t shortest_wanted) {
    // Follow the ladder to its first placement, then drop every step the rest can do without.
    std::vector<Deduction> steps;
    // The ladder runs on a copy, because `start` is needed unchanged for replaying shortened
    // lists.
    ReasoningBoard b = start;
    for (size_t i = 0; i < most_steps; ++i) {
        std::optional<Deduction> d = next_deduction(b);
        if (!d)
            break;
        const bool places = d->places;
        apply(b, *d);
        steps.push_back(std::move(*d));
        if (places)
            break;
    }
    // Steps that stop before any placement explain nothing on their own and are discarded.
    if (steps.empty() || !steps.back().places)
        steps.clear();
    // Starts just before the last entry, so the placement itself is never dropped. Going
    // backwards, a step that served only a later, dropped one can go as well. With four steps it
    // tries indices 2, 1 and 0. An empty list makes size() - 1 wrap around, but the test stops the
    // loop before it is used.
    for (size_t i = steps.size() - 1; !steps.empty() && i-- > 0;) {
        std::vector<Deduction> fewer = steps;
        fewer.erase(fewer.begin() + std::ptrdiff_t(i));
        if (replays(start, fewer))
            steps = std::move(fewer);
    }
    // A slot or piece whose other ways each fail may be told in fewer sentences.
    if (steps.empty() || steps.size() > shortest_wanted) {
        // The limit asks for something strictly shorter: 7 ladder steps allow at most 6 here. With
        // no ladder result, shortest_wanted is the limit.
        std::vector<Deduction> other =
            refuting_the_rest(start, steps.empty() ? shortest_wanted : steps.size() - 1);
        if (!other.empty() && (steps.empty() || other.size() < steps.size()))
            steps = std::move(other);
    }
    return steps;
}

} // namespace plumbrix
