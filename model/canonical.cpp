// The canonical form of a solution: one (angle, mirror) pair per distinct way a piece lies.
#include "canonical.h"

#include <initializer_list>
#include <utility>

namespace plumbrix {

namespace {

struct Turn {
    int from;
    int to;
};

// A mirrored piece at `from` shows the same spikes as the unmirrored piece at `to`.
void turn_into(int& angle, bool& flipped, std::initializer_list<Turn> turns) {
    for (const Turn& t : turns) {
        if (angle == t.from) {
            angle = t.to;
            flipped = false;
            return;
        }
    }
}

void unflip_if_mirrored(int& angle, bool& flipped, std::initializer_list<Turn> turns) {
    if (flipped)
        turn_into(angle, flipped, turns);
}

// A piece symmetric about its vertical axis at 0 and 180 degrees looks the same mirrored there.
void drop_mirror_at_0_and_180(int angle, bool& flipped) {
    if (angle == 0 || angle == 180)
        flipped = false;
}

} // namespace

NormalizeReport normalize_orientation(SolutionState& sol) {
    auto& a = sol.angle;
    auto& f = sol.flipped;
    for (int p = 1; p <= kPieceCount; ++p) {
        if (a[p] == 360)
            a[p] = 0;
        if (a[p] < 0)
            a[p] += 360;
    }

    // Piece 1 has a spike at every corner.
    a[1] = 0;
    f[1] = false;

    drop_mirror_at_0_and_180(a[2], f[2]);
    unflip_if_mirrored(a[2], f[2], {{60, 300}, {120, 240}, {240, 120}, {300, 60}});

    unflip_if_mirrored(a[3], f[3],
                       {{60, 0}, {0, 60}, {300, 120}, {240, 180}, {180, 240}, {120, 300}});

    // Piece 4 repeats itself after a half turn.
    if (a[4] == 0 || a[4] == 180) {
        f[4] = false;
        a[4] = 0;
    }
    if (a[4] > 180)
        a[4] -= 180;
    unflip_if_mirrored(a[4], f[4], {{120, 60}, {60, 120}});

    for (int p : {5, 6}) {
        drop_mirror_at_0_and_180(a[p], f[p]);
        unflip_if_mirrored(a[p], f[p], {{300, 60}, {240, 120}, {120, 240}, {60, 300}});
    }

    // Piece 7 repeats itself every third of a turn and is its own mirror image.
    if (a[7] == 0 || a[7] == 120 || a[7] == 240)
        a[7] = 0;
    if (a[7] == 60 || a[7] == 180 || a[7] == 300)
        a[7] = 60;
    f[7] = false;

    // Piece 8 has no symmetry at all: it keeps its angle and its mirror flag.

    unflip_if_mirrored(a[9], f[9],
                       {{240, 240}, {300, 180}, {0, 120}, {60, 60}, {120, 0}, {180, 300}});
    unflip_if_mirrored(a[10], f[10],
                       {{180, 0}, {120, 60}, {60, 120}, {0, 180}, {300, 240}, {240, 300}});

    // Piece 11 repeats itself after a half turn.
    if (a[11] > 180)
        a[11] -= 180;
    if (a[11] == 0 || a[11] == 180) {
        f[11] = false;
        a[11] = 0;
    }
    drop_mirror_at_0_and_180(a[12], f[12]);
    drop_mirror_at_0_and_180(a[13], f[13]);
    for (int p : {11, 12, 13})
        unflip_if_mirrored(a[p], f[p], {{60, 300}, {120, 240}, {240, 120}, {300, 60}});
    if (a[11] > 180)
        a[11] -= 180;

    NormalizeReport report;
    // Pieces 12 and 13 are interchangeable: piece 12 takes the lower-numbered slot.
    if (sol.slot[13] < sol.slot[12]) {
        std::swap(sol.slot[12], sol.slot[13]);
        std::swap(a[12], a[13]);
        std::swap(f[12], f[13]);
        report.exchanged_12_13 = true;
    }

    for (int p : {10, 11, 12, 13}) {
        if (f[p])
            report.messages.push_back("piece_is_flipped[" + std::to_string(p - 1) + "] = true");
    }
    return report;
}

SolutionState solution_of(const BoardState& state) {
    SolutionState sol;
    sol.slot = state.piece_slot_address;
    sol.angle = state.piece_angle;
    sol.flipped = state.piece_is_flipped;
    return sol;
}

NormalizeReport normalize_orientation(BoardState& state) {
    SolutionState sol = solution_of(state);
    NormalizeReport report = normalize_orientation(sol);
    state.piece_slot_address = sol.slot;
    state.piece_angle = sol.angle;
    state.piece_is_flipped = sol.flipped;
    if (report.exchanged_12_13) {
        const int s12 = sol.slot[12];
        const int s13 = sol.slot[13];
        if (is_slot(s12) && is_slot(s13))
            std::swap(state.slot_content[s12], state.slot_content[s13]);
        std::swap(state.piece_position[12], state.piece_position[13]);
    }
    return report;
}

} // namespace plumbrix
