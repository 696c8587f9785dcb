// Where the game window opens: its size fitted to the screen, or the place it was left at.
#include "app/window_place.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace plumbrix {

// Measures the frame as the gap between the outer and client rects. Equal rects, even on a visible
// window, count as not measured yet and fall through to the platform's guess, whose margins run
// left, top, right, bottom.
QMargins window_frame(const QWidget& window) {
    if (window.isVisible() && window.frameGeometry() != window.geometry()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    return {8, 40, 8, 8};
}

QRect fitted_window_rect(const QRect& available, const QMargins& frame, int menu_height) {
    // The menu height is taken off before scaling and added back after it, because only the scene
    // scales with k.
    const QSize room = available.size().shrunkBy(frame) - QSize(0, menu_height);
    const double k = std::min({1.0, static_cast<double>(room.width()) / client_width,
                               static_cast<double>(room.height()) / client_height});
    // Rounded down, so that the window never overhangs the area by a pixel.
    const QSize client(static_cast<int>(std::floor(k * client_width)),
                       static_cast<int>(std::floor(k * client_height)) + menu_height);
    return placed_window_rect(client, frame, available, available);
}

QRect placed_window_rect(QSize wanted, const QMargins& frame, const QRect& available,
                         const QRect& over) {
    // Bounding the size first keeps each clamp below valid: its upper limit cannot fall under its
    // lower one.
    const QSize client = wanted.boundedTo(available.size().shrunkBy(frame));
    const QSize outer = client.grownBy(frame);
    // With 800 x 600 wanted, margins 8, 40, 8, 8 and both areas 1000 x 700 at the origin, the
    // frame is 816 x 648 at (92, 26) and the client starts at (100, 66).
    const int left = std::clamp(over.left() + (over.width() - outer.width()) / 2, available.left(),
                                available.left() + available.width() - outer.width());
    const int top = std::clamp(over.top() + (over.height() - outer.height()) / 2, available.top(),
                               available.top() + available.height() - outer.height());
    return {QPoint(left, top) + QPoint(frame.left(), frame.top()), client};
}

std::optional<QRect> usable_remembered_rect(const QRect& remembered,
                                            const QList<QRect>& available_areas,
                                            const QMargins& frame) {
    const QRect outer = remembered.marginsAdded(frame);
    const QRect* best = nullptr;
    qint64 best_area = 0;
    for (const QRect& area : available_areas) {
        const QRect shown = area.intersected(outer);
        const bool top_shown = area.top() <= outer.top() && outer.top() < area.bottom();
        const qint64 size = static_cast<qint64>(shown.width()) * shown.height();
        // The strict comparison keeps the earlier area on a tie. Areas that miss the window
        // intersect to an empty rect and fail the size limits.
        if (top_shown && shown.width() >= 100 && shown.height() >= 50 && size > best_area) {
            best = &area;
            best_area = size;
        }
    }
    if (!best)
        return std::nullopt;
    // The whole window goes onto that screen: smaller when it is larger than the free area.
    const QSize room = best->size().shrunkBy(frame);
    QRect rect(remembered.topLeft(), remembered.size().boundedTo(room));
    const QRect inner = best->marginsRemoved(frame);
    // QRect::right() is the last pixel inside, hence the + 1. If inner spans 8 to 991, a rect 800
    // wide remembered at 900 moves to 192 and ends at 991.
    rect.moveLeft(std::clamp(rect.left(), inner.left(), inner.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), inner.top(), inner.bottom() + 1 - rect.height()));
    return rect;
}

} // namespace plumbrix
