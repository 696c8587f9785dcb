// The solver: every solution of the puzzle, its classes under the board's symmetries, completions.
#include "solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <set>

#include "spikes.h"

namespace plumbrix {

namespace {

using Mask = std::uint64_t; // one bit per corner point of the board, 40 in all

inline constexpr int kPointCount = 40;
static_assert(kPointCount <= 64, "every corner point needs a bit of its own in a Mask");

struct Orientation {
    int angle = 0;
    bool flipped = false;
    SpikeRow row{};
};

// Slots in the order the search fills them: column by column from the left. The board is five
// columns wide and three rows high, so filling it across the short side closes the corner points
// of each column soon after they are first touched, and few open points are left to vary.
constexpr std::array<int, kSlotCount> kSearchOrder = {5, 1, 10, 6, 2, 11, 7, 3, 12, 8, 4, 13, 9};

struct Tables {
    PerSlot<std::array<int, kSpikeCount + 1>> point_of{}; // corner point 0..39 of slot s, corner k
    PerPiece<std::vector<Orientation>> orientations;      // distinct ways each piece lies
    // masks[s][p][o]: points covered by piece p lying in slot s in its orientation o.
    PerSlot<PerPiece<std::vector<Mask>>> masks;
    // closing[i]: points that no slot after search position i touches; they must be covered once
    // the slot at position i is filled. reach[i]: points that slots at positions >= i touch.
    std::array<Mask, kSlotCount> closing{};
    std::array<Mask, kSlotCount + 1> reach{};
    // by_need[i][n]: the pieces (12 standing for 12 and 13) and orientations that cover exactly
    // the closing points named by n in the slot at search position i, bit j of n standing for
    // the j-th closing point. A state leaves some closing points bare, and only pieces that
    // cover exactly those can follow, so the search looks at those alone. Pieces 12 and 13 are
    // the same shape, so their orientation lists are equal and one index serves both.
    std::array<std::vector<std::vector<std::pair<int, int>>>, kSlotCount> by_need;
};

// Bit j set when the j-th point of `closing` (counted from bit 0) is in `points`.
unsigned closing_pattern(Mask closing, Mask points) {
    unsigned pattern = 0;
    for (int j = 0; closing != 0; ++j) {
        const Mask lowest = closing & (~closing + 1);
        if (points & lowest)
            pattern |= 1u << j;
        closing ^= lowest;
    }
    return pattern;
}

// The corner points: corners joined by a contact are one point. The contacts list joins every
// corner shared by two or three slots; the 16 corners on the rim of only one slot stay alone.
void build_points(Tables& t) {
    std::array<int, (kSlotCount + 1) * (kSpikeCount + 1)> parent{};
    const auto id = [](int s, int k) { return s * (kSpikeCount + 1) + k; };
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = int(i);
    const auto root = [&](int x) {
        while (parent[x] != x)
            x = parent[x] = parent[parent[x]];
        return x;
    };
    for (const SpikeContact& c : spike_contacts())
        parent[root(id(c.slot_1, c.spike_1))] = root(id(c.slot_2, c.spike_2));
    std::array<int, parent.size()> index_of_root;
    index_of_root.fill(-1);
    int next = 0;
    for (int s = 1; s <= kSlotCount; ++s) {
        for (int k = 1; k <= kSpikeCount; ++k) {
            int& index = index_of_root[root(id(s, k))];
            if (index < 0)
                index = next++;
            t.point_of[s][k] = index;
        }
    }
}

// One orientation per distinct spike row, with the (angle, flip) pair that the canonical form
// gives it, so a solution built from these needs no rewriting.
void build_orientations(Tables& t) {
    for (int p = 1; p <= kPieceCount; ++p) {
        for (int angle = 0; angle < 360; angle += 60) {
            for (bool flipped : {false, true}) {
                SolutionState one;
                one.angle[p] = angle;
                one.flipped[p] = flipped;
                normalize_orientation(one);
                const Orientation o{one.angle[p], one.flipped[p],
                                    oriented_spikes(p, one.angle[p], one.flipped[p])};
                auto& list = t.orientations[p];
                if (std::none_of(list.begin(), list.end(),
                                 [&](const Orientation& seen) { return seen.row == o.row; }))
                    list.push_back(o);
            }
        }
    }
}

Mask row_mask(const Tables& t, int s, const SpikeRow& row) {
    Mask m = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        if (row[k])
            m |= Mask{1} << t.point_of[s][k];
    return m;
}

Mask slot_points(const Tables& t, int s) {
    Mask m = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        m |= Mask{1} << t.point_of[s][k];
    return m;
}

Tables build_tables() {
    Tables t;
    build_points(t);
    build_orientations(t);
    for (int s = 1; s <= kSlotCount; ++s)
        for (int p = 1; p <= kPieceCount; ++p)
            for (const Orientation& o : t.orientations[p])
                t.masks[s][p].push_back(row_mask(t, s, o.row));
    for (int i = kSlotCount - 1; i >= 0; --i) {
        const Mask here = slot_points(t, kSearchOrder[i]);
        t.closing[i] = here & ~t.reach[i + 1];
        t.reach[i] = here | t.reach[i + 1];
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const int s = kSearchOrder[i];
        t.by_need[i].resize(size_t(1) << std::popcount(t.closing[i]));
        for (int p = 1; p <= kPieceCount - 1; ++p)
            for (size_t o = 0; o < t.masks[s][p].size(); ++o)
                t.by_need[i][closing_pattern(t.closing[i], t.masks[s][p][o])].push_back(
                    {p, int(o)});
    }
    return t;
}

const Tables& tables() {
    static const Tables t = build_tables();
    return t;
}

// A set of 64-bit states with open addressing: the search asks it once per node, so it has to
// be much cheaper than a node-based hash set. Key 0 marks an empty cell; keys never are 0.
class DeadStateSet {
  public:
    // Precondition: initial_cells is a power of two.
    explicit DeadStateSet(size_t initial_cells) : cells_(initial_cells, 0) {}

