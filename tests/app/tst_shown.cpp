// Tests that what the player sees is what the board check saw: presses during animations, presses
// on a piece's transparent corners, pictures after a reset or a solve, and random mouse play.
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

#include "game_fixture.h"
#include "model/record_loader.h"
#include "storage/solution_record.h"
#include "ui/pictures.h"
#include "ui/piece_parts.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

// The rows slot_spikes must hold: every occupied slot shows its piece's spikes as it lies there.
PerSlot<SpikeRow> rows_from_pieces(const BoardState& state) {
    PerSlot<SpikeRow> rows{};
    for (int s = 1; s <= kSlotCount; ++s) {
        const int p = state.slot_content[s];
        if (p != 0)
            rows[s] = oriented_spikes(p, state.piece_angle[p], state.piece_is_flipped[p]);
    }
    return rows;
}

// Whether some corner point carries two spikes, counted from the pieces themselves.
bool board_has_collision(const BoardState& state) {
    BoardState copy = state;
    copy.slot_spikes = rows_from_pieces(state);
    return run_contacts(copy).outcome == CheckOutcome::Collision;
}

// The picture piece p ought to show now.
QImage expected_picture(const PuzzleGameForm& form, int p) {
    ui::PieceLook look;
    const bool selected = form.session().state().selected_piece == p;
    look.angle =
        selected ? form.board().motion().shown_angle : form.session().state().piece_angle[p];
    look.flipped = form.session().state().piece_is_flipped[p];
    look.selected = selected;
    look.pivot_offset = p == 6 ? 0.6 : 0.5;
    return ui::render_piece(p, look);
}

} // namespace

class TestShown : public QObject {
    Q_OBJECT

  private slots:
    void pressDuringAGlideCannotHideACollision();
    void pressActsOnTheDrawnShape();
    void piecesShowTheirStateAfterAReset_data();
    void piecesShowTheirStateAfterAReset();
    void aFlipThatSolvesShowsTheMirror();
    void newGameClearsTheCongratulation();
    void randomMousePlayKeepsTheCheckTrue_data();
    void randomMousePlayKeepsTheCheckTrue();
};

// Twelve pieces of a solution lie in place; the thirteenth glides into its slot at a wrong angle,
// and a press on another piece interrupts the glide. The collision must still be found, and the
// board never congratulated or saved.
void TestShown::pressDuringAGlideCannotHideACollision() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const SolutionState solution = known_solution();
    const int late = 2; // its solution angle is 120; at 0 it collides
    for (int p = 1; p <= kPieceCount; ++p)
        if (p != late)
            lay_piece(form, p, solution.slot[p], solution.angle[p], solution.flipped[p]);
    drag_piece_to(form, late, slot_at(solution.slot[late]) + QPoint(40, 0));
    QVERIFY(form.board().gliding());
    QVERIFY(board_has_collision(form.session().state()));

    const int other = 1;
    press_piece(form, other, QPoint(100, 100));
    QVERIFY(diagnostic_text(form).startsWith("collision"));
    release_piece(form, other); // back into its own slot: the board is full
    run_glide(form);
    QVERIFY(diagnostic_text(form).startsWith("collision"));
    QVERIFY(!banner_shown(form));
    QVERIFY(fixture.messages.messages.isEmpty());
    QCOMPARE(QFile(fixture.data_folder() + "Player.txt").size(), 0);
}

