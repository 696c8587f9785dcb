// The game's scene (1440 x 860 game pixels) shown in a window of any size, at one scale.
#include "scene_scale.h"

#include <QChildEvent>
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

SceneArea::SceneArea(QWidget* parent) : QWidget(parent) {
    scale_.fit(QSize(client_width, client_height));
}

void SceneArea::place(QWidget* child, const QRect& scene_rect) {
    const auto found = placed_.find(child);
    Placed& placed =
        found != placed_.end() ? *found : *placed_.insert(child, Placed{scene_rect, child->font()});
    placed.rect = scene_rect;
    if (scale_.k() != 1.0)
        child->setFont(scale_.scaled(placed.font));
    child->setGeometry(scale_.to_window(scene_rect));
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
        child->setFont(scale_.scaled(found->font));
        child->setGeometry(scale_.to_window(found->rect));
    }
    if (on_rescale)
        on_rescale();
}

void SceneArea::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed())
        placed_.remove(event->child());
}

} // namespace plumbrix::ui
