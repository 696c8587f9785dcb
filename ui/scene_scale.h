// The game's scene (1440 x 860 game pixels) shown in a window of any size, at one scale.
#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

namespace plumbrix::ui {

// The smallest text the scene shrinks to: captions stay legible at k = 0.75.
inline constexpr double kSmallestTextPoints = 8.0;
inline constexpr int kSmallestTextPixels = 11;

// How the scene lies in the window: one factor k on both axes, and the offset that centres it.
// The game's rules, tables and files stay in scene coordinates; only what is shown is scaled.
class SceneScale {
  public:
    double k() const { return k_; }
    QPoint offset() const { return offset_; }
    // The largest k at which the whole scene fits `area`, centred there. Precondition: `area`
    // is at least one pixel each way.
    void fit(QSize area);

    // Scene to window. A point goes to the nearest window pixel; a rect keeps a size of
    // round(k * size) wherever it lies, so a control that moves is never resized.
    QPoint to_window(QPoint scene) const;
    QRect to_window(const QRect& scene) const;
    // Window to scene, exactly (not rounded).
    QPointF to_scene(QPointF window) const;
    QRect scene_in_window() const; // the whole scene's rect in the window
    // `font` as shown at k = 1, scaled by k, but not below kSmallestTextPoints (or pixels).
    QFont scaled(const QFont& font) const;

  private:
    double k_ = 1.0;
    QPoint offset_;
};

// A button's caption keeps this many pixels clear of either end of the button.
inline constexpr int kCaptionMargin = 4;
// The smallest a caption shrinks to where even kSmallestTextPoints would not fit its button.
inline constexpr double kSmallestCaptionPoints = 5.0;
inline constexpr int kSmallestCaptionPixels = 7;

// `font` made smaller, where `caption` in it is wider than `room` pixels, until it fits (or
// reaches kSmallestCaptionPoints or pixels); else `font` as it is.
QFont font_fitting(const QFont& font, const QString& caption, int room);

// The window's client area. Each control of the scene is placed by its rect in scene
// coordinates; when the area changes size, k follows and every control is placed again and its
// font scaled. A button's caption that would not fit its button at the scaled font, kCaptionMargin
// clear of its ends, is shown smaller still; a caption that changes, or a button that shows, is
// fitted again.
class SceneArea : public QWidget {
  public:
    explicit SceneArea(QWidget* parent = nullptr);

    const SceneScale& scale() const { return scale_; }
    // Puts `child` (a child of this area) on `scene_rect` and keeps that rect. The first call
    // takes the child's font as its font at k = 1: set a control's font before placing it.
    void place(QWidget* child, const QRect& scene_rect);
    void move(QWidget* child, QPoint scene_top_left); // keeps the scene size. Precondition: placed
    // The rect `child` was last placed on, in scene coordinates; its window rect when not placed.
    static QRect scene_rect_of(const QWidget* child);
    QPointF to_scene(QPointF window) const { return scale_.to_scene(window); }

    std::function<void()> on_rescale; // runs after k changed and the controls were placed again

  protected:
    bool event(QEvent* event) override; // a button's new caption asks for the layout again
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override; // a child that leaves is forgotten

  private:
    struct Placed {
        QRect rect; // in scene coordinates
        QFont font; // as shown at k = 1
    };
    // By the child, as an object: a child being destroyed is no widget any more.
    // The child's font and place at the current k. Precondition: `placed` is the child's entry.
    void show_placed(QWidget* child, const Placed& placed);

    QHash<const QObject*, Placed> placed_;
    SceneScale scale_;
};

} // namespace plumbrix::ui