// On the full board the piece in slot 13, once pressed, lies above its neighbours; a press on the
// piece in slot 8, 55 px below its centre, falls inside the box of the slot-13 piece where that
// one is transparent. The press belongs to the piece drawn there, and at 55 px it turns it.
void TestShown::pressActsOnTheDrawnShape() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    press_window(form, QPoint(10, 465)); // a transparent corner of piece 1 over empty ground
    QCOMPARE(form.session().state().selected_piece, 0);
    release_window(form, QPoint(10, 465));

    lay_solution(form, known_solution());
    const int upper = form.session().state().slot_content[13];
    const int lower = form.session().state().slot_content[8];
    press_window(form, centre_of(13));
    release_window(form, centre_of(13));
    run_glide(form);
    QCOMPARE(form.session().state().slot_content[13], upper);

    const QPoint point = centre_of(8) + QPoint(0, 55);
    QCOMPARE(form.centralWidget()->childAt(point), form.board().piece(upper));
    QVERIFY(!form.board().piece(upper)->shows_shape_at(point - form.board().piece(upper)->pos()));
    press_window(form, point);
    QCOMPARE(form.session().state().selected_piece, lower);
    QVERIFY(form.board().motion().rotate_grab);
    // Its moves and release follow the pressed piece too.
    move_window(form, centre_of(8) + QPoint(-40, 40));
    QCOMPARE(form.board().motion().shown_angle, 45);
    release_window(form, centre_of(8) + QPoint(-40, 40));
    QCOMPARE(form.session().state().piece_angle[lower], 60);
    QCOMPARE(form.session().state().piece_angle[upper], known_solution().angle[upper]);
}

void TestShown::piecesShowTheirStateAfterAReset_data() {
    QTest::addColumn<QString>("reset");
    QTest::newRow("new game") << "new game";
    QTest::newRow("slideshow start") << "slideshow";
}

// A piece mirrored and selected in its tray place is not moved by a reset, so no move event
// tells it to redraw; it must show its new state all the same.
void TestShown::piecesShowTheirStateAfterAReset() {
    QFETCH(QString, reset);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    press_piece(form, 4, QPoint(100, 100));
    release_piece(form, 4);
    form.panel().FlipButton->click();
    QCOMPARE(form.board().piece(4)->shown_picture(), expected_picture(form, 4)); // as painted

    if (reset == "new game") {
        form.panel().NewGameButton->click();
    } else {
        // The slideshow takes the board with its first record: one that leaves piece 4 out.
        SolutionState record = known_solution();
        record.slot[4] = 0;
        record.angle[4] = 0;
        record.flipped[4] = false;
        write_file(fixture.data_folder() + "Player.txt",
                   (solution_record(record, kKnownDate) + "\r\n").toUtf8());
        form.panel().ShowSavedSolutionsButton->click();
        form.slideshow().step(+1);
    }
    QCOMPARE(form.board().piece(4)->pos(), QPoint(600, 460));
    QVERIFY(!form.session().state().piece_is_flipped[4]);
    QCOMPARE(form.board().piece(4)->shown_picture(), expected_picture(form, 4));
}

// The last piece is laid unmirrored; the Flip that mirrors it solves the puzzle and clears the
// selection. The piece shows the mirror and no selection disc.
void TestShown::aFlipThatSolvesShowsTheMirror() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const SolutionState solution = known_solution();
    QVERIFY(solution.flipped[8]);
    for (int p = 1; p <= kPieceCount; ++p)
        if (p != 8)
            lay_piece(form, p, solution.slot[p], solution.angle[p], solution.flipped[p]);
    lay_piece(form, 8, solution.slot[8], solution.angle[8], false);
    QCOMPARE(form.session().state().selected_piece, 8);
    QCOMPARE(form.board().piece(8)->shown_picture(), expected_picture(form, 8)); // as painted

    form.panel().FlipButton->click();
    QCOMPARE(banner_text(form), kCongratulation);
    QCOMPARE(form.session().state().selected_piece, 0);
    QCOMPARE(form.board().piece(8)->shown_picture(), expected_picture(form, 8));
}

// After a solve the congratulation and the date lie over the tray's first row; New game takes
// them away, and a press on a first-row piece reaches the piece.
void TestShown::newGameClearsTheCongratulation() {
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    lay_solution(form, known_solution());
    QVERIFY(banner_shown(form));
    QVERIFY(date_shown(form));

    form.panel().NewGameButton->click();
    QVERIFY(!banner_shown(form));
    QVERIFY(!date_shown(form));
    press_window(form, QPoint(100, 560));
    QCOMPARE(form.session().state().selected_piece, 1);
    release_window(form, QPoint(100, 560));
}

void TestShown::randomMousePlayKeepsTheCheckTrue_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

