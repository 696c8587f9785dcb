// Tests of the fixed board geometry: slots, tray places, frame arcs, collision ring and slot reach.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/corner_points.h"
#include "model/geometry.h"
#include "model/places.h"

using namespace plumbrix;

// Pins the pixel layout of the board and tray, and the lookups built on it: the slot nearest to a
// dropped piece, the points where slot corners meet, and the place an arrow key leads to. Most
// tests come in pairs, where Qt Test calls the function ending in _data first and then runs its
// partner once per row, with QFETCH reading the columns by name. Place is declared as a metatype
// so that it can be a column type. The coordinates are literal, so a change of layout has to be
// made in these tables as well.
Q_DECLARE_METATYPE(plumbrix::Place)

class TestGeometry : public QObject {
    Q_OBJECT

  private slots:
    void slotTable_data();
    void slotTable();
    void trayTable_data();
    void trayTable();
    void frameArcs_data();
    void frameArcs();
    void ringOffsets_data();
    void ringOffsets();
    void slotWithinReach_data();
    void slotWithinReach();
    void trayFitsTheWindow();
    void cornerPoints();
    void arrowSteps_data();
    void arrowSteps();
    void arrowsReachEveryPlace();
};

void TestGeometry::slotTable_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    // Rows of 4, 5 and 4 slots, 136 px apart across and 120 px down, with the middle row shifted
    // left by 68 px. Each centre is the position plus 100 in both directions.
    const int rows[13][5] = {
        {1, 88, 30, 188, 130},    {2, 224, 30, 324, 130},   {3, 360, 30, 460, 130},
        {4, 496, 30, 596, 130},   {5, 20, 150, 120, 250},   {6, 156, 150, 256, 250},
        {7, 292, 150, 392, 250},  {8, 428, 150, 528, 250},  {9, 564, 150, 664, 250},
        {10, 88, 270, 188, 370},  {11, 224, 270, 324, 370}, {12, 360, 270, 460, 370},
        {13, 496, 270, 596, 370},
    };
    for (const auto& r : rows)
        QTest::addRow("slot %d", r[0]) << r[0] << r[1] << r[2] << r[3] << r[4];
}

void TestGeometry::slotTable() {
    QFETCH(int, slot);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cx);
    QFETCH(int, cy);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(slot_position(slot), (Point{x, y}));
    QCOMPARE(slot_centre(slot), (Point{cx, cy}));
}

void TestGeometry::trayTable_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Places are 200 px apart, seven in the upper row and six in the lower one.
    const int rows[13][3] = {
        {1, 0, 460},    {2, 200, 460},  {3, 400, 460},   {4, 600, 460}, {5, 800, 460},
        {6, 1000, 460}, {7, 1200, 460}, {8, 0, 660},     {9, 200, 660}, {10, 400, 660},
        {11, 600, 660}, {12, 800, 660}, {13, 1000, 660},
    };
    for (const auto& r : rows)
        QTest::addRow("piece %d", r[0]) << r[0] << r[1] << r[2];
}

void TestGeometry::trayTable() {
    QFETCH(int, piece);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(tray_position(piece), (Point{left, top}));
}

void TestGeometry::frameArcs_data() {
    QTest::addColumn<int>("arc");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The arcs continue the slot pattern by one place all round the board. Arc 6 at x -16 is 136
    // px left of the centre of slot 5, and arc 1 is 68 px left of and 120 px above that of slot 1.
    const int rows[16][3] = {
        {1, 120, 10},   {2, 256, 10},   {3, 392, 10},   {4, 528, 10},
        {5, 664, 10},   {6, -16, 250},  {7, 800, 250},  {8, 52, 130},
        {9, 52, 370},   {10, 732, 130}, {11, 732, 370}, {12, 120, 490},
        {13, 256, 490}, {14, 392, 490}, {15, 528, 490}, {16, 664, 490},
    };
    for (const auto& r : rows)
        QTest::addRow("arc %d", r[0]) << r[0] << r[1] << r[2];
}

void TestGeometry::frameArcs() {
    QFETCH(int, arc);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(frame_arc_centre(arc), (Point{x, y}));
}

void TestGeometry::ringOffsets_data() {
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Corners run clockwise from the top. The offsets are for the top left of the circle: half its
    // 34 px added to corner 1 gives (100, 20), which is 80 px above the middle of a 200 px piece.
    const int rows[6][3] = {{1, 83, 3},   {2, 152, 43}, {3, 152, 123},
                            {4, 83, 163}, {5, 14, 123}, {6, 14, 43}};
    for (const auto& r : rows)
        QTest::addRow("corner %d", r[0]) << r[0] << r[1] << r[2];
}

void TestGeometry::ringOffsets() {
    QFETCH(int, corner);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(collision_ring_offset(corner), (Point{left, top}));
    // The offsets in the table depend on this size, since another diameter would move the circles'
    // centres.
    QCOMPARE(error_circle_size, 34);
}

void TestGeometry::slotWithinReach_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("slot");
    QTest::newRow("44 px from slot 2, 92 from slot 1") << 180 << 30 << 2;
    QTest::newRow("halfway between slots 1 and 2: the lower number") << 156 << 30 << 1;
    QTest::newRow("exactly 100 away is out of reach") << 188 << 30 << 2;
    QTest::newRow("64 px from slot 5, 75 from slot 1") << 60 << 100 << 5;
    // The closest slot here is 10 at (88, 270), about 121 px away. 0 means no slot.
    QTest::newRow("out of every reach") << 20 << 370 << 0;
    QTest::newRow("on slot 13 exactly") << 496 << 270 << 13;
    QTest::newRow("tray place of piece 1") << 0 << 460 << 0;
}

