// The game's scene (1440 x 860 game pixels) shown in a window of any size, at one scale.
#include "scene_scale.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace plumbrix::ui {

namespace {

int round_to_int(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

void SceneScale::fit(QSize area) {
    k_ = std::min(static_cast<double>(area.width()) / client_width,
                  static_cast<double>(area.height()) / client_height);
    // The scene's own size is rounded like every other rect, so the margins on both sides of it
    // differ by at most one pixel.
    const QSize shown(round_to_int(k_ * client_width), round_to_int(k_ * client_height));
    offset_ = QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2);
}

QPoint SceneScale::to_window(QPoint scene) const {
    return {round_to_int(k_ * scene.x()) + offset_.x(), round_to_int(k_ * scene.y()) + offset_.y()};
}

QRect SceneScale::to_window(const QRect& scene) const {
    return {to_window(scene.topLeft()),
            QSize(round_to_int(k_ * scene.width()), round_to_int(k_ * scene.height()))};
}

QPointF SceneScale::to_scene(QPointF window) const {
    return (window - QPointF(offset_)) / k_;
}

QRect SceneScale::scene_in_window() const {
    return to_window(QRect(0, 0, client_width, client_height));
}

QFont SceneScale::scaled(const QFont& font) const {
    // Text shrinks with the scene only down to a size that still reads well (a font set smaller
    // than that stays as it is set).
    QFont shown = font;
    if (font.pixelSize() > 0)
        shown.setPixelSize(std::max(std::min(font.pixelSize(), kSmallestTextPixels),
                                    round_to_int(font.pixelSize() * k_)));
    else if (font.pointSizeF() > 0)
        shown.setPointSizeF(
            std::max(std::min(font.pointSizeF(), kSmallestTextPoints), font.pointSizeF() * k_));
    return shown;
}

QFont font_fitting(const QFont& font, const QString& caption, int room) {
    QFont fitted = font;
    const bool pixels = font.pixelSize() > 0;
    for (int width = QFontMetrics(fitted).horizontalAdvance(caption); width > std::max(room, 1);
         width = QFontMetrics(fitted).horizontalAdvance(caption)) {
        // Text width grows about in step with the font size; the loop mends the rounding.
        const double shrink = static_cast<double>(std::max(room, 1)) / width;
        if (pixels) {
            if (fitted.pixelSize() <= kSmallestCaptionPixels)
                break;
            fitted.setPixelSize(std::max(
                kSmallestCaptionPixels,
                std::min(static_cast<int>(fitted.pixelSize() * shrink), fitted.pixelSize() - 1)));
        } else {
            if (fitted.pointSizeF() <= kSmallestCaptionPoints)
                break;
            fitted.setPointSizeF(
                std::max(kSmallestCaptionPoints,
                         std::min(fitted.pointSizeF() * shrink, fitted.pointSizeF() - 0.25)));
        }
    }
    return fitted;
}

SceneArea::SceneArea(QWidget* parent) : QWidget(parent) {
    scale_.fit(QSize(client_width, client_height));
}

void SceneArea::place(QWidget* child, const QRect& scene_rect) {
    const auto found = placed_.find(child);
    Placed& placed =
        found != placed_.end() ? *found : *placed_.insert(child, Placed{scene_rect, child->font()});
    placed.rect = scene_rect;
    show_placed(child, placed);
}

void SceneArea::show_placed(QWidget* child, const Placed& placed) {
    const QRect shown = scale_.to_window(placed.rect);
    QFont font = scale_.scaled(placed.font);
    if (const auto* button = qobject_cast<const QAbstractButton*>(child))
        font = font_fitting(font, button->text(), shown.width() - 2 * kCaptionMargin);
    // Set only when it differs: a new font asks for the layout again (see event).
    if (child->font() != font)
        child->setFont(font);
    child->setGeometry(shown);
}

void SceneArea::move(QWidget* child, QPoint scene_top_left) {
    const auto found = placed_.find(child);
    if (found != placed_.end())
        found->rect.moveTopLeft(scene_top_left);
    child->move(scale_.to_window(scene_top_left));
}

QRect SceneArea::scene_rect_of(const QWidget* child) {
    if (const auto* area = dynamic_cast<const SceneArea*>(child->parentWidget())) {
        const auto found = area->placed_.constFind(child);
        if (found != area->placed_.cend())
            return found->rect;
    }
    return child->geometry();
}

void SceneArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double old_k = scale_.k();
    const QPoint old_offset = scale_.offset();
    scale_.fit(event->size());
    if (scale_.k() == old_k && scale_.offset() == old_offset)
        return;
    // In the order of the children, as they stack.
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        const auto found = placed_.constFind(object);
        if (!child || found == placed_.cend())
            continue;
        show_placed(child, *found);
    }
    if (on_rescale)
        on_rescale();
}

// A shown button whose caption changed, or a button that came into view, asks its parent to lay
// it out again: its caption is fitted to it.
bool SceneArea::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        for (QObject* object : children()) {
            auto* button = qobject_cast<QAbstractButton*>(object);
            const auto found = placed_.constFind(object);
            if (button && found != placed_.cend())
                show_placed(button, *found);
        }
    return QWidget::event(event);
}

void SceneArea::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed())
        placed_.remove(event->child());
}

} // namespace plumbrix::ui
