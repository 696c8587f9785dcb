// The game's pictures and cursors: pieces and hands drawn from their shapes for the size shown,
// the slideshow picture and the icon carried in the executable.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace plumbrix::ui {

// The plain picture of piece p (1..13), unturned and unmirrored, on transparent ground (ARGB32
// premultiplied): 200 x 200 at scale 1, round(200 * scale) square otherwise, drawn anew at every
// call (pieces are painted from their shapes; see paint_piece). Preconditions: p 1..13, scale > 0.
QImage piece_picture(int p, double scale = 1.0);

QImage slideshow_picture(); // "SLIDESHOW_IMAGE", 300 x 300
// The open and the closed hand for a window showing the game at `k` on a screen of device pixel
// ratio `ratio`: 32 x 32 at 1 and 1, drawn for round(32 * k * ratio) device pixels otherwise; hot
// spot at the centre. Preconditions: k > 0, ratio > 0.
QCursor grab_cursor(double k = 1.0, double ratio = 1.0);
QCursor grabbing_cursor(double k = 1.0, double ratio = 1.0);
// The window icon, drawn at the sizes a task bar and a window switcher ask for (16 to 64 px).
QIcon application_icon();

} // namespace plumbrix::ui
