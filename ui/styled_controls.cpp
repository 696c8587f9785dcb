// The look of the window's buttons, labels and player selector: gradients, rounding, text shadow;
// and the diagnostic line.
#include "styled_controls.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "keyboard_cursor.h"
#include "rounded_ground.h"
#include "shadowed_text.h"

namespace plumbrix::ui {

namespace {

const QColor kCaption(192, 220, 192);
const QColor kSelectorText(230, 230, 255);

// The selector's three backgrounds, the same as the buttons paint (below). The radial ones are
// centred on the middle of the bottom edge and reach the top edge.
const char* const kNormalGround =
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(64,64,64), stop:1 rgb(133,106,86))";
const char* const kHoverGround = "qradialgradient(cx:0.5, cy:1, radius:1, fx:0.5, fy:1, "
                                 "stop:0 rgb(149,122,102), stop:1 rgb(64,64,64))";
const char* const kPressedGround = "qradialgradient(cx:0.5, cy:1, radius:1, fx:0.5, fy:1, "
                                   "stop:0 rgb(0,64,128), stop:1 rgb(0,0,64))";
const QColor kDisabledCaption(235, 235, 235);

// The grounds as brushes, spread over the control's box as the style sheet gradients above are.
QBrush linear_ground(const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}
QBrush radial_ground(const QColor& centre, const QColor& rim) {
    QRadialGradient g(0.5, 1, 1, 0.5, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, centre);
    g.setColorAt(1, rim);
    return g;
}

// The rounded outline a style sheet's "border: none; border-radius: 12px" clips the ground to,
// traced the way the style sheet traces it (straight edges, then a quarter arc at each corner,
// clockwise from the top left), so the smoothed corners match the styled buttons pixel for pixel.
QPainterPath rounded_outline(const QRect& r, double radius) {
    const QRectF box(r);
    QPainterPath path;
    path.moveTo(box.x() + radius, box.y());
    path.lineTo(box.right() - radius, box.y());
    path.arcTo(box.right() - 2 * radius, box.y(), 2 * radius, 2 * radius, 90, -90);
    path.lineTo(box.right(), box.bottom() - radius);
    path.arcTo(box.right() - 2 * radius, box.bottom() - 2 * radius, 2 * radius, 2 * radius, 0, -90);
    path.lineTo(box.x() + radius, box.bottom());
    path.arcTo(box.x(), box.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
    path.lineTo(box.x(), box.y() + radius);
    path.arcTo(box.x(), box.y(), 2 * radius, 2 * radius, 180, -90);
    path.closeSubpath();
    return path;
}

enum class Ground { Normal, Hover, Pressed, Disabled };

// Fills the control's rounded box with its ground, smoothed at the corners.
void paint_ground(QPainter& painter, const QRect& rect, Ground ground) {
    static const QBrush brushes[] = {
        linear_ground(QColor(64, 64, 64), QColor(133, 106, 86)),
        radial_ground(QColor(149, 122, 102), QColor(64, 64, 64)),
        radial_ground(QColor(0, 64, 128), QColor(0, 0, 64)),
        linear_ground(QColor(150, 150, 150), QColor(190, 180, 172)),
    };
    const QBrush& brush = brushes[static_cast<int>(ground)];
    const auto paint = [&rect, &brush](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(rounded_outline(rect, 12), Qt::IntersectClip);
        p.fillRect(rect, brush);
        p.restore();
    };
    // The radial grounds show while the mouse is over a control or presses it, one control at a
    // time: drawn whole. The straight ones vary only from top to bottom, so a corner kept for one
    // size serves every control of that size.
    if (ground == Ground::Hover || ground == Ground::Pressed) {
        paint(painter);
        return;
    }
    RoundedGround rounded;
    rounded.box = QRectF(rect);
    rounded.radius = 12;
    rounded.fill_rect = rect;
    rounded.brush = brush;
    rounded.kind = static_cast<quint64>(ground);
    rounded.paint = paint;
    paint_rounded_ground(painter, rounded);
}

// The selector's style sheet: its own look until the list first opens (see below), and the look
// of the open list.
QString selector_sheet() {
    return QStringLiteral("QComboBox { border: none; border-radius: 12px; padding-left: 12px; "
                          "background: %1; }"
                          "QComboBox:hover { background: %2; }"
                          "QComboBox:on { background: %3; }"
                          "QComboBox::drop-down { border: none; width: 40px; }"
                          "QComboBox::down-arrow { image: none; }"
                          "QComboBox QAbstractItemView { border: none; outline: none;"
                          " background: rgb(64,64,64); color: rgb(230,230,255);"
                          " selection-background-color: rgb(133,106,86); }")
        .arg(kNormalGround, kHoverGround, kPressedGround);
}

// Paints a combo box itself so that its text gets the shadow the buttons have: the styled frame
// and arrow first, then the current text.
class SelectorPainter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter also sees the box's last events while it is being destroyed, when it is no
        // longer a combo box: only a paint of a live box is drawn here.
        if (event->type() != QEvent::Paint)
            return false;
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box || box->isEditable())
            return false;
        const bool open = box->view() && box->view()->isVisible();
        const bool hover = box->underMouse() && !open;
        QStylePainter painter(box);
        QRect arrow;
        QRect text_rect;
        if (box->styleSheet().isEmpty()) {
            // The ground and places the style sheet gives: the arrow in the 40 px drop-down at
            // the right, the text 12 px in from the left.
            paint_ground(painter, box->rect(),
                         open    ? Ground::Pressed
                         : hover ? Ground::Hover
                                 : Ground::Normal);
            arrow = QRect(box->width() - 40, 0, 40, box->height());
            text_rect = QRect(12, 0, box->width() - 52, box->height());
        } else {
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.currentText.clear();
            opt.frame = box->hasFrame();
            opt.subControls = QStyle::SC_All;
            if (open)
                opt.state |= QStyle::State_On;
            painter.drawComplexControl(QStyle::CC_ComboBox, opt);
            arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                 QStyle::SC_ComboBoxArrow, box);
            text_rect = box->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                     QStyle::SC_ComboBoxEditField, box);
        }
        const QColor text_colour = hover ? QColor(Qt::white) : kSelectorText;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(text_colour);
        const QPointF c = QRectF(arrow).center();
        painter.drawPolygon(QPolygonF{c + QPointF(-6, -3), c + QPointF(6, -3), c + QPointF(0, 4)});

        draw_shadowed_text(painter, text_rect, Qt::AlignLeft | Qt::AlignVCenter, box->currentText(),
                           text_colour, QPoint(1, 1), 2);
        if (box->hasFocus())
            paint_focus_frame(painter, box->rect());
        return true;
    }
};

} // namespace