    bool contains(std::uint64_t key) const {
        for (size_t i = slot_of(key);; i = (i + 1) & (cells_.size() - 1)) {
            if (cells_[i] == key)
                return true;
            if (cells_[i] == 0)
                return false;
        }
    }

    void insert(std::uint64_t key) {
        if (2 * (size_ + 1) > cells_.size())
            grow();
        size_t i = slot_of(key);
        while (cells_[i] != 0 && cells_[i] != key)
            i = (i + 1) & (cells_.size() - 1);
        if (cells_[i] == 0) {
            cells_[i] = key;
            ++size_;
        }
    }

  private:
    size_t slot_of(std::uint64_t key) const {
        return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (cells_.size() - 1);
    }

    void grow() {
        std::vector<std::uint64_t> old(cells_.size() * 2, 0);
        old.swap(cells_);
        size_ = 0;
        for (std::uint64_t key : old)
            if (key != 0)
                insert(key);
    }

    std::vector<std::uint64_t> cells_;
    size_t size_ = 0;
};

constexpr unsigned piece_bit(int p) {
    return 1u << p;
}

// Depth-first search over the slots in search order. A branch is cut as soon as a point that no
// later slot touches is still bare, and states known to lead nowhere (same position, same pieces
// used, same open points covered) are not searched again.
class Search {
  public:
    struct Choice {
        int piece = 0;
        int orientation = -1; // index into the piece's orientations; -1 for a given piece
    };

    // A search that visits many states (the whole enumeration) starts with room for many dead
    // ones; a completion of a few pieces sees a few hundred, and clearing a large table would
    // cost more than the search itself.
    explicit Search(const Tables& t, size_t dead_cells = 1 << 12) : t_(t), dead_(dead_cells) {}

    // A piece already lying in the slot at search position i.
    void fix(int i, int piece) { choice_[i] = {piece, -1}; }

    // Visits every solution below the start state; `visit` returns false to stop the search.
    template <class Visit> void run(unsigned used, Mask covered, Visit&& visit) {
        visit_ = [&](const std::array<Choice, kSlotCount>& c) { return visit(c); };
        step(0, used, covered);
    }

    // Search states entered so far, the dead ones that are cut at once included.
    long nodes() const { return nodes_; }

