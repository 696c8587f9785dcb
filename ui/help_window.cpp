// The "How to play" window: the goal, a drawn board with its corner points and a collision,
// the mouse and keyboard controls, and what the game's other commands do.
#include "help_window.h"

#include <QCoreApplication>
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
#include "piece_painting.h"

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
    // Each heading, paragraph and list item is translated whole, with its own markup; the page is
    // put together from them so that no translation has to carry the page's structure.
    const auto t = [](const char* text) { return QCoreApplication::translate("HelpWindow", text); };
    const auto heading = [&](const char* text) {
        return QStringLiteral("<h2>%1</h2>").arg(t(text));
    };
    const auto paragraph = [&](const char* text) {
        return QStringLiteral("<p>%1</p>").arg(t(text));
    };
    const auto list = [&](std::initializer_list<const char*> items) {
        QString html = QStringLiteral("<ul>");
        for (const char* item : items)
            html += QStringLiteral("<li>%1</li>").arg(t(item));
        return html + QStringLiteral("</ul>");
    };
    const QString picture =
        QStringLiteral("<p><img src=\"%1\" width=\"%2\" alt=\"%3\"></p>")
            .arg(kHelpPictureName, QString::number(kHelpPictureWidth),
                 t(QT_TRANSLATE_NOOP("HelpWindow",
                                     "The board with its 40 corner points as dots; two pieces "
                                     "lie in the first two slots, and a red ring marks the point "
                                     "where two of their spikes meet."))
                     .toHtmlEscaped());
    return heading(QT_TRANSLATE_NOOP("HelpWindow", "The goal")) +
           paragraph(QT_TRANSLATE_NOOP(
               "HelpWindow",
               "Lay all 13 pieces on the 13 slots of the board so that no corner point carries "
               "more than one spike. The pieces carry 40 spikes and the board has 40 corner "
               "points, so on a solved board every point carries exactly one spike.")) +
           picture +
           paragraph(QT_TRANSLATE_NOOP(
               "HelpWindow",
               "The dots are the 40 corner points. Where two spikes meet on one point, a red ring "
               "marks it: turn, mirror or move one of the two pieces.")) +
           heading(QT_TRANSLATE_NOOP("HelpWindow", "Mouse")) +
           list({QT_TRANSLATE_NOOP("HelpWindow",
                                   "Drag a piece by its middle onto a slot: it glides into place. "
                                   "A piece already in that slot goes back to the tray."),
                 QT_TRANSLATE_NOOP("HelpWindow", "Drag a piece by its rim to turn it; it settles "
                                                 "at the nearest step of 60 degrees."),
                 //: "Flip" is the button of that name.
                 QT_TRANSLATE_NOOP("HelpWindow", "<b>Flip</b> mirrors the selected piece (the one "
                                                 "with the white dot)."),
                 //: "New game" is the button of that name.
                 QT_TRANSLATE_NOOP("HelpWindow", "Press the red ring to hide it. <b>New game</b> "
                                                 "puts every piece back in the tray.")}) +
           heading(QT_TRANSLATE_NOOP("HelpWindow", "Keyboard")) +
           paragraph(QT_TRANSLATE_NOOP(
               "HelpWindow",
               "Every piece can be laid without the mouse. A dashed magenta hexagon, the keyboard "
               "cursor, marks the place the keys act on; a piece you pick up hangs over it in two "
               "magenta rings.")) +
           paragraph(QT_TRANSLATE_NOOP(
               "HelpWindow",
               "<b>Tab</b> goes from the board to the buttons, the player selector and back; "
               "Space or Enter presses the button with the magenta frame. <b>Esc</b> closes this "
               "window.")) +
           table +
           heading(QT_TRANSLATE_NOOP("HelpWindow", "Solutions, players and the slideshow")) +
           list({QT_TRANSLATE_NOOP("HelpWindow",
                                   "A solved board is congratulated and saved to the selected "
                                   "player's solutions, each in one standard position; a solution "
                                   "found before is named with its number and date instead."),
                 QT_TRANSLATE_NOOP("HelpWindow",
                                   "The selector at the top chooses the player, and adds or "
                                   "deletes players; each player has solutions of their own."),
                 //: "Show saved solutions" is the button of that name.
                 QT_TRANSLATE_NOOP("HelpWindow",
                                   "<b>Show saved solutions</b> shows the player's solutions one "
                                   "after another, once a second, with their number and date."),
                 //: "Challenges" and "Leave challenge" are the buttons of those names.
                 QT_TRANSLATE_NOOP(
                     "HelpWindow",
                     "<b>Challenges</b> offers numbered puzzles in four levels: some pieces are "
                     "given, locked in their slots (a small padlock shows it), and exactly one way "
                     "to lay the rest solves the board. <b>Leave challenge</b> returns to your own "
                     "game; each board waits for you as you left it."),
                 QT_TRANSLATE_NOOP("HelpWindow",
                                   "Undo takes back the last move, turn or mirror, and redo makes "
                                   "it again. A hint shows one piece's place in a solution that "
                                   "fits the pieces already laid.")});
}

HelpWindow::HelpWindow(const QList<ShortcutGroup>& keys, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "How to play"));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::WindowModal);

    text_ = new QTextBrowser(this);
    text_->setAccessibleName(windowTitle());
    draw_picture();
    text_->setHtml(help_html(keys));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    close_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Close"));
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
