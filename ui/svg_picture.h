// A paint device that keeps what is painted on it as an SVG document: shapes stay vectors,
// pictures are embedded as PNG.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

namespace plumbrix::ui {

class SvgPaintEngine;

// Paint on it with a QPainter, end the painter, then take document(). Written: paths and every
// shape QPainter turns into paths (text too, as outlines), with solid, linear and radial gradient
// fills, pens with their caps, joins and dashes, the transform and the opacity; pictures and
// pixmaps. Not written: clipping, composition modes, pattern and texture brushes (they fill with
// their colour). A 96 dpi device of `size` pixels, which are the document's user units.
// Precondition: size is not empty.
class SvgPicture : public QPaintDevice {
  public:
    SvgPicture(QSize size, QString title);
    ~SvgPicture() override;
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    QPaintEngine* paintEngine() const override;
    // The whole document (UTF-8) of what was painted so far.
    QByteArray document() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    QSize size_;
    QString title_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

} // namespace plumbrix::ui