  private:
    // Returns whether any solution lies below this state.
    bool step(int i, unsigned used, Mask covered) {
        ++nodes_;
        if (i == kSlotCount) {
            stopped_ = !visit_(choice_);
            return true;
        }
        const std::uint64_t key =
            (std::uint64_t(i + 1) << 58) | (std::uint64_t(used) << 40) | (covered & t_.reach[i]);
        if (dead_.contains(key))
            return false;
        bool found = false;
        const int s = kSearchOrder[i];
        if (choice_[i].orientation < 0 && choice_[i].piece != 0) {
            if ((covered & t_.closing[i]) == t_.closing[i])
                found = step(i + 1, used, covered);
        } else {
            const auto& candidates =
                t_.by_need[i][closing_pattern(t_.closing[i], t_.closing[i] & ~covered)];
            for (size_t c = 0; c < candidates.size() && !stopped_; ++c) {
                const auto [p, o] = candidates[c];
                int piece = p;
                // Pieces 12 and 13 are identical: the first one laid is 12, the next 13.
                if (p == kPieceCount - 1 && (used & piece_bit(p)))
                    piece = kPieceCount;
                if (used & piece_bit(piece))
                    continue;
                const Mask m = t_.masks[s][piece][size_t(o)];
                if (m & covered)
                    continue;
                const Mask next = covered | m;
                if ((next & t_.closing[i]) != t_.closing[i])
                    continue;
                choice_[i] = {piece, o};
                found |= step(i + 1, used | piece_bit(piece), next);
            }
            choice_[i] = {};
        }
        if (!found)
            dead_.insert(key);
        return found;
    }

    const Tables& t_;
    std::array<Choice, kSlotCount> choice_{};
    std::function<bool(const std::array<Choice, kSlotCount>&)> visit_;
    DeadStateSet dead_;
    bool stopped_ = false;
    long nodes_ = 0;
};

SolutionState solution_of_choices(const Tables& t, const std::array<Search::Choice, kSlotCount>& c,
                                  SolutionState base) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (c[i].orientation < 0)
            continue;
        const Orientation& o = t.orientations[c[i].piece][c[i].orientation];
        base.slot[c[i].piece] = kSearchOrder[i];
        base.angle[c[i].piece] = o.angle;
        base.flipped[c[i].piece] = o.flipped;
    }
    return base;
}

} // namespace

SolutionKey solution_key(const SolutionState& sol) {
    SolutionKey key{};
    for (int p = 1; p <= kPieceCount; ++p) {
        key[p - 1] = sol.slot[p];
        key[kPieceCount + p - 1] = sol.angle[p];
        key[2 * kPieceCount + p - 1] = sol.flipped[p] ? -1 : 0;
    }
    return key;
}

SolutionState solution_of_key(const SolutionKey& key) {
    SolutionState sol;
    for (int p = 1; p <= kPieceCount; ++p) {
        sol.slot[p] = key[size_t(p - 1)];
        sol.angle[p] = key[size_t(kPieceCount + p - 1)];
        sol.flipped[p] = key[size_t(2 * kPieceCount + p - 1)] != 0;
    }
    return sol;
}

std::vector<SolutionState> enumerate_solutions() {
    const Tables& t = tables();
    std::vector<std::pair<SolutionKey, SolutionState>> found;
    found.reserve(8192); // a little more than the puzzle has
    Search search(t);
    search.run(0, 0, [&](const auto& choices) {
        SolutionState sol = solution_of_choices(t, choices, {});
        normalize_orientation(sol); // only places piece 12 in the lower slot of the two
        found.emplace_back(solution_key(sol), sol);
        return true;
    });
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SolutionState> solutions;
    solutions.reserve(found.size());
    for (const auto& entry : found)
        solutions.push_back(entry.second);
    return solutions;
}

int symmetric_slot(BoardSymmetry symmetry, int s) {
    switch (symmetry) {
    case BoardSymmetry::MirrorLeftRight:
        // Each row is reversed: 1..4 -> 4..1, 5..9 -> 9..5, 10..13 -> 13..10.
        return s <= 4 ? 5 - s : s <= 9 ? 14 - s : 23 - s;
    case BoardSymmetry::MirrorTopBottom:
        // Top and bottom rows exchange, the middle row stays.
        return s <= 4 ? s + 9 : s <= 9 ? s : s - 9;
    case BoardSymmetry::HalfTurn:
        return 14 - s;
    }
    return s;
}

