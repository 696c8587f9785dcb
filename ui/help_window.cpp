// The "How to play" window: the goal, a drawn board with its corner points and a collision,
// the mouse and keyboard controls, and what the game's other commands do.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "board_guides.h"
#include "model/geometry.h"
#include "painting.h"
#include "pictures.h"

namespace plumbrix::ui {

QImage render_help_picture(int width, double ratio) {
    // The part of the board picture that holds the frame: the right-hand arcs (centres at x 732)
    // and the bottom ones (y 490) reach 64 px plus half their 9 px pen beyond their centres.
    constexpr int kWidth = 810;
    constexpr int kHeight = 560;
    const int device_width = static_cast<int>(std::lround(width * ratio));
    const double scale = static_cast<double>(device_width) / kWidth;
    QImage picture(device_width, static_cast<int>(std::lround(kHeight * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(250, 248, 240));
    QPainter painter(&picture);
    // Drawn from the shapes at the picture's own size, so every line is sharp at any ratio.
    painter.save();
    painter.scale(scale, scale);
    paint_board(painter);
    painter.restore();
    painter.drawImage(0, 0, render_corner_guides(scale));
    painter.scale(scale, scale);
    // Piece 1 in slot 1 and piece 12 turned to 300 degrees in slot 2: the spike of piece 1 at
    // corner 2 of slot 1 and the spike of piece 12 at corner 6 of slot 2 meet on one point.
    struct Laid {
        int piece, slot, angle;
    };
    for (const Laid laid : {Laid{1, 1, 0}, Laid{12, 2, 300}}) {
        PieceLook look;
        look.angle = laid.angle;
        const Point at = slot_position(laid.slot);
        painter.save();
        painter.translate(at.x, at.y);
        paint_piece(painter, laid.piece, look);
        painter.restore();
    }
    // The game's own ring would cover the two spike tips it is about: here a thinner ring wide
    // enough to show them inside it.
    const QPointF point = help_collision_point();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addEllipse(point, kHelpRingRadius + 2.5, kHelpRingRadius + 2.5);
    ring.addEllipse(point, kHelpRingRadius - 2.5, kHelpRingRadius - 2.5);
    painter.fillPath(ring, QColor(255, 0, 0));
    painter.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QPointF help_collision_point() {
    const Point slot = slot_position(1);
    const Point ring = collision_ring_offset(2);
    const double centre = error_circle_size / 2.0; // of the game's ring picture
    return {slot.x + ring.x + centre, slot.y + ring.y + centre};
}

QString help_html(const QList<ShortcutGroup>& keys) {
    QString table = QStringLiteral("<table cellspacing=\"4\">");
    for (const ShortcutGroup& group : keys) {
        table += QStringLiteral("<tr><td colspan=\"2\"><i>%1</i></td></tr>")
                     .arg(group.title.toHtmlEscaped());
        for (const ShortcutRow& row : group.rows)
            table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                         .arg(keys_text(row.keys).toHtmlEscaped(), row.text.toHtmlEscaped());
    }
    table += QStringLiteral("</table>");
    return QStringLiteral(
               "<h2>The goal</h2><p>Lay all 13 pieces on the 13 slots of the board so that no "
               "corner point carries more than one spike. The pieces carry 40 spikes and the board "
               "has 40 corner points, so on a solved board every point carries exactly one "
               "spike.</p><p><img src=\"%2\" width=\"%3\" alt=\"The board with its 40 corner "
               "points "
               "as dots; two pieces lie in the first two slots, and a red ring marks the point "
               "where two of their spikes meet.\"></p><p>The dots are the 40 corner points. Where "
               "two spikes meet on one point, a red ring marks it: turn, mirror or move one of the "
               "two pieces.</p><h2>Mouse</h2><ul><li>Drag a piece by its middle onto a slot: it "
               "glides into place. A piece already in that slot goes back to the "
               "tray.</li><li>Drag "
               "a piece by its rim to turn it; it settles at the nearest step of 60 "
               "degrees.</li><li><b>Flip</b> mirrors the selected piece (the one with the white "
               "dot).</li><li>Press the red ring to hide it. <b>New game</b> puts every piece back "
               "in the tray.</li></ul><h2>Keyboard</h2><p>Every piece can be laid without the "
               "mouse. A dashed magenta hexagon, the keyboard cursor, marks the place the keys act "
               "on; a piece you pick up hangs over it in two magenta rings.</p><p><b>Tab</b> goes "
               "from the board to the buttons, the player selector and back; Space or Enter "
               "presses "
               "the button with the magenta frame. <b>Esc</b> closes this "
               "window.</p>%1<h2>Solutions, players and the slideshow</h2><ul><li>A solved board "
               "is "
               "congratulated and saved to the selected player's solutions, each in one standard "
               "position; a solution found before is named with its number and date "
               "instead.</li><li>The selector at the top chooses the player, and adds or deletes "
               "players; each player has solutions of their own.</li><li><b>Show saved "
               "solutions</b> shows the player's solutions one after another, once a second, with "
               "their number and date.</li><li><b>Challenges</b> offers numbered puzzles in four "
               "levels: some pieces are given, locked in their slots (a small padlock shows it), "
               "and exactly one way to lay the rest solves the board. <b>Leave challenge</b> "
               "returns to your own game; each board waits for you as you left it.</li><li>Undo "
               "takes back the last move, turn or mirror, and redo makes it again. A hint shows "
               "one "
               "piece's place in a solution that fits the pieces already laid.</li></ul>")
        .arg(table, kHelpPictureName, QString::number(kHelpPictureWidth));
}

HelpWindow::HelpWindow(const QList<ShortcutGroup>& keys, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("How to play"));
    setAccessibleName(QStringLiteral("How to play"));
    setWindowModality(Qt::WindowModal);

    text_ = new QTextBrowser(this);
    text_->setAccessibleName(QStringLiteral("How to play"));
    draw_picture();
    text_->setHtml(help_html(keys));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    close_->setAccessibleName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    close_->setFocus();
}

QSize HelpWindow::sizeHint() const {
    return {640, 780};
}

void HelpWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Moved to a screen of another pixel ratio, the picture is drawn again for it.
    if (!screen_watched_ && windowHandle()) {
        screen_watched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { draw_picture(); });
    }
    draw_picture();
}

void HelpWindow::draw_picture() {
    const double ratio = devicePixelRatioF();
    if (ratio == picture_ratio_)
        return;
    picture_ratio_ = ratio;
    text_->document()->addResource(QTextDocument::ImageResource, QUrl(kHelpPictureName),
                                   render_help_picture(kHelpPictureWidth, ratio));
    // The document lays out again with the new picture.
    text_->document()->markContentsDirty(0, text_->document()->characterCount());
}

} // namespace plumbrix::ui
