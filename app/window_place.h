// Where the game window opens: its size fitted to the screen, or the place it was left at.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace plumbrix {

// The frame around `window`'s client area; before the window system has told it (before the
// window first shows), the one expected: a title bar and thin borders, except where windows have
// no frame at all.
QMargins window_frame(const QWidget& window);

// The client rect of a window showing the scene at k = 1, or at the k at which the window with
// its frame `frame` fits `available` (a screen's free area), centred there. The client area holds
// the menu bar and the status line, `menu_height` pixels tall together, above and below the
// scene.
// Precondition: `available` is larger than `frame` each way, and taller than the menu bar in it.
QRect fitted_window_rect(const QRect& available, const QMargins& frame, int menu_height = 0);

// The client rect of a window that wants a client area of `wanted` with the frame `frame`: no
// larger than `available` (a screen's free area) holds each way, its frame centred over `over`,
// then moved as little as it takes to lie wholly inside `available`.
// Precondition: `available` is larger than `frame` each way.
QRect placed_window_rect(QSize wanted, const QMargins& frame, const QRect& available,
                         const QRect& over);

// A remembered client rect as it may be used on the screens now: moved and shrunk into the free
// area of the screen it mostly lies on; none when no screen shows a useful part of it (at least
// 100 x 50 pixels including its top edge, where the title bar is grabbed).
std::optional<QRect> usable_remembered_rect(const QRect& remembered,
                                            const QList<QRect>& available_areas,
                                            const QMargins& frame);

} // namespace plumbrix
