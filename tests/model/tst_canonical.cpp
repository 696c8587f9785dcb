// Tests of the canonical orientation: spikes kept, one (angle, mirror) pair per way a piece lies.
#include <QTest>

#include <map>

#include "model/canonical.h"
#include "model/record_loader.h"
#include "model/spikes.h"

using namespace plumbrix;

namespace {

struct Orientation {
    int angle;
    bool flipped;
};

// Runs the normalization of a whole solution with only piece p changed from its defaults. Pieces
// 12 and 13 both stay off the board here, so they are not exchanged and the result read back for p
// is its own. The report is copied out only when the caller asks for it.
Orientation normalized(int p, int angle, bool flipped, NormalizeReport* report = nullptr) {
    SolutionState sol;
    sol.angle[p] = angle;
    sol.flipped[p] = flipped;
    const NormalizeReport r = normalize_orientation(sol);
    if (report)
        *report = r;
    return {sol.angle[p], sol.flipped[p]};
}

} // namespace

// The tables pin exact results, which the sweeps over all pieces could not do alone: a
// normalization that changed nothing would also keep the spikes and be stable.
class TestCanonical : public QObject {
    Q_OBJECT

  private slots:
    void examples_data();
    void examples();
    void restingAngles_data();
    void restingAngles();
    void keepsSpikesAndIsStable();
    void onePairPerWayOfLying();
    void identicalPiecesTakeSlotOrder();
    void identicalPiecesOnTheBoard();
    void strayMirrorIsReported();
};

void TestCanonical::examples_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("angleAfter");
    QTest::addColumn<bool>("flippedAfter");
    QTest::newRow("1 mirrored at 240") << 1 << 240 << true << 0 << false;
    // Piece 7 looks the same after each turn of 120, so 300 comes down to 300 - 240 = 60. Piece 4
    // in the next row repeats after 180, which gives 120.
    QTest::newRow("7 at 300") << 7 << 300 << false << 60 << false;
    QTest::newRow("4 at 300") << 4 << 300 << false << 120 << false;
    QTest::newRow("11 mirrored at 240") << 11 << 240 << true << 120 << false;
    QTest::newRow("8 mirrored at 120 stays") << 8 << 120 << true << 120 << true;
    // Angles outside 0 to 359 are brought into that range first: -60 becomes 300, and 360 in the
    // next row becomes 0.
    QTest::newRow("5 at -60") << 5 << -60 << false << 300 << false;
    QTest::newRow("8 at 360") << 8 << 360 << true << 0 << true;
    // -300 is the same turn as 60, and piece 3 mirrored at angle a rests at 60 - a, hence 0.
    QTest::newRow("3 mirrored at -300") << 3 << -300 << true << 0 << false;
}

void TestCanonical::examples() {
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(int, angleAfter);
    QFETCH(bool, flippedAfter);
    NormalizeReport report;
    const Orientation o = normalized(piece, angle, flipped, &report);
    QCOMPARE(o.angle, angleAfter);
    QCOMPARE(o.flipped, flippedAfter);
    QVERIFY(report.messages.empty());
}

// Entry i of each list is the result for the angle i * 60. Where the mirror can be dropped, the
// plain angle is a fixed offset minus the mirrored angle, reduced by the piece's own turning
// symmetry.
void TestCanonical::restingAngles_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QList<int>>("plain");    // results for 0, 60, ... 300 not mirrored
    QTest::addColumn<QList<int>>("mirrored"); // results for 0, 60, ... 300 mirrored
    const QList<int> same = {0, 60, 120, 180, 240, 300};
    // Offset 0: a piece mirrored at 60 lies as it does plain at 360 - 60 = 300.
    const QList<int> reverse = {0, 300, 240, 180, 120, 60};
    QTest::newRow("1") << 1 << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("2") << 2 << same << reverse;
    // Offset 60 for piece 3, so mirrored at 120 gives 60 - 120 = -60, that is 300. Pieces 9 and 10
    // below follow the same rule with offsets 120 and 180.
    QTest::newRow("3") << 3 << same << QList<int>{60, 0, 300, 240, 180, 120};
    QTest::newRow("4") << 4 << QList<int>{0, 60, 120, 0, 60, 120}
                       << QList<int>{0, 120, 60, 0, 120, 60};
    QTest::newRow("5") << 5 << same << reverse;
    QTest::newRow("6") << 6 << same << reverse;
    QTest::newRow("7") << 7 << QList<int>{0, 60, 0, 60, 0, 60} << QList<int>{0, 60, 0, 60, 0, 60};
    // No plain angle shows the spikes of mirrored piece 8, so it keeps both its angle and its
    // mirror, and the two lists are equal.
    QTest::newRow("8") << 8 << same << same;
    QTest::newRow("9") << 9 << same << QList<int>{120, 60, 0, 300, 240, 180};
    QTest::newRow("10") << 10 << same << QList<int>{180, 120, 60, 0, 300, 240};
    QTest::newRow("11") << 11 << QList<int>{0, 60, 120, 0, 60, 120}
                        << QList<int>{0, 120, 60, 0, 120, 60};
    QTest::newRow("12") << 12 << same << reverse;
    QTest::newRow("13") << 13 << same << reverse;
}

void TestCanonical::restingAngles() {
    QFETCH(int, piece);
    QFETCH(QList<int>, plain);
    QFETCH(QList<int>, mirrored);
    for (int i = 0; i < 6; ++i) {
        const Orientation a = normalized(piece, i * 60, false);
        QCOMPARE(a.angle, plain[i]);
        QCOMPARE(a.flipped, false);
        const Orientation b = normalized(piece, i * 60, true);
        QCOMPARE(b.angle, mirrored[i]);
        // Piece 8 alone may come out mirrored; for the others the flag must be gone at each of the
        // six angles.
        QCOMPARE(b.flipped, piece == 8);
    }
}

