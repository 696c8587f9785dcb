// The game's scene (1440 x 860 game pixels) shown in a window of any size, at one scale.
#include "scene_scale.h"

#include <QResizeEvent>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace plumbrix::ui {

namespace {

const char* const kSceneRect = "plumbrix_scene_rect";
const char* const kSceneFont = "plumbrix_scene_font";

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
    if (!child->property(kSceneFont).isValid())
        child->setProperty(kSceneFont, child->font());
    child->setProperty(kSceneRect, scene_rect);
    if (scale_.k() != 1.0)
        child->setFont(scale_.scaled(child->property(kSceneFont).value<QFont>()));
    child->setGeometry(scale_.to_window(scene_rect));
}

void SceneArea::move(QWidget* child, QPoint scene_top_left) {
    QRect rect = scene_rect_of(child);
    rect.moveTopLeft(scene_top_left);
    child->setProperty(kSceneRect, rect);
    child->move(scale_.to_window(scene_top_left));
}

QRect SceneArea::scene_rect_of(const QWidget* child) {
    const QVariant rect = child->property(kSceneRect);
    return rect.isValid() ? rect.toRect() : child->geometry();
}

void SceneArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double old_k = scale_.k();
    const QPoint old_offset = scale_.offset();
    scale_.fit(event->size());
    if (scale_.k() == old_k && scale_.offset() == old_offset)
        return;
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !child->property(kSceneRect).isValid())
            continue;
        child->setFont(scale_.scaled(child->property(kSceneFont).value<QFont>()));
        child->setGeometry(scale_.to_window(child->property(kSceneRect).toRect()));
    }
    if (on_rescale)
        on_rescale();
}

} // namespace plumbrix::ui
