// A paint device that keeps what is painted on it as an SVG document.
#include "svg_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <climits>
#include <utility>

#include "ui/svg_writer.h"

namespace plumbrix::ui {

namespace {

// Pixels per inch of the device: the CSS pixel, so one user unit is one pixel in a browser.
constexpr int kDotsPerInch = 96;

// What QPainter may hand over as it is; for anything else it would paint pixels first. Perspective
// and conical gradients have no SVG form, nor do composition modes.
QPaintEngine::PaintEngineFeatures written_features() {
    // Features are cleared from the full set, so whatever is not listed below reaches the engine
    // directly, pattern and texture brushes included.
    QPaintEngine::PaintEngineFeatures features = QPaintEngine::AllFeatures;
    for (const auto left_out :
         {QPaintEngine::PerspectiveTransform, QPaintEngine::ConicalGradientFill,
          QPaintEngine::PorterDuff, QPaintEngine::BlendModes, QPaintEngine::RasterOpModes})
        features &= ~QPaintEngine::PaintEngineFeatures(left_out);
    return features;
}

} // namespace

// QPainter first reports its state through updateState, then calls a draw function. Each draw
// function turns the stored state and its shape into one finished element at the end of `body`, so
// a later state change cannot alter what is already written. SvgPicture::document() reads
// `definitions` and `body` directly.
class SvgPaintEngine : public QPaintEngine {
  public:
    SvgPaintEngine() : QPaintEngine(written_features()) {}

    // Nothing is reset here: the text and the gradient count carry on, so gradients of a later
    // painter get new ids.
    bool begin(QPaintDevice*) override { return true; } // a second painter adds to the drawing
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // The getters are read only for what is flagged as changed; everything else keeps the value
    // stored by an earlier call.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyBrushOrigin)
            brush_origin_ = state.brushOrigin();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyOpacity)
            opacity_ = state.opacity();
    }

    void drawPath(const QPainterPath& path) override { write_path(path, brush_); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // The path starts at points[0], so at least one point must exist.
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // The path is left open, but path_data still writes a Z if the last point equals the
            // first.
            write_path(path, Qt::NoBrush); // a line is only stroked
            return;
        }
        // This adds the line back to the first point, which makes path_data see a closed outline:
        // (0,0), (10,0), (10,10) becomes "M0 0 L10 0 L10 10 L0 0 Z".
        path.closeSubpath();
        // A convex polygon also gets the odd-even rule; for such a shape both rules fill the same
        // area.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        write_path(path, brush_);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        // Only the part shown is embedded. A source with fractions is widened to whole pixels
        // before the cut.
        const QImage part =
            source == QRectF(image.rect()) ? image : image.copy(source.toAlignedRect());
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // An empty part or a failed encoding adds nothing, so no image element without data gets
        // into `body`.
        if (part.isNull() || !part.save(&buffer, "PNG"))
            return;
        // With preserveAspectRatio "none" the picture is stretched to the target rectangle, as
        // QPainter does it. The xlink prefix relies on the namespace that document() declares.
        body +=
            QStringLiteral("  <image%1%2 x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\" "
                           "preserveAspectRatio=\"none\" "
                           "xlink:href=\"data:image/png;base64,%7\"/>\n")
                .arg(svg::transform_attribute(transform_), opacity_attribute(),
                     svg::number(target.x()), svg::number(target.y()), svg::number(target.width()),
                     svg::number(target.height()), QString::fromLatin1(png.toBase64()));
    }

    // Gradient elements only; document() puts the surrounding defs element around them.
    QString definitions;
    // Elements in the order painted, which is also the order in which SVG stacks them.
    QString body;

  private:
    QString opacity_attribute() const {
        return opacity_ < 1.0 ? QStringLiteral(" opacity=\"%1\"").arg(svg::number(opacity_))
                              : QString();
    }

    // `fill` is a copy, so the shift by the brush origin below does not build up in brush_ from
    // one shape to the next.
    void write_path(const QPainterPath& path, QBrush fill) {
        // QPainterPath also counts a path with nothing but its starting point as empty.
        if (path.isEmpty())
            return;
        // The brush origin shifts the pattern of a gradient, not the shape.
        if (!brush_origin_.isNull())
            fill.setTransform(fill.transform() *
                              QTransform::fromTranslate(brush_origin_.x(), brush_origin_.y()));
        // For a gradient fill this call also appends to `definitions` and raises gradients_.
        const QString paint =
            svg::paint_attributes(fill, path.fillRule(), pen_, definitions, gradients_);
        // The points stay untransformed and the transform goes on the element, so it scales the
        // pen width along with the shape.
        body += QStringLiteral("  <path%1%2%3 d=\"%4\"/>\n")
                    .arg(svg::transform_attribute(transform_), opacity_attribute(), paint,
                         svg::path_data(path, svg::Outlines::AsTheyAre));
    }

    QPen pen_;
    QBrush brush_;
    QPointF brush_origin_;
    QTransform transform_;
    double opacity_ = 1.0;
    // The number of gradient ids given out so far in the whole picture.
    int gradients_ = 0;
};

SvgPicture::SvgPicture(QSize size, QString title)
    : size_(size), title_(std::move(title)), engine_(std::make_unique<SvgPaintEngine>()) {}

// Defined here because unique_ptr needs the complete SvgPaintEngine to delete it, and the header
// only declares that class.
SvgPicture::~SvgPicture() = default;

// The picture keeps ownership, so it must outlive a painter that is active on it.
QPaintEngine* SvgPicture::paintEngine() const {
    return engine_.get();
}

// The text is put together anew on each call and the closing tag is never stored in `body`, so
// painting may go on afterwards and a later call returns the longer document.
QByteArray SvgPicture::document() const {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                  "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
                                  "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
                       .arg(size_.width())
                       .arg(size_.height());
    // The title is free text, so characters such as < and & are escaped to keep the XML well
    // formed.
    if (!title_.isEmpty())
        text += QStringLiteral("  <title>%1</title>\n").arg(title_.toHtmlEscaped());
    if (!engine_->definitions.isEmpty())
        text += QStringLiteral("  <defs>\n") + engine_->definitions + QStringLiteral("  </defs>\n");
    return (text + engine_->body + QStringLiteral("</svg>\n")).toUtf8();
}

int SvgPicture::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    // Millimetres follow from 25.4 mm to the inch: 960 pixels are 960 * 25.4 / 96 = 254 mm.
    case PdmWidthMM:
        return qRound(size_.width() * 25.4 / kDotsPerInch);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / kDotsPerInch);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    // Logical and physical resolution agree, so a 12 point font is 12 * 96 / 72 = 16 user units
    // high.
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    // The same ratio of 1 in Qt's fixed-point form, where the scale factor itself stands for 1. It
    // has to agree with the case above.
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace plumbrix::ui