int symmetric_corner(BoardSymmetry symmetry, int k) {
    // Corner k points (k - 1) * 60 - 90 degrees from the x axis: mirrored left to right it
    // points to 180 degrees minus that, top to bottom to minus that, and a half turn adds 180.
    static constexpr std::array<int, 7> left_right = {0, 1, 6, 5, 4, 3, 2};
    static constexpr std::array<int, 7> top_bottom = {0, 4, 3, 2, 1, 6, 5};
    switch (symmetry) {
    case BoardSymmetry::MirrorLeftRight:
        return left_right[k];
    case BoardSymmetry::MirrorTopBottom:
        return top_bottom[k];
    case BoardSymmetry::HalfTurn:
        return (k + 2) % 6 + 1;
    }
    return k;
}

SolutionState symmetric_image(const SolutionState& sol, BoardSymmetry symmetry) {
    const Tables& t = tables();
    SolutionState image = sol;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (!is_slot(sol.slot[p]))
            continue;
        const SpikeRow row = oriented_spikes(p, sol.angle[p], sol.flipped[p]);
        SpikeRow moved{};
        for (int k = 1; k <= kSpikeCount; ++k)
            moved[symmetric_corner(symmetry, k)] = row[k];
        image.slot[p] = symmetric_slot(symmetry, sol.slot[p]);
        // A mirror image of a piece is the piece mirrored, so some orientation shows it.
        for (const Orientation& o : t.orientations[p]) {
            if (o.row == moved) {
                image.angle[p] = o.angle;
                image.flipped[p] = o.flipped;
            }
        }
    }
    normalize_orientation(image);
    return image;
}

int count_symmetry_classes(const std::vector<SolutionState>& solutions) {
    // Each class is counted by its smallest key.
    std::set<SolutionKey> representatives;
    for (const SolutionState& sol : solutions) {
        SolutionKey smallest = solution_key(sol);
        for (BoardSymmetry g : kBoardSymmetries)
            smallest = std::min(smallest, solution_key(symmetric_image(sol, g)));
        representatives.insert(smallest);
    }
    return int(representatives.size());
}

namespace {

// Fixes the pieces of a partial board that lie in a slot; false when two of them share a slot or
// a corner point, so that no solution can extend the board.
bool fix_given_pieces(const Tables& t, const SolutionState& partial, Search& search, unsigned& used,
                      Mask& covered) {
    PerSlot<int> lying{};
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = partial.slot[p];
        if (!is_slot(s))
            continue;
        if (lying[s] != 0)
            return false;
        lying[s] = p;
        const Mask m = row_mask(t, s, oriented_spikes(p, partial.angle[p], partial.flipped[p]));
        if (m & covered)
            return false;
        covered |= m;
        used |= piece_bit(p);
        const auto* pos = std::find(kSearchOrder.begin(), kSearchOrder.end(), s);
        search.fix(int(pos - kSearchOrder.begin()), p);
    }
    return true;
}

} // namespace

std::optional<SolutionState> complete_solution(const SolutionState& partial) {
    const Tables& t = tables();
    Search search(t);
    unsigned used = 0;
    Mask covered = 0;
    if (!fix_given_pieces(t, partial, search, used, covered))
        return std::nullopt;
    std::optional<SolutionState> result;
    search.run(used, covered, [&](const auto& choices) {
        SolutionState base = partial;
        for (int p = 1; p <= kPieceCount; ++p) {
            if (!is_slot(base.slot[p])) {
                base.slot[p] = 0;
                base.angle[p] = 0;
                base.flipped[p] = false;
            }
        }
        result = solution_of_choices(t, choices, base);
        return false;
    });
    return result;
}

CompletionCount count_completions(const SolutionState& partial, int limit) {
    const Tables& t = tables();
    Search search(t, 1 << 8);
    unsigned used = 0;
    Mask covered = 0;
    CompletionCount count;
    if (!fix_given_pieces(t, partial, search, used, covered))
        return count;
    search.run(used, covered, [&](const auto&) { return ++count.completions < limit; });
    count.nodes = search.nodes();
    return count;
}

} // namespace plumbrix
