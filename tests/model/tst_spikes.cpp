// Tests of the spike table, the orientation rule and the corner contacts between slots.
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "model/board_check.h"
#include "model/geometry.h"
#include "model/spikes.h"

using namespace plumbrix;

// Pins down the piece table, the rule that turns and mirrors it, and the list of contacts where
// corners of different slots meet. The contact tests work out corner positions from the slot
// centres and compare the list with that geometry, so the list is not checked against itself. The
// last tests run the checker: some write spikes straight into the board state for run_contacts(),
// another places pieces and goes through check_board(). Pieces, slots and corners count from 1
// throughout, while the contact list is indexed from 0.
Q_DECLARE_METATYPE(SpikeRow)

namespace {

// Fills the row from index 1, so the first value is corner 1 and element 0 stays 0. Comparisons of
// whole rows include that element. Callers pass six values, one for each corner.
SpikeRow row(std::initializer_list<int> values) {
    SpikeRow r{};
    int k = 1;
    for (int v : values)
        r[k++] = v;
    return r;
}

// Where corner k of slot s lies on the board. The ring marking a collision is centred 80 px from
// the slot centre towards the corner, so that is where the corner point is drawn.
QPointF corner_point(int s, int k) {
    // Corner 1 lies at -90 degrees, where y is smallest, and each further corner is 60 degrees on.
    // Corner 2, at -30 degrees, is offset from the centre by about (69.3, -40).
    const double angle = ((k - 1) * 60 - 90) * M_PI / 180.0;
    const Point c = slot_centre(s);
    return {c.x + 80 * std::cos(angle), c.y + 80 * std::sin(angle)};
}

// Corners of neighbouring slots coincide up to a few pixels (the grid spacing is rounded to whole
// pixels); corners of one slot are 80 px apart.
bool same_point(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 8.0;
}

} // namespace

class TestSpikes : public QObject {
    Q_OBJECT

  private slots:
    void pieceTable_data();
    void pieceTable();
    void pieceTableCarriesFortySpikes();
    void orientation_data();
    void orientation();
    void pieceOneIsTheSameEverywhere();
    void contactsJoinCoincidingCorners();
    void contactsCoverEveryPointOnce();
    void threeSlotPoint_data();
    void threeSlotPoint();
    void firstContactCollision();
    void emptyBoardPasses();
};

void TestSpikes::pieceTable_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<SpikeRow>("spikes");
    const SpikeRow rows[13] = {
        row({1, 1, 1, 1, 1, 1}), row({1, 1, 1, 0, 1, 1}), row({1, 1, 0, 0, 1, 1}),
        row({0, 1, 1, 0, 1, 1}), row({1, 0, 1, 1, 1, 0}), row({0, 0, 1, 1, 1, 0}),
        row({1, 0, 1, 0, 1, 0}), row({1, 0, 0, 1, 1, 0}), row({1, 0, 0, 0, 1, 0}),
        row({0, 0, 0, 0, 1, 1}), row({1, 0, 0, 1, 0, 0}), row({1, 0, 0, 0, 0, 0}),
        row({1, 0, 0, 0, 0, 0}),
    };
    for (int p = 1; p <= kPieceCount; ++p)
        QTest::addRow("piece %d", p) << p << rows[p - 1];
}

void TestSpikes::pieceTable() {
    QFETCH(int, piece);
    QFETCH(SpikeRow, spikes);
    QCOMPARE(piece_spikes(piece), spikes);
    // Angle 0 without a flip must give the table row itself; the expected rows of the orientation
    // test build on that.
    QCOMPARE(oriented_spikes(piece, 0, false), spikes);
}

void TestSpikes::pieceTableCarriesFortySpikes() {
    // Element 0 is a filler so that the index is the piece number. The counts add up to 40, the
    // number of distinct board points found in contactsCoverEveryPointOnce, so a full board
    // without collisions has exactly one spike at each point.
    const int expected[14] = {0, 6, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1};
    int total = 0;
    for (int p = 1; p <= kPieceCount; ++p) {
        int n = 0;
        for (int k = 1; k <= kSpikeCount; ++k)
            n += piece_spikes(p)[k];
        QCOMPARE(n, expected[p]);
        total += n;
    }
    QCOMPARE(total, 40);
    QCOMPARE(piece_spikes(12), piece_spikes(13));
}

