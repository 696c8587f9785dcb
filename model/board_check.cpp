// The referee: duplicate guard, spikes of the changed piece, corner contacts, solved detection.
#include "board_check.h"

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

std::string collision_text(const BoardState& state, const SpikeContact& c) {
    return "collision at slot " + std::to_string(c.slot_1) + " spike " + std::to_string(c.spike_1) +
           "(" + spikes_text(state.slot_spikes[c.slot_1]) + ")" + " and slot " +
           std::to_string(c.slot_2) + " spike " + std::to_string(c.spike_2) + "(" +
           spikes_text(state.slot_spikes[c.slot_2]) + ")";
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