void TestCanonical::keepsSpikesAndIsStable() {
    for (int p = 1; p <= kPieceCount; ++p) {
        // The range runs past both ends of 0 to 300 on purpose: negative angles and the full turn
        // must normalize too, and oriented_spikes is given the same raw angles for the comparison.
        for (int angle = -300; angle <= 360; angle += 60) {
            for (bool flipped : {false, true}) {
                const QString where =
                    QString("piece %1 at %2%3").arg(p).arg(angle).arg(flipped ? " mirrored" : "");
                NormalizeReport report;
                const Orientation once = normalized(p, angle, flipped, &report);
                QVERIFY2(oriented_spikes(p, once.angle, once.flipped) ==
                             oriented_spikes(p, angle, flipped),
                         qPrintable(where));
                QVERIFY2(report.messages.empty(), qPrintable(where));
                // Feeding the result back in must change nothing, otherwise a saved canonical
                // solution could differ after being normalized again.
                const Orientation twice = normalized(p, once.angle, once.flipped);
                QVERIFY2(twice.angle == once.angle && twice.flipped == once.flipped,
                         qPrintable(where));
            }
        }
    }
}

// Two orientations of a piece get the same canonical pair exactly when they show the same spikes.
void TestCanonical::onePairPerWayOfLying() {
    // The two maps check one direction each: equal spikes must give equal pairs, and equal pairs
    // must come from equal spikes. For piece 1 the twelve orientations leave a single entry in
    // both maps; for piece 8 they leave twelve.
    for (int p = 1; p <= kPieceCount; ++p) {
        std::map<SpikeRow, std::pair<int, bool>> pair_of_row;
        std::map<std::pair<int, bool>, SpikeRow> row_of_pair;
        for (int angle = 0; angle < 360; angle += 60) {
            for (bool flipped : {false, true}) {
                const Orientation o = normalized(p, angle, flipped);
                const SpikeRow row = oriented_spikes(p, angle, flipped);
                const std::pair<int, bool> pair{o.angle, o.flipped};
                // emplace keeps an entry that is already there and returns it, so from the second
                // meeting on the comparison is with the pair stored first.
                const auto [it, fresh] = pair_of_row.emplace(row, pair);
                QVERIFY2(it->second == pair, qPrintable(QString("piece %1").arg(p)));
                const auto [jt, fresh_pair] = row_of_pair.emplace(pair, row);
                QVERIFY2(jt->second == row, qPrintable(QString("piece %1").arg(p)));
            }
        }
    }
}

// One call does two things here: mirrored at 0, piece 13 loses its mirror and stays at 0, and
// since slot 4 comes before slot 9 the pieces trade places. Angle and mirror travel with the slot,
// so slot 4 still shows the same spikes, now under the name 12.
void TestCanonical::identicalPiecesTakeSlotOrder() {
    SolutionState sol;
    sol.slot[12] = 9;
    sol.angle[12] = 60;
    sol.slot[13] = 4;
    sol.angle[13] = 0;
    sol.flipped[13] = true;
    const NormalizeReport report = normalize_orientation(sol);
    QVERIFY(report.exchanged_12_13);
    QCOMPARE(sol.slot[12], 4);
    QCOMPARE(sol.angle[12], 0);
    QCOMPARE(sol.flipped[12], false);
    QCOMPARE(sol.slot[13], 9);
    QCOMPARE(sol.angle[13], 60);

    SolutionState tray; // both off the board: nothing to exchange
    tray.angle[12] = 120;
    QVERIFY(!normalize_orientation(tray).exchanged_12_13);
    QCOMPARE(tray.angle[12], 120);
}

// On a board the exchange has to reach both sides of the record, the pieces' addresses and the
// slots' contents, as well as angles and drawn positions; if one were left out, a slot and its
// piece would contradict each other.
void TestCanonical::identicalPiecesOnTheBoard() {
    SolutionState sol;
    sol.slot[12] = 9;
    sol.angle[12] = 60;
    sol.slot[13] = 4;
    BoardState state;
    place_solution(state, sol);
    // Saved before the call because the exchange swaps the positions: piece 12 must end up where
    // 13 was drawn.
    const Point p12 = state.piece_position[12];
    const Point p13 = state.piece_position[13];
    normalize_orientation(state);
    QCOMPARE(state.piece_slot_address[12], 4);
    QCOMPARE(state.piece_slot_address[13], 9);
    QCOMPARE(state.piece_angle[12], 0);
    QCOMPARE(state.piece_angle[13], 60);
    QCOMPARE(state.slot_content[4], 12);
    QCOMPARE(state.slot_content[9], 13);
    QCOMPARE(state.piece_position[12], p13);
    QCOMPARE(state.piece_position[13], p12);
}

// 30 is not a multiple of 60, so the mirror of piece 10 cannot be turned into a plain angle. The
// piece is left as it was and the report says so, with an index counted from 0: piece 10 appears
// as [9].
void TestCanonical::strayMirrorIsReported() {
    NormalizeReport report;
    const Orientation o = normalized(10, 30, true, &report);
    QCOMPARE(o.angle, 30);
    QCOMPARE(o.flipped, true);
    QCOMPARE(report.messages, std::vector<std::string>{"piece_is_flipped[9] = true"});
}

QTEST_APPLESS_MAIN(TestCanonical)
#include "tst_canonical.moc"
