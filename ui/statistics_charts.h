// The statistics charts: a player's solutions found over time, challenges solved by level and best
// times, as three charts painted into any area, and that picture saved as PNG or SVG.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "session/player_statistics.h"
#include "ui/collection_view.h"

class QPainter;

namespace plumbrix::ui {

// A text paint_statistics wrote, and the box it took.
struct PaintedText {
    QRectF box;
    QString text;
};

// The smallest area the charts are drawn in with every text whole, for `font`.
QSizeF statistics_minimum_size(const QFont& font);

// Paints the title (naming `player` when not empty) and the three charts with their axes and
// legends into `area`, in logical units; every size comes from `font`'s metrics, so the picture
// keeps to any scale and device pixel ratio. The charts stand side by side where the area is wide
// and flow under one another where it is not. When `texts` is given, it receives every text
// painted (as shown, shortened or not) with its box. Precondition: area is at least
// statistics_minimum_size(font).
void paint_statistics(QPainter& painter, const QRectF& area, const PlayerStatistics& stats,
                      const QString& player, const QFont& font,
                      std::vector<PaintedText>* texts = nullptr);

using PictureFormat = CollectionView::PictureFormat;

// The picture paint_statistics gives for an area of `size`, written to `path` (PNG at
// `pixel_ratio` device pixels per unit, SVG in `size` units). On failure returns false and sets
// `error` to the reason. Precondition: size as for paint_statistics; pixel_ratio >= 1.
bool export_statistics(const PlayerStatistics& stats, const QString& player, const QFont& font,
                       QSize size, PictureFormat format, qreal pixel_ratio, const QString& path,
                       QString* error);

} // namespace plumbrix::ui