void TestGeometry::slotWithinReach() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, slot);
    QCOMPARE(nearest_slot_within_reach(left, top), slot);
}

void TestGeometry::trayFitsTheWindow() {
    // Place 8 starts the lower row and place 7 ends the longer upper one, so these two give the
    // tray's bottom and right edges.
    QCOMPARE(tray_position(8).y + piece_size, client_height);
    QCOMPARE(tray_position(7).x + piece_size, 1400);
    // A piece lying exactly on a slot is within reach of that slot only.
    for (int s = 1; s <= kSlotCount; ++s)
        QCOMPARE(nearest_slot_within_reach(slot_position(s).x, slot_position(s).y), s);
}

// 40 points: 14 where three slots meet, 10 on the rim shared by two, 16 of one slot only; the
// corners that make up one point are drawn within 3 px of it, and no two points are that close.
void TestGeometry::cornerPoints() {
    const auto& points = plumbrix::corner_points();
    QCOMPARE(int(points.size()), 40);
    // Indexed by the number of slots sharing a point, 1 to 3; entry 0 stays unused. The range
    // check in the loop must come before the count, as it keeps the index inside the array.
    int by_members[4] = {};
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        QVERIFY(point.corners.size() >= 1 && point.corners.size() <= 3);
        ++by_members[point.corners.size()];
        for (const auto& c : point.corners) {
            // The lookup from a corner to its point must agree with the list of corners held by
            // that point.
            QCOMPARE(plumbrix::corner_point_index(c.slot, c.corner), int(i));
            double x = 0, y = 0;
            plumbrix::slot_corner_place(c.slot, c.corner, &x, &y);
            QVERIFY(std::hypot(x - point.x, y - point.y) < 3.0);
        }
        // Comparing only with earlier points covers each pair once and never a point with itself.
        for (size_t j = 0; j < i; ++j)
            QVERIFY(std::hypot(points[j].x - point.x, points[j].y - point.y) > 60.0);
    }
    // The three counts account for every corner of the board: 14 * 3 + 10 * 2 + 16 = 78, which is
    // 13 slots with 6 corners each.
    QCOMPARE(by_members[3], 14);
    QCOMPARE(by_members[2], 10);
    QCOMPARE(by_members[1], 16);
    // The top corner of slot 6 is the point of slots 1, 2 and 6.
    const auto& top_of_6 = points[size_t(plumbrix::corner_point_index(6, 1))];
    QCOMPARE(int(top_of_6.corners.size()), 3);
    // The order of the corners is checked too: slot 1 comes before slot 2.
    QCOMPARE(top_of_6.corners[0].slot, 1);
    QCOMPARE(top_of_6.corners[1].slot, 2);
}

void TestGeometry::arrowSteps_data() {
    QTest::addColumn<Place>("from");
    // The heading is stored as an int and turned back into a Heading in arrowSteps.
    QTest::addColumn<int>("heading");
    QTest::addColumn<Place>("to");
    const auto slot = [](int s) { return Place{false, s}; };
    const auto tray = [](int p) { return Place{true, p}; };
    QTest::newRow("along the top row") << slot(1) << int(Heading::Right) << slot(2);
    // Slot 10 is straight below slot 1 but two rows away. Slots 5 and 6 are equally near in the
    // next row, and the lower number wins.
    QTest::newRow("down to the next row, not two rows") << slot(1) << int(Heading::Down) << slot(5);
    QTest::newRow("up between two: the lower slot") << slot(6) << int(Heading::Up) << slot(1);
    // The middle of tray place 1 is at x 100, just left of slot 5's centre at x 120, so it still
    // counts as lying to the left.
    QTest::newRow("left off the board's edge reaches the tray")
        << slot(5) << int(Heading::Left) << tray(1);
    QTest::newRow("down off the board") << slot(11) << int(Heading::Down) << tray(2);
    // The middle of tray place 3 is at x 500, nearer to slot 12 at 460 than to slot 13 at 596.
    QTest::newRow("up from the tray") << tray(3) << int(Heading::Up) << slot(12);
    QTest::newRow("right off the board") << slot(9) << int(Heading::Right) << tray(4);
    QTest::newRow("between the tray's rows") << tray(9) << int(Heading::Up) << tray(2);
    QTest::newRow("nothing ahead: stays") << tray(7) << int(Heading::Right) << tray(7);
    QTest::newRow("nothing below the tray") << tray(10) << int(Heading::Down) << tray(10);
}

void TestGeometry::arrowSteps() {
    QFETCH(Place, from);
    QFETCH(int, heading);
    QFETCH(Place, to);
    const Place got = place_in_heading(from, Heading(heading));
    QCOMPARE(got.in_tray, to.in_tray);
    QCOMPARE(got.number, to.number);
}

// From any place, arrow steps lead to each of the 26 places.
void TestGeometry::arrowsReachEveryPlace() {
    std::vector<Place> all;
    for (bool tray : {false, true})
        for (int n = 1; n <= 13; ++n)
            all.push_back({tray, n});
    for (const Place start : all) {
        std::vector<Place> seen{start};
        // The list grows while it is walked, so this is a breadth-first search. The loop uses an
        // index because push_back may move the elements and would leave iterators dangling.
        for (size_t i = 0; i < seen.size(); ++i)
            for (int h = 0; h < 4; ++h) {
                // The numbers 0 to 3 must stay the values of the four headings.
                const Place next = place_in_heading(seen[i], Heading(h));
                if (std::find(seen.begin(), seen.end(), next) == seen.end())
                    seen.push_back(next);
            }
        // No place enters the list twice, so its size is the number of places reached, the start
        // included.
        QCOMPARE(seen.size(), all.size());
    }
}

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