// Random drags, rim turns, clicks, animation ticks and flips from a solved board. After every
// action slot_spikes agrees with the pieces (leaving out only the slot of a glide or turn still
// running, which its end checks), and a congratulated or saved board has no collision.
void TestShown::randomMousePlayKeepsTheCheckTrue() {
    QFETCH(quint32, seed);
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const SolutionState solution = known_solution();
    lay_solution(form, solution);
    QRandomGenerator random(seed);
    const auto jitter = [&random] {
        return QPoint(random.bounded(-30, 31), random.bounded(-30, 31));
    };
    const auto piece_centre = [&form](int p) {
        return form.board().piece(p)->pos() + QPoint(piece_half_size, piece_half_size);
    };
    QStringList log;

    for (int step = 0; step < 250; ++step) {
        const int p = random.bounded(1, kPieceCount + 1);
        const int kind = random.bounded(100);
        if (kind < 35) { // drag by the middle: mostly towards the piece's own slot
            const QPoint from = piece_centre(p);
            const QPoint to = kind < 20 ? centre_of(solution.slot[p]) + jitter()
                              : kind < 30
                                  ? centre_of(random.bounded(1, 14)) + jitter()
                                  : QPoint(random.bounded(-150, 1500), random.bounded(-150, 950));
            log << QStringLiteral("drag %1 (%2,%3)->(%4,%5)")
                       .arg(p)
                       .arg(from.x())
                       .arg(from.y())
                       .arg(to.x())
                       .arg(to.y());
            press_window(form, from);
            move_window(form, (from + to) / 2);
            move_window(form, to);
            release_window(form, to);
        } else if (kind < 60) { // turn by the rim
            const double start = random.bounded(360);
            const double turn = random.bounded(-170, 171);
            const auto rim = [&](double deg, int radius) {
                const double rad = deg * M_PI / 180.0;
                return piece_centre(p) +
                       QPoint(static_cast<int>(std::lround(radius * std::cos(rad))),
                              static_cast<int>(std::lround(radius * std::sin(rad))));
            };
            log << QStringLiteral("turn %1 at %2 by %3").arg(p).arg(start).arg(turn);
            press_window(form, rim(start, kRimPress));
            move_window(form, rim(start + turn / 2, 80));
            move_window(form, rim(start + turn, 80));
            release_window(form, rim(start + turn, 80));
        } else if (kind < 70) { // a click anywhere on the board or the tray, any button
            const QPoint at(random.bounded(0, 700), random.bounded(0, 860));
            const Qt::MouseButton button = kind < 67 ? Qt::LeftButton : Qt::RightButton;
            log << QStringLiteral("click (%1,%2)").arg(at.x()).arg(at.y());
            press_window(form, at, button);
            release_window(form, at, button);
        } else if (kind < 93) { // time passes
            const int ticks = random.bounded(1, 4);
            log << QStringLiteral("%1 ticks").arg(ticks);
            for (int i = 0; i < ticks; ++i)
                form.board().tick(); // the glide's frame, then the turn's
        } else if (kind < 99) {
            log << QStringLiteral("flip");
            form.panel().FlipButton->click();
        } else {
            log << QStringLiteral("new game");
            form.panel().NewGameButton->click();
        }

        const bool animating = form.board().gliding() || form.board().turning();
        const PerSlot<SpikeRow> rows = rows_from_pieces(form.session().state());
        for (int s = 1; s <= kSlotCount; ++s) {
            if (animating && s == form.session().state().selected_slot)
                continue;
            QVERIFY2(form.session().state().slot_spikes[s] == rows[s],
                     qPrintable(QStringLiteral("slot %1 after: ").arg(s) + log.join(" | ")));
        }
        if (!animating && banner_shown(form) && banner_text(form) == kCongratulation)
            QVERIFY2(!board_has_collision(form.session().state()), qPrintable(log.join(" | ")));
    }

    // Every record saved is a solution.
    for (const QString& line : file_lines(fixture.data_folder() + "Player.txt")) {
        BoardState replay;
        place_solution(replay, solution_from_fields(record_fields(line)));
        QCOMPARE(check_placed_solution(replay).outcome, CheckOutcome::Solved);
    }
}

QTEST_MAIN(TestShown)
#include "tst_shown.moc"
