// Shared helpers of the fuzz targets: fatal property checks, fuzzed solutions, canonical-form laws.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

#include "model/canonical.h"
#include "model/spikes.h"
#include "storage/solution_record.h"

namespace plumbrix::fuzz {

// A broken property is a finding: say which, then abort so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property violated at %s:%d: %s\n", __FILE__, __LINE__, what);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

inline QString text_of(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A file named `name` in a folder of this process's own, removed at exit.
inline QString scratch_path(const QString& name) {
    static QTemporaryDir dir;
    return dir.filePath(name);
}

inline bool put_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A state a board at rest can hold before it is normalized: slots 0..13 (0 = tray), angles whole
// multiples of 60 within one turn either way, any mirror flags.
inline SolutionState consume_resting_state(FuzzedDataProvider& in) {
    SolutionState s;
    for (int p = 1; p <= kPieceCount; ++p) {
        s.slot[p] = in.ConsumeIntegralInRange(0, kSlotCount);
        s.angle[p] = 60 * in.ConsumeIntegralInRange(-6, 6);
        s.flipped[p] = in.ConsumeBool();
    }
    return s;
}

// Every angle within one turn either way: the range in which one normalization is final.
inline bool angles_within_one_turn(const SolutionState& s) {
    for (int p = 1; p <= kPieceCount; ++p) {
        if (s.angle[p] < -360 || s.angle[p] > 360)
            return false;
    }
    return true;
}

inline bool angles_are_whole_turn_steps(const SolutionState& s) {
    for (int p = 1; p <= kPieceCount; ++p) {
        if (s.angle[p] % 60 != 0)
            return false;
    }
    return true;
}

// The spikes shown by the piece at `p`; pieces 12 and 13 are identical, so the pair is compared
// as (slot, spikes) pairs in either order: an exchange must carry the spikes with the slots.
inline bool same_spikes_per_slot(const SolutionState& a, const SolutionState& b) {
    const auto spikes = [](const SolutionState& s, int p) {
        return oriented_spikes(p, s.angle[p], s.flipped[p]);
    };
    for (int p = 1; p <= 11; ++p) {
        if (a.slot[p] != b.slot[p] || spikes(a, p) != spikes(b, p))
            return false;
    }
    const bool kept = a.slot[12] == b.slot[12] && a.slot[13] == b.slot[13] &&
                      spikes(a, 12) == spikes(b, 12) && spikes(a, 13) == spikes(b, 13);
    const bool exchanged = a.slot[12] == b.slot[13] && a.slot[13] == b.slot[12] &&
                           spikes(a, 12) == spikes(b, 13) && spikes(a, 13) == spikes(b, 12);
    return kept || exchanged;
}

// The laws of the canonical form for a state with angles in whole 60-degree steps within one
// turn: spikes stay where they were, the result is final, angles lie in 0..300, only piece 8 may
// stay mirrored, piece 12 takes the lower slot, and no consistency message is due.
inline void check_canonical_laws(const SolutionState& before) {
    SolutionState once = before;
    const NormalizeReport report = normalize_orientation(once);
    FUZZ_CHECK(same_spikes_per_slot(before, once), "normalizing moved a spike");
    SolutionState twice = once;
    const NormalizeReport again = normalize_orientation(twice);
    FUZZ_CHECK(twice == once, "normalizing twice changed the solution");
    FUZZ_CHECK(!again.exchanged_12_13, "a second normalization exchanged 12 and 13");
    FUZZ_CHECK(report.messages.empty(), "consistency message for a resting angle");
    for (int p = 1; p <= kPieceCount; ++p) {
        FUZZ_CHECK(once.angle[p] >= 0 && once.angle[p] <= 300 && once.angle[p] % 60 == 0,
                   "canonical angle outside 0..300");
        FUZZ_CHECK(p == 8 || !once.flipped[p], "a piece other than 8 stays mirrored");
    }
    FUZZ_CHECK(once.slot[12] <= once.slot[13], "piece 12 not in the lower slot");
}

} // namespace plumbrix::fuzz