void TestSpikes::orientation_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<SpikeRow>("expected");
    // Each 60 degrees moves a spike one corner up, wrapping after 6: piece 8 has spikes at 1, 4
    // and 5, and two steps take them to 3, 6 and 1.
    QTest::newRow("8 at 120") << 8 << 120 << false << row({1, 0, 1, 0, 0, 1});
    // The turn comes first, then the mirror, which keeps corners 1 and 4 and swaps 2 with 6 and 3
    // with 5. So 3, 6, 1 becomes 5, 2, 1; mirroring first would give 3, 6, 5.
    QTest::newRow("8 at 120 mirrored") << 8 << 120 << true << row({1, 1, 0, 0, 1, 0});
    QTest::newRow("12 at 60") << 12 << 60 << false << row({0, 1, 0, 0, 0, 0});
    QTest::newRow("12 at -60") << 12 << -60 << false << row({0, 0, 0, 0, 0, 1});
    QTest::newRow("12 at 360") << 12 << 360 << false << row({1, 0, 0, 0, 0, 0});
    // An angle between two steps drops to the step nearer zero.
    QTest::newRow("12 at 59") << 12 << 59 << false << row({1, 0, 0, 0, 0, 0});
    // The same holds below zero: -59 counts as no step. Rounding down instead would give -60 and
    // move the spike to corner 6.
    QTest::newRow("12 at -59") << 12 << -59 << false << row({1, 0, 0, 0, 0, 0});
    // -420 is seven steps back, one full round and one more, so corner 1 ends at corner 6 just as
    // at -60.
    QTest::newRow("12 at -420") << 12 << -420 << false << row({0, 0, 0, 0, 0, 1});
    QTest::newRow("12 at 720") << 12 << 720 << false << row({1, 0, 0, 0, 0, 0});
    QTest::newRow("9 mirrored at 0") << 9 << 0 << true << row({1, 0, 1, 0, 0, 0});
    QTest::newRow("9 at 60") << 9 << 60 << false << row({0, 1, 0, 0, 0, 1});
    // At 60 degrees the spikes sit at 2 and 6, which the mirror swaps, so the row equals the
    // unmirrored one. Mirroring before the turn would give 2 and 4.
    QTest::newRow("9 mirrored at 60") << 9 << 60 << true << row({0, 1, 0, 0, 0, 1});
    QTest::newRow("10 at 0") << 10 << 0 << false << row({0, 0, 0, 0, 1, 1});
    QTest::newRow("6 at -120 mirrored") << 6 << -120 << true << row({1, 0, 0, 0, 1, 1});
}

void TestSpikes::orientation() {
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, flipped);
    QFETCH(SpikeRow, expected);
    QCOMPARE(oriented_spikes(piece, angle, flipped), expected);
}

void TestSpikes::pieceOneIsTheSameEverywhere() {
    // Steps of 30 also cover angles between two corners, on both sides of zero.
    for (int angle = -360; angle <= 360; angle += 30) {
        QCOMPARE(oriented_spikes(1, angle, false), row({1, 1, 1, 1, 1, 1}));
        QCOMPARE(oriented_spikes(1, angle, true), row({1, 1, 1, 1, 1, 1}));
    }
}

void TestSpikes::contactsJoinCoincidingCorners() {
    // Shows only that the listed pairs are right; a missing or repeated pair is caught by
    // contactsCoverEveryPointOnce.
    for (const SpikeContact& c : spike_contacts()) {
        QVERIFY2(same_point(corner_point(c.slot_1, c.spike_1), corner_point(c.slot_2, c.spike_2)),
                 qPrintable(QString("%1/%2 - %3/%4")
                                .arg(c.slot_1)
                                .arg(c.spike_1)
                                .arg(c.slot_2)
                                .arg(c.spike_2)));
    }
}

// Groups the 78 corners by board point and checks that the list joins exactly the corners that
// meet: two-slot points once, three-slot points as A-B, A-C, B-C in consecutive entries.
void TestSpikes::contactsCoverEveryPointOnce() {
    std::vector<std::vector<std::pair<int, int>>> points;
    for (int s = 1; s <= kSlotCount; ++s) {
        for (int k = 1; k <= kSpikeCount; ++k) {
            auto it = std::find_if(points.begin(), points.end(), [&](const auto& members) {
                // Comparing with a group's first member is enough: corners that meet differ by a
                // few pixels, while separate points are far more than the 8 px limit apart.
                return same_point(corner_point(members[0].first, members[0].second),
                                  corner_point(s, k));
            });
            if (it == points.end())
                points.push_back({{s, k}});
            else
                it->push_back({s, k});
        }
    }
    std::map<int, int> by_size;
    for (const auto& members : points)
        ++by_size[int(members.size())];
    QCOMPARE(int(points.size()), 40);
    // 16 * 1 + 10 * 2 + 14 * 3 = 78, the six corners of each of the 13 slots.
    QCOMPARE(by_size[1], 16);
    QCOMPARE(by_size[2], 10);
    QCOMPARE(by_size[3], 14);

    const auto& contacts = spike_contacts();
    const auto point_of = [&](int s, int k) {
        for (size_t i = 0; i < points.size(); ++i)
            for (const auto& m : points[i])
                if (m == std::pair{s, k})
                    return int(i);
        return -1;
    };
    std::map<int, std::vector<int>> entries_of_point;
    // Grouping by the first corner is enough, since contactsJoinCoincidingCorners shows that the
    // second lies at the same point. The index rises, so each group keeps the order of the list.
    for (int i = 0; i < kContactCount; ++i)
        entries_of_point[point_of(contacts[i].slot_1, contacts[i].spike_1)].push_back(i);
    // The 10 two-slot and 14 three-slot points. A corner that meets no other has no entry.
    QCOMPARE(int(entries_of_point.size()), 24);
    for (const auto& [point, entries] : entries_of_point) {
        const auto& members = points[point];
        QCOMPARE(entries.size(), members.size() == 2 ? size_t(1) : size_t(3));
        if (members.size() == 2)
            continue;
        const SpikeContact& ab = contacts[entries[0]];
        const SpikeContact& ac = contacts[entries[1]];
        const SpikeContact& bc = contacts[entries[2]];
        QCOMPARE(entries[1], entries[0] + 1);
        QCOMPARE(entries[2], entries[0] + 2);
        QCOMPARE(ac.slot_1, ab.slot_1);
        QCOMPARE(ac.spike_1, ab.spike_1);
        // A set, because the third entry may name B and C in either order.
        const std::set<int> bc_slots = {bc.slot_1, bc.slot_2};
        QCOMPARE(bc_slots, (std::set<int>{ab.slot_2, ac.slot_2}));
        QVERIFY(ab.slot_2 != ac.slot_2);
    }
}

