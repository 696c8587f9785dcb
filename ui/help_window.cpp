// The "How to play" window: the goal, a drawn board with its corner points and a collision,
// the mouse and keyboard controls, and what the game's other commands do.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "board_guides.h"
#include "model/geometry.h"
#include "painting.h"
#include "pictures.h"

namespace plumbrix::ui {

QImage render_help_picture(int width) {
    // The part of the board picture that holds the frame: the right-hand arcs (centres at x 732)
    // and the bottom ones (y 490) reach 64 px plus half their 9 px pen beyond their centres.
    QImage board(810, 560, QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(250, 248, 240));
    QPainter painter(&board);
    painter.drawImage(0, 0, render_board());
    painter.drawImage(0, 0, render_corner_guides());
    // Piece 1 in slot 1 and piece 12 turned to 300 degrees in slot 2: the spike of piece 1 at
    // corner 2 of slot 1 and the spike of piece 12 at corner 6 of slot 2 meet on one point.
    struct Laid {
        int piece, slot, angle;
    };
    for (const Laid laid : {Laid{1, 1, 0}, Laid{12, 2, 300}}) {
        PieceLook look;
        look.angle = laid.angle;
        const Point at = slot_position(laid.slot);
        painter.drawImage(at.x, at.y, render_piece(laid.piece, look));
    }
    const Point slot = slot_position(1);
    const Point ring = collision_ring_offset(2);
    painter.drawImage(slot.x + ring.x, slot.y + ring.y, render_error_ring());
    painter.end();
    return board.scaledToWidth(width, Qt::SmoothTransformation);
}

QString help_html() {
    return QStringLiteral(
        "<h2>The goal</h2>"
        "<p>Lay all 13 pieces on the 13 slots of the board so that no corner point carries more "
        "than one spike. The pieces carry 40 spikes and the board has 40 corner points, so on a "
        "solved board every point carries exactly one spike.</p>"
        "<p><img src=\"help-board.png\" alt=\"The board with its 40 corner points as dots; two "
        "pieces lie in the first two slots, and a red ring marks the point where two of their "
        "spikes meet.\"></p>"
        "<p>The dots are the 40 corner points. Where two spikes meet on one point, a red ring "
        "marks it: turn, mirror or move one of the two pieces.</p>"
        "<h2>Mouse</h2>"
        "<ul><li>Drag a piece by its middle onto a slot: it glides into place. A piece already "
        "in that slot goes back to the tray.</li>"
        "<li>Drag a piece by its rim to turn it; it settles at the nearest step of 60 "
        "degrees.</li>"
        "<li><b>Flip</b> mirrors the selected piece (the one with the white dot).</li>"
        "<li>Press the red ring to hide it. <b>New game</b> puts every piece back in the "
        "tray.</li></ul>"
        "<h2>Keyboard</h2>"
        "<p>Every piece can be laid without the mouse. A dashed magenta hexagon, the keyboard "
        "cursor, marks the place the keys act on; a piece you pick up hangs over it in two "
        "magenta rings.</p>"
        "<table cellspacing=\"4\">"
        "<tr><td><b>Arrow keys</b></td><td>move the cursor between the slots and the tray "
        "places (the first press shows it)</td></tr>"
        "<tr><td><b>Enter</b></td><td>pick up the piece under the cursor; with a piece picked "
        "up, put it down there: on a slot it glides in (a piece already there goes back to the "
        "tray), on a tray place it goes back to the tray</td></tr>"
        "<tr><td><b>Esc</b></td><td>put a picked-up piece back where it came from</td></tr>"
        "<tr><td><b>R</b>, <b>]</b></td><td>turn the picked-up piece, or the one under the "
        "cursor, 60 degrees clockwise</td></tr>"
        "<tr><td><b>Shift+R</b>, <b>[</b></td><td>turn it 60 degrees the other way</td></tr>"
        "<tr><td><b>F</b></td><td>mirror it</td></tr>"
        "<tr><td><b>Tab</b></td><td>from the board to the buttons, the player selector and back; "
        "Space or Enter presses the button with the magenta frame</td></tr>"
        "<tr><td><b>F1</b></td><td>this window; Esc closes it</td></tr>"
        "<tr><td><b>C</b></td><td>show or hide the corner points and the slot outlines</td></tr>"
        "<tr><td><b>D</b></td><td>show or hide the diagnostic line</td></tr>"
        "<tr><td><b>Ctrl+Z</b>, <b>Ctrl+Y</b></td><td>undo, redo</td></tr>"
        "<tr><td><b>H</b></td><td>a hint</td></tr>"
        "<tr><td><b>G</b></td><td>the collection of saved solutions</td></tr>"
        "<tr><td colspan=\"2\">During the slideshow:</td></tr>"
        "<tr><td><b>Space</b></td><td>pause or resume</td></tr>"
        "<tr><td><b>Esc</b></td><td>pause (during the title: call the slideshow off)</td></tr>"
        "<tr><td><b>Left</b>, <b>Page Up</b></td><td>previous solution</td></tr>"
        "<tr><td><b>Right</b>, <b>Page Down</b></td><td>next solution</td></tr>"
        "</table>"
        "<h2>Solutions, players and the slideshow</h2>"
        "<ul><li>A solved board is congratulated and saved to the selected player's solutions, "
        "each in one standard position; a solution found before is named with its number and "
        "date instead.</li>"
        "<li>The selector at the top chooses the player, and adds or deletes players; each "
        "player has solutions of their own.</li>"
        "<li><b>Show saved solutions</b> shows the player's solutions one after another, once a "
        "second, with their number and date.</li>"
        "<li><b>Challenges</b> offers numbered puzzles in four levels: some pieces are given, "
        "locked in their slots (a small padlock shows it), and exactly one way to lay the rest "
        "solves the board. <b>Leave challenge</b> returns to your own game; each board waits "
        "for you as you left it.</li>"
        "<li>Undo takes back the last move, turn or mirror, and redo makes it again. A hint "
        "shows one piece's place in a solution that fits the pieces already laid.</li></ul>");
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("How to play"));
    setAccessibleName(QStringLiteral("How to play"));
    setWindowModality(Qt::WindowModal);
    resize(640, 780);

    text_ = new QTextBrowser(this);
    text_->setAccessibleName(QStringLiteral("How to play"));
    text_->document()->addResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("help-board.png")),
                                   render_help_picture(560));
    text_->setHtml(help_html());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    close_->setAccessibleName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    close_->setFocus();
}

} // namespace plumbrix::ui
