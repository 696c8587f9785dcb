// The referee: duplicate guard, spikes of the changed piece, corner contacts, solved detection.
#include "board_check.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plumbrix {

namespace {

std::string spikes_text(const SpikeRow& row) {
    std::string text;
    for (int k = 1; k <= kSpikeCount; ++k)
        text += std::to_string(row[k]);
    return text;
}

// True when no two slots name the same piece and no two pieces the same slot: one pass with a
// bit per value, so a sound board skips the pairwise search below.
bool bookkeeping_is_unique(const BoardState& state) {
    unsigned pieces_seen = 0;
    unsigned slots_seen = 0;
    for (int i = 1; i <= kSlotCount; ++i) {
        const int piece = state.slot_content[i];
        const int slot = state.piece_slot_address[i];
        // Values outside 0..31 cannot share a bit; let the pairwise search judge them.
        if (piece < 0 || piece > 31 || slot < 0 || slot > 31)
            return false;
        const unsigned piece_bit = piece != 0 ? 1u << piece : 0u;
        const unsigned slot_bit = slot != 0 ? 1u << slot : 0u;
        if ((pieces_seen & piece_bit) != 0 || (slots_seen & slot_bit) != 0)
            return false;
        pieces_seen |= piece_bit;
        slots_seen |= slot_bit;
    }
    return true;
}

// The first pair (i, j), i before j in reading order, that shares a slot or a piece.
bool find_duplicate(const BoardState& state, std::string& text) {
    if (bookkeeping_is_unique(state))
        return false;
    for (int i = 1; i <= kSlotCount; ++i) {
        for (int j = 1; j <= kSlotCount; ++j) {
            if (j == i)
                continue;
            if (state.slot_content[i] == state.slot_content[j] && state.slot_content[i] != 0) {
                text = "Error: slot_content duplicates for slots: " + std::to_string(i) + ", " +
                       std::to_string(j) +
                       ", slot_content = " + std::to_string(state.slot_content[i]);
                return true;
            }
            if (state.piece_slot_address[i] == state.piece_slot_address[j] &&
                state.piece_slot_address[i] != 0) {
                text = "Error: piece_slot_address duplicates for pieces: " + std::to_string(i) +
                       ", " + std::to_string(j) +
                       ", piece_slot_address = " + std::to_string(state.piece_slot_address[i]);
                return true;
            }
        }
    }
    return false;
}

} // namespace

int add_contact_sum(BoardState& state, const SpikeContact& c) {
    int& sum = state.slot_spike_sum[c.slot_1][c.spike_1];
    sum += state.slot_spike_sum[c.slot_2][c.spike_2];
    return sum;
}

namespace {

struct Corner {
    int slot = 0;
    int spike = 0;
    friend bool operator==(const Corner&, const Corner&) = default;
};

// The two corners whose spikes meet at the point of a colliding contact. The contact's own two
// do, unless one of them is bare: at a point of three slots A, B and C the entry A-C also adds
// B's spike into A's sum, so with A empty it is B and C that meet.
std::pair<Corner, Corner> meeting_corners(const BoardState& state, const SpikeContact& c) {
    const Corner first{c.slot_1, c.spike_1};
    const Corner second{c.slot_2, c.spike_2};
    const auto bare = [&](const Corner& k) { return state.slot_spikes[k.slot][k.spike] == 0; };
    if (!bare(first) && !bare(second))
        return {first, second};
    std::vector<Corner> point = {first, second};
    for (const SpikeContact& o : spike_contacts()) {
        const Corner a{o.slot_1, o.spike_1};
        const Corner b{o.slot_2, o.spike_2};
        for (const auto& [here, there] : {std::pair{a, b}, std::pair{b, a}})
            if (here == first && std::find(point.begin(), point.end(), there) == point.end())
                point.push_back(there);
    }
    std::vector<Corner> spiked;
    for (const Corner& k : point)
        if (!bare(k))
            spiked.push_back(k);
    if (spiked.size() < 2)
        return {first, second};
    std::sort(spiked.begin(), spiked.end(),
              [](const Corner& x, const Corner& y) { return x.slot < y.slot; });
    return {spiked[0], spiked[1]};
}

} // namespace

std::string collision_text(const BoardState& state, const SpikeContact& c) {
    const auto [first, second] = meeting_corners(state, c);
    return "collision at slot " + std::to_string(first.slot) + " spike " +
           std::to_string(first.spike) + "(" + spikes_text(state.slot_spikes[first.slot]) + ")" +
           " and slot " + std::to_string(second.slot) + " spike " + std::to_string(second.spike) +
           "(" + spikes_text(state.slot_spikes[second.slot]) + ")";
}

CheckResult run_contacts(BoardState& state) {
    state.slot_spike_sum = state.slot_spikes;
    for (const SpikeContact& c : spike_contacts()) {
        if (add_contact_sum(state, c) > 1)
            return {CheckOutcome::Collision, collision_text(state, c), c};
    }
    return {CheckOutcome::Incomplete, kNoCollisionsText, {}};
}

CheckResult check_board(BoardState& state, int p, int s) {
    if (s == 0)
        return {};
    CheckResult result;
    if (find_duplicate(state, result.debug_text)) {
        result.outcome = CheckOutcome::Duplicate;
        return result;
    }
    if (is_slot(s))
        state.slot_spikes[s] = oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]);
    result = run_contacts(state);
    if (result.outcome == CheckOutcome::Collision)
        return result;
    int occupied = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        occupied += state.slot_content[slot] != 0 ? 1 : 0;
    if (occupied == kSlotCount)
        result.outcome = CheckOutcome::Solved;
    return result;
}

} // namespace plumbrix