void TestSpikes::threeSlotPoint_data() {
    // Entries 5 to 7: slot 1 corner 4 (A), slot 5 corner 2 (B), slot 6 corner 6 (C).
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("entry"); // 1-based colliding entry, 0 = none
    QTest::addColumn<QString>("text");
    QTest::newRow("A and B") << 1 << 1 << 0 << 5
                             << "collision at slot 1 spike 4(000100) and slot 5 spike 2(010000)";
    QTest::newRow("A and C") << 1 << 0 << 1 << 6
                             << "collision at slot 1 spike 4(000100) and slot 6 spike 6(000001)";
    // Seen by the entry A-C, but slot 1 carries no spike there: the text names B and C.
    QTest::newRow("B and C seen by A-C")
        << 0 << 1 << 1 << 6 << "collision at slot 5 spike 2(010000) and slot 6 spike 6(000001)";
    // Several entries would collide here; the first in the list is the one reported.
    QTest::newRow("all three") << 1 << 1 << 1 << 5
                               << "collision at slot 1 spike 4(000100) and slot 5 spike 2(010000)";
    QTest::newRow("only C") << 0 << 0 << 1 << 0 << kNoCollisionsText;
    QTest::newRow("none") << 0 << 0 << 0 << 0 << kNoCollisionsText;
}

void TestSpikes::threeSlotPoint() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, entry);
    QFETCH(QString, text);
    BoardState state;
    // The spikes are written directly and no piece is placed, so the result depends on the contact
    // list alone.
    state.slot_spikes[1][4] = a;
    state.slot_spikes[5][2] = b;
    state.slot_spikes[6][6] = c;
    const CheckResult r = run_contacts(state);
    QCOMPARE(QString::fromStdString(r.debug_text), text);
    if (entry == 0) {
        // No collision is not yet a solution: with pieces missing the outcome is Incomplete. The
        // contact is compared only after a collision.
        QCOMPARE(r.outcome, CheckOutcome::Incomplete);
        return;
    }
    QCOMPARE(r.outcome, CheckOutcome::Collision);
    QCOMPARE(r.contact, spike_contacts()[entry - 1]);
}

void TestSpikes::firstContactCollision() {
    BoardState state;
    // A placement is recorded twice, as the piece in the slot and as the slot of the piece, and
    // the two must agree.
    state.slot_content[1] = 1;
    state.piece_slot_address[1] = 1;
    state.slot_content[2] = 12;
    state.piece_slot_address[12] = 2;
    // 300 degrees is five steps, which takes the single spike of piece 12 from corner 1 to corner
    // 6, where slot 2 meets corner 2 of slot 1.
    state.piece_angle[12] = 300;
    // Piece 12 already stands in slot 2, yet this call finds no collision: its spikes count only
    // once the check is called for that piece and slot. The order of the two calls therefore
    // matters.
    QCOMPARE(check_board(state, 1, 1).outcome, CheckOutcome::Incomplete);
    const CheckResult r = check_board(state, 12, 2);
    QCOMPARE(r.outcome, CheckOutcome::Collision);
    QCOMPARE(r.contact, (SpikeContact{1, 2, 2, 6}));
    // The sum at the contact's first corner counts the spikes of both slots; 2 means that two
    // spikes meet there.
    QCOMPARE(state.slot_spike_sum[1][2], 2);
    QCOMPARE(r.debug_text, std::string("collision at slot 1 spike 2(111111) and slot 2 spike "
                                       "6(000001)"));
    const Point ring = slot_position(1);
    const Point offset = collision_ring_offset(r.contact.spike_1);
    QCOMPARE((Point{ring.x + offset.x, ring.y + offset.y}), (Point{240, 73}));
}

void TestSpikes::emptyBoardPasses() {
    BoardState state;
    const CheckResult r = run_contacts(state);
    // Zero spikes everywhere cannot collide, but an empty board must not pass for a solved one.
    QCOMPARE(r.outcome, CheckOutcome::Incomplete);
    QCOMPARE(r.debug_text, std::string(kNoCollisionsText));
}

QTEST_APPLESS_MAIN(TestSpikes)
#include "tst_spikes.moc"
