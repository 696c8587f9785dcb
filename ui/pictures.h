// The pictures and cursors carried in the executable, found by name.
#pragma once

#include <QCursor>
#include <QImage>

namespace plumbrix::ui {

// The picture of piece p (1..13) as a 200 x 200 ARGB32 premultiplied image: "PART01".."PART12",
// and "PART12" again for piece 13, since pieces 12 and 13 are identical. Precondition: 1..13.
QImage piece_picture(int p);

QImage slideshow_picture(); // "SLIDESHOW_IMAGE", 300 x 300
QCursor grab_cursor();      // open hand "HAND_GRABBER", hot spot at the centre
QCursor grabbing_cursor();  // closed hand "HAND_GRABBER_FIST", hot spot at the centre
QImage application_icon();  // the window and desktop icon

} // namespace plumbrix::ui
