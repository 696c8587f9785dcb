// Challenges: partial boards with some pieces given and exactly one way to lay the rest.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "canonical.h"

namespace plumbrix {

// What a piece lying in a slot shows a player: its kind (pieces 12 and 13 are one kind) and the
// spikes it shows there, one bit per corner. Two pieces lie alike in a slot exactly when their
// codes are equal, whatever angles and mirror flags gave the spikes. Precondition: is_piece(p).
int piece_look(int p, int angle, bool flipped);

// Whether `solution` has, in every slot where `givens` has a piece (slot 1..13), a piece of the
// same kind showing the same spikes. Pieces of `givens` in no slot are not compared.
bool agrees_with_givens(const SolutionState& solution, const SolutionState& givens);

// Whether exactly one way exists to lay the pieces of `partial` that lie in no slot, ways that
// differ only by pieces 12 and 13 or by a symmetric piece's angle counting once. A board with
// two pieces in one slot or two spikes on one point has none.
bool has_unique_completion(const SolutionState& partial);

// Levels grade challenges by the reasoning they need: level 1 is solved by "only one fits here"
// alone, level 2 needs "only one place for this piece", level 3 point counting or looking one
// step ahead, level 4 a chain of steps (and the few the rules cannot finish).
inline constexpr int kChallengeLevelCount = 4;
// The series is made in four blocks, one challenge for each class of solutions that are
// symmetric images of one another in each; block 1 gives the most pieces, block 4 the fewest.
// A challenge's number names the same board for good (solved records and the day's challenge
// rest on it), so where a challenge lies in the series is known without making the series (which
// costs some 20 ms and its memory).
inline constexpr int kChallengeBlockCount = 4;
inline constexpr int kChallengesPerBlock = 1797;
inline constexpr int kChallengeCount = kChallengeBlockCount * kChallengesPerBlock;
// The block of challenge `number`. Precondition: number 1..kChallengeCount.
constexpr int challenge_block(int number) {
    return (number - 1) / kChallengesPerBlock + 1;
}
constexpr int first_challenge_of_block(int block) { // Precondition: block 1..kChallengeBlockCount
    return (block - 1) * kChallengesPerBlock + 1;
}
// The level of challenge `number`, read from a table graded once (tools/grade_challenges), so
// it costs nothing at start. Precondition: number 1..kChallengeCount.
int challenge_level(int number);
// The numbers of the challenges of `level`, rising. Precondition: level 1..kChallengeLevelCount.
const std::vector<int>& challenges_of_level(int level);

struct Challenge {
    int number = 0;          // 1.. in the whole series
    int level = 0;           // 1..kChallengeLevelCount
    int number_in_level = 0; // 1.. within its level, in the order of the numbers
    int given_count = 0;
    SolutionState givens;   // given pieces at slot, angle and flip; the others slot 0, angle 0
    SolutionState solution; // the one completion, in canonical form
    long effort = 0;        // search states the solver enters until it finds the completion
    bool is_given(int p) const { return givens.slot[p] != 0; }
};

// The fixed, numbered series of challenges, the same on every machine: made from the puzzle's
// solutions, one for each class of solutions that are symmetric images of one another, in each
// block. Blocks are numbered one after the other (all of block 1 first); within a block the
// challenges come in order of rising effort, ties in the order of their solutions' keys. Levels
// (challenge_level) mix the blocks.
class ChallengeSeries {
  public:
    // Enumerates the solutions and chooses the givens of every challenge (some 20 ms of CPU);
    // each block is put in order when a challenge of it is first asked for (a few ms for level 1,
    // some 30 ms for level 4, spread over the cores); after that a challenge costs nothing worth
    // caching. Safe to use from several threads.
    ChallengeSeries();
    ~ChallengeSeries();
    ChallengeSeries(const ChallengeSeries&) = delete;
    ChallengeSeries& operator=(const ChallengeSeries&) = delete;

    int size() const;                    // number of challenges in all levels
    int level_size(int level) const;     // Precondition: level 1..kChallengeLevelCount
    int first_of_level(int level) const; // number of the level's lowest challenge; same
    int level_of(int number) const;      // Precondition: number 1..size()
    // The numbers of the level's challenges, rising. Precondition: level 1..kChallengeLevelCount.
    const std::vector<int>& numbers_of_level(int level) const;
    int smallest_given_count() const; // fewest givens of any challenge

    // Precondition: number 1..size().
    Challenge challenge(int number) const;

  private:
    struct Data;
    std::unique_ptr<Data> data_;
    mutable std::array<std::once_flag, kChallengeBlockCount> ordered_;
};

// The series shared by the whole program, made on first use.
const ChallengeSeries& challenge_series();

} // namespace plumbrix
