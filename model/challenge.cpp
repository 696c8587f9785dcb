// Challenges: the givens of each challenge, the blocks and their order by the solver's effort.
#include "challenge.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

#include "challenge_levels.h"
#include "solver.h"
#include "spikes.h"

namespace plumbrix {

int piece_look(int p, int angle, bool flipped) {
    const SpikeRow row = oriented_spikes(p, angle, flipped);
    int spikes = 0;
    for (int k = 1; k <= kSpikeCount; ++k)
        spikes |= row[k] << (k - 1);
    const int kind = p == kPieceCount ? kPieceCount - 1 : p;
    return kind << kSpikeCount | spikes;
}

bool agrees_with_givens(const SolutionState& solution, const SolutionState& givens) {
    PerSlot<int> lying{};
    for (int p = 1; p <= kPieceCount; ++p)
        if (is_slot(solution.slot[p]))
            lying[solution.slot[p]] = p;
    for (int p = 1; p <= kPieceCount; ++p) {
        const int s = givens.slot[p];
        if (!is_slot(s))
            continue;
        const int q = lying[s];
        if (q == 0 || piece_look(q, solution.angle[q], solution.flipped[q]) !=
                          piece_look(p, givens.angle[p], givens.flipped[p]))
            return false;
    }
    return true;
}

int challenge_level(int number) {
    return kChallengeLevelDigits[number - 1] - '0';
}

const std::vector<int>& challenges_of_level(int level) {
    static const auto numbers = [] {
        std::array<std::vector<int>, kChallengeLevelCount + 1> of_level;
        for (int n = 1; n <= kChallengeCount; ++n)
            of_level[size_t(challenge_level(n))].push_back(n);
        return of_level;
    }();
    return numbers[size_t(level)];
}

bool has_unique_completion(const SolutionState& partial) {
    return count_completions(partial, 2).completions == 1;
}

namespace {

// How many more pieces than the fewest a challenge of each block gives.
constexpr std::array<int, kChallengeBlockCount + 1> kExtraGivens = {0, 4, 2, 1, 0};

constexpr int kLookCount = kPieceCount << kSpikeCount; // piece_look is below this

using SlotSet = unsigned; // bit s for slot s

// A fixed mixing function (splitmix64): the same sequence on every machine and compiler.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// For every slot and look, the solutions showing that look in that slot, one bit each: the
// solutions that agree with a set of givens are the AND of their rows.
class LookIndex {
  public:
    explicit LookIndex(const std::vector<PerSlot<int>>& looks)
        : words_((looks.size() + 63) / 64), row_of_(size_t(kSlotCount + 1) * kLookCount, -1) {
        for (size_t i = 0; i < looks.size(); ++i) {
            for (int s = 1; s <= kSlotCount; ++s) {
                int& row = row_of_[size_t(s) * kLookCount + looks[i][s]];
                if (row < 0) {
                    row = int(bits_.size() / words_);
                    bits_.resize(bits_.size() + words_, 0);
                }
                bits_[size_t(row) * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
    }

    // Whether exactly one solution shows `looks` in every slot of `given`.
    bool unique(const PerSlot<int>& looks, SlotSet given) const {
        int rows[kSlotCount];
        int n = 0;
        for (int s = 1; s <= kSlotCount; ++s)
            if (given & (1u << s))
                rows[n++] = row_of_[size_t(s) * kLookCount + looks[s]];
        int count = 0;
        for (size_t w = 0; w < words_ && count <= 1; ++w) {
            std::uint64_t word = ~std::uint64_t{0};
            for (int j = 0; j < n && word != 0; ++j)
                word &= bits_[size_t(rows[j]) * words_ + w];
            // Only whether a word holds none, one or more bits matters (and a plain test is
            // cheaper than a population count on machines built for without one).
            count += int(word != 0) + int((word & (word - 1)) != 0);
        }
        return count == 1;
    }

  private:
    size_t words_;
    std::vector<int> row_of_; // row of slot s, look c at [s * kLookCount + c]; -1 when none
    std::vector<std::uint64_t> bits_;
};

// The looks a solution shows after a symmetry of the board: every piece in the symmetric slot,
// showing its spikes at the symmetric corners (the image of a piece is the piece turned or
// mirrored, so its kind stays).
PerSlot<int> symmetric_looks(const PerSlot<int>& looks, BoardSymmetry g) {
    PerSlot<int> image{};
    for (int s = 1; s <= kSlotCount; ++s) {
        int spikes = 0;
        for (int k = 1; k <= kSpikeCount; ++k)
            if (looks[s] & (1 << (k - 1)))
                spikes |= 1 << (symmetric_corner(g, k) - 1);
        image[symmetric_slot(g, s)] = (looks[s] & ~((1 << kSpikeCount) - 1)) | spikes;
    }
    return image;
}

// One solution of each class of solutions that are symmetric images of one another: the first
// in the list (the one with the smallest key). Two solutions with equal looks in every slot are
// the same canonical solution, so a solution is found again by its looks.
std::vector<int> class_representatives(const std::vector<PerSlot<int>>& looks) {
    std::vector<int> by_looks(looks.size());
    for (size_t i = 0; i < looks.size(); ++i)
        by_looks[i] = int(i);
    const auto less = [&](int a, int b) { return looks[size_t(a)] < looks[size_t(b)]; };
    std::sort(by_looks.begin(), by_looks.end(), less);
    std::vector<int> representatives;
    for (size_t i = 0; i < looks.size(); ++i) {
        const bool first =
            std::all_of(kBoardSymmetries.begin(), kBoardSymmetries.end(), [&](BoardSymmetry g) {
                const PerSlot<int> image = symmetric_looks(looks[i], g);
                const auto at = std::lower_bound(
                    by_looks.begin(), by_looks.end(), image,
                    [&](int a, const PerSlot<int>& b) { return looks[size_t(a)] < b; });
                return at == by_looks.end() || looks[size_t(*at)] != image || size_t(*at) >= i;
            });
        if (first)
            representatives.push_back(int(i));
    }
    return representatives;
}

} // namespace

struct ChallengeSeries::Data {
    struct Source {
        SolutionState solution;
        std::array<SlotSet, kChallengeBlockCount + 1> given{}; // slots given in each block
        int fewest = 0;                                        // givens in the last block
    };
    std::vector<Source> sources; // one per class, in key order
    int fewest = kSlotCount;
    // Per block: indices into `sources` in challenge order, and the effort of each.
    std::array<std::vector<int>, kChallengeBlockCount + 1> order;
    std::array<std::vector<long>, kChallengeBlockCount + 1> effort;
};

namespace {

SolutionState givens_of(const SolutionState& solution, SlotSet given) {
    SolutionState givens;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (given & (1u << solution.slot[p])) {
            givens.slot[p] = solution.slot[p];
            givens.angle[p] = solution.angle[p];
            givens.flipped[p] = solution.flipped[p];
        }
    }
    return givens;
}

// Runs work(0) .. work(n - 1), spread over the machine's cores (at most four threads). Each call
// writes only what belongs to its own index, so the result does not depend on how many threads
// ran or in which order.
template <class Work> void for_each_index(int n, const Work& work) {
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const auto share = [&](int first) {
        for (int j = first; j < n; j += threads)
            work(j);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(share, t);
    share(0);
    for (std::thread& helper : helpers)
        helper.join();
}

// The states the solver enters until it finds the completion of `givens`: how hard the rest is
// to find. It fills the board column by column from the left, so givens far to the right prune
// late and the count would say more about where the givens lie than about how hard the rest is
// to find; the board mirrored left to right is the same puzzle, so the count is taken on
// whichever of the two has its givens further left.
long search_effort(const SolutionState& givens) {
    int left = 0;
    int right = 0;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (!is_slot(givens.slot[p]))
            continue;
        left += slot_centre(givens.slot[p]).x;
        right += slot_centre(symmetric_slot(BoardSymmetry::MirrorLeftRight, givens.slot[p])).x;
    }
    const SolutionState board =
        right < left ? symmetric_image(givens, BoardSymmetry::MirrorLeftRight) : givens;
    return count_completions(board, 1).nodes;
}

} // namespace

ChallengeSeries::ChallengeSeries() : data_(std::make_unique<Data>()) {
    const std::vector<SolutionState> solutions = enumerate_solutions();
    std::vector<PerSlot<int>> looks(solutions.size());
    for (size_t i = 0; i < solutions.size(); ++i)
        for (int p = 1; p <= kPieceCount; ++p)
            looks[i][solutions[i].slot[p]] =
                piece_look(p, solutions[i].angle[p], solutions[i].flipped[p]);
    const LookIndex index(looks);

    const std::vector<int> representatives = class_representatives(looks);
    data_->sources.resize(representatives.size());
    for_each_index(int(representatives.size()), [&](int r) {
        const size_t i = size_t(representatives[size_t(r)]);
        // Start with every piece given and take pieces away in an order fixed by the solution's
        // place in the list, as long as the rest stays unique: what is left is a set of givens
        // from which no piece can be taken, and every set on the way is unique too.
        std::array<int, kSlotCount> order;
        for (int s = 1; s <= kSlotCount; ++s)
            order[s - 1] = s;
        std::uint64_t h = i;
        for (int k = kSlotCount - 1; k > 0; --k) {
            h = mix(h);
            std::swap(order[k], order[h % std::uint64_t(k + 1)]);
        }
        std::array<SlotSet, kSlotCount + 1> of_size{};
        SlotSet given = ((1u << (kSlotCount + 1)) - 1) & ~1u;
        int count = kSlotCount;
        of_size[count] = given;
        for (int s : order) {
            const SlotSet fewer = given & ~(1u << s);
            if (index.unique(looks[i], fewer)) {
                given = fewer;
                of_size[--count] = given;
            }
        }
        Data::Source& source = data_->sources[size_t(r)];
        source.solution = solutions[i];
        source.fewest = count;
        for (int block = 1; block <= kChallengeBlockCount; ++block)
            source.given[block] = of_size[std::min(kSlotCount, count + kExtraGivens[block])];
    });
    for (const Data::Source& source : data_->sources)
        data_->fewest = std::min(data_->fewest, source.fewest);
}

ChallengeSeries::~ChallengeSeries() = default;

int ChallengeSeries::size() const {
    return kChallengeBlockCount * int(data_->sources.size());
}

int ChallengeSeries::level_size(int level) const {
    return int(challenges_of_level(level).size());
}

int ChallengeSeries::first_of_level(int level) const {
    return challenges_of_level(level).front();
}

int ChallengeSeries::level_of(int number) const {
    return challenge_level(number);
}

const std::vector<int>& ChallengeSeries::numbers_of_level(int level) const {
    return challenges_of_level(level);
}

int ChallengeSeries::smallest_given_count() const {
    return data_->fewest;
}

Challenge ChallengeSeries::challenge(int number) const {
    const int block = challenge_block(number);
    Data& d = *data_;
    std::call_once(ordered_[block - 1], [&] {
        const int n = int(d.sources.size());
        std::vector<long> nodes(size_t(n), 0);
        for_each_index(n, [&](int j) {
            nodes[size_t(j)] = search_effort(
                givens_of(d.sources[size_t(j)].solution, d.sources[size_t(j)].given[block]));
        });
        std::vector<int> order(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j)
            order[size_t(j)] = j;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return nodes[size_t(a)] < nodes[size_t(b)]; });
        d.effort[block].resize(size_t(n));
        for (int j = 0; j < n; ++j)
            d.effort[block][size_t(j)] = nodes[size_t(order[size_t(j)])];
        d.order[block] = std::move(order);
    });
    const int rank = number - first_challenge_of_block(block);
    const Data::Source& source = d.sources[size_t(d.order[block][size_t(rank)])];
    Challenge c;
    c.number = number;
    c.level = challenge_level(number);
    const std::vector<int>& of_level = challenges_of_level(c.level);
    c.number_in_level =
        int(std::lower_bound(of_level.begin(), of_level.end(), number) - of_level.begin()) + 1;
    c.given_count = std::popcount(source.given[block]);
    c.givens = givens_of(source.solution, source.given[block]);
    c.solution = source.solution;
    c.effort = d.effort[block][size_t(rank)];
    return c;
}

const ChallengeSeries& challenge_series() {
    static const ChallengeSeries series;
    return series;
}

} // namespace plumbrix