void paint_focus_frame(QPainter& painter, const QRect& rect) {
    // Inside the control's rounded edge (radius 12), in the keyboard cursor's colour, with a
    // dark line inside it that keeps it apart from the light caption and the brown gradient.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kKeyboardColour, 3));
    painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 11, 11);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
    painter.drawRoundedRect(QRectF(rect).adjusted(3.5, 3.5, -3.5, -3.5), 9, 9);
    painter.restore();
}

GradientButton::GradientButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Painted here rather than by a style sheet: a dozen style sheets cost more at start-up than
    // the rest of the window's controls together.
    setAttribute(Qt::WA_Hover);
}

void GradientButton::paintEvent(QPaintEvent*) {
    // A later state wins, as in a style sheet: disabled over pressed over hover.
    const Ground ground = !isEnabled()   ? Ground::Disabled
                          : isDown()     ? Ground::Pressed
                          : underMouse() ? Ground::Hover
                                         : Ground::Normal;
    QPainter painter(this);
    paint_ground(painter, rect(), ground);
    draw_shadowed_text(painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text(),
                       isEnabled() ? kCaption : kDisabledCaption, QPoint(1, 1), 2);
    if (hasFocus())
        paint_focus_frame(painter, rect());
}

RoundedLabel::RoundedLabel(int text_pixel_size, QWidget* parent) : QLabel(parent) {
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(text_pixel_size);
    setFont(f);
    setAlignment(Qt::AlignCenter);
}

void RoundedLabel::set_background(const QColor& colour) {
    background_ = colour;
    update();
}

QFont RoundedLabel::fitted_font() const {
    QFont fitted = font();
    if (wordWrap() || fitted.pixelSize() <= 0)
        return fitted;
    // The text keeps clear of the rounded corners (radius 10) on both sides.
    const int room = contentsRect().width() - 2 * 12;
    for (int width = QFontMetrics(fitted).horizontalAdvance(text());
         width > room && fitted.pixelSize() > 6;
         width = QFontMetrics(fitted).horizontalAdvance(text())) {
        // Text width grows about in step with the font size; the loop mends the rounding.
        const int scaled = fitted.pixelSize() * std::max(room, 1) / width;
        fitted.setPixelSize(std::max(6, std::min(scaled, fitted.pixelSize() - 1)));
    }
    return fitted;
}

void RoundedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedGround ground;
    ground.box = QRectF(rect());
    ground.radius = 10;
    ground.fill_rect = rect();
    ground.brush = background_;
    ground.kind = quint64{1} << 32 | background_.rgba(); // apart from the buttons' kinds
    ground.paint = [this](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(background_);
        p.drawRoundedRect(QRectF(rect()), 10, 10);
        p.restore();
    };
    paint_rounded_ground(painter, ground);
    int flags = static_cast<int>(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.setFont(fitted_font());
    draw_shadowed_text(painter, contentsRect(), flags, text(), kCaption, QPoint(5, 5), 5);
}

void style_player_selector(QComboBox* box) {
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setAttribute(Qt::WA_Hover); // repainted as the mouse comes and goes
    box->installEventFilter(new SelectorPainter(box));
}

void give_open_list_its_look(QComboBox* box) {
    if (box->styleSheet().isEmpty())
        box->setStyleSheet(selector_sheet());
}

DiagnosticLabel::DiagnosticLabel(QWidget* parent) : QLabel(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void DiagnosticLabel::paintEvent(QPaintEvent* event) {
    if (text().isEmpty())
        return; // no empty white box
    QPainter(this).fillRect(rect(), Qt::white);
    QLabel::paintEvent(event);
}

} // namespace plumbrix::ui
