// Numbered solutions for the saving stress tests: distinct, already in canonical form, reversible.
#pragma once

#include <QString>

#include "model/canonical.h"

namespace plumbrix::stress {

inline const QString kStressDate = QStringLiteral("2026-12-15   10:30");

// Pieces that look different at each of the six angles when not mirrored; the digits of k in
// base 6 give their angles, so every k below 6^7 is a different canonical solution.
inline constexpr int kTurningPieces[] = {2, 3, 5, 6, 8, 9, 10};
inline constexpr int kStateCount = 6 * 6 * 6 * 6 * 6 * 6 * 6;

// Solution number k: piece p in slot p, the turning pieces at the angles of k's digits, the others
// at 0, nothing mirrored. Precondition: 0 <= k < kStateCount. Not a solved board; only its text
// matters.
inline SolutionState stress_state(int k) {
    SolutionState s;
    for (int p = 1; p <= kPieceCount; ++p)
        s.slot[p] = p;
    for (int p : kTurningPieces) {
        s.angle[p] = 60 * (k % 6);
        k /= 6;
    }
    return s;
}

// The k of a state made by stress_state; -1 for any other state.
inline int stress_number(const SolutionState& s) {
    int k = 0;
    int weight = 1;
    for (int p : kTurningPieces) {
        if (s.angle[p] < 0 || s.angle[p] > 300 || s.angle[p] % 60 != 0)
            return -1;
        k += weight * (s.angle[p] / 60);
        weight *= 6;
    }
    return stress_state(k) == s ? k : -1;
}

} // namespace plumbrix::stress
