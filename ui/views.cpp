// The self-painting controls: board, pieces, collision ring and the circular picture.
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "controls.h"
#include "model/geometry.h"
#include "pictures.h"

namespace plumbrix::ui {

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    resize(1000, 1000);
    // The board paints every pixel of its control, so the window does not fill its ground there
    // first: at a large scale that fill alone would cost as much as the board's copy.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// The picture cut to the rows and columns that hold anything: the board fills only the upper left
// part of its control, and the rest need not be kept in memory.
QImage trimmed_right_and_bottom(const QImage& picture) {
    // 32-bit pixels with alpha in the top byte, premultiplied or not: alpha 0 is empty either way.
    Q_ASSERT(picture.depth() == 32 && picture.hasAlphaChannel());
    const auto opaque_at = [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x]) != 0;
    };
    int bottom = picture.height();
    for (bool empty = true; empty && bottom > 0;) {
        --bottom;
        for (int x = 0; x < picture.width() && empty; ++x)
            empty = !opaque_at(x, bottom);
    }
    int right = picture.width();
    for (bool empty = true; empty && right > 0;) {
        --right;
        for (int y = 0; y <= bottom && empty; ++y)
            empty = !opaque_at(right, y);
    }
    return picture.copy(0, 0, right + 1, bottom + 1);
}

} // namespace

void BoardView::paintEvent(QPaintEvent*) {
    // The board never changes, so one picture serves every paint at one size. It lies on the
    // window's plain ground, which is put into the picture: an opaque picture is copied, not
    // blended, and the board is the largest thing the window paints.
    const double ratio = devicePixelRatioF();
    const double scale = width() * ratio / 1000.0;
    const QColor ground = palette().color(QPalette::Window);
    if (picture_.isNull() || scale != picture_scale_ || ground != picture_ground_) {
        const QImage board = trimmed_right_and_bottom(render_board(scale));
        picture_ = QImage(board.size(), QImage::Format_RGB32);
        picture_.fill(ground);
        QPainter(&picture_).drawImage(0, 0, board);
        picture_.setDevicePixelRatio(ratio);
        picture_scale_ = scale;
        picture_ground_ = ground;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    // The rest of the control is plain ground. It is counted in device pixels, so that it meets
    // the picture's last row and column exactly at any pixel ratio (in logical pixels the
    // picture may end inside a pixel).
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    const QRect control(0, 0, static_cast<int>(std::ceil(width() * ratio)),
                        static_cast<int>(std::ceil(height() * ratio)));
    const QRegion rest = QRegion(control) - QRegion(picture_.rect());
    for (const QRect& part : rest)
        painter.fillRect(part, ground);
}

PieceView::PieceView(int piece, QWidget* parent) : QWidget(parent), piece_(piece) {
    resize(piece_size, piece_size);
}

double PieceView::device_scale() const {
    return width() * devicePixelRatioF() / piece_size;
}

void PieceView::rebuild() {
    stale_ = true;
    shown_picture();
    update();
}

void PieceView::invalidate() {
    stale_ = true;
    hit_stale_ = true;
    update();
}

bool PieceView::shows_shape_at(QPoint local) const {
    // Shown at scale 1, the shown picture is the one to test.
    if (device_scale() == 1.0) {
        const QImage& picture = shown_picture();
        return picture.rect().contains(local) && qAlpha(picture.pixel(local)) >= 128;
    }
    if (hit_stale_ || stale_) {
        hit_ = render_piece(piece_picture(piece_), look ? look() : PieceLook{});
        hit_stale_ = false;
    }
    return hit_.rect().contains(local) && qAlpha(hit_.pixel(local)) >= 128;
}

const QImage& PieceView::shown_picture() const {
    const double scale = device_scale();
    if (stale_ || scale != shown_scale_) {
        shown_ = render_piece(piece_picture(piece_, scale), look ? look() : PieceLook{}, scale);
        shown_.setDevicePixelRatio(devicePixelRatioF());
        shown_scale_ = scale;
        stale_ = false;
        hit_stale_ = true;
    }
    return shown_;
}

void PieceView::paintEvent(QPaintEvent*) {
    // Nothing is filled: what the picture leaves transparent shows the board beneath.
    QPainter(this).drawImage(0, 0, shown_picture());
}

void PieceView::moveEvent(QMoveEvent*) {
    stale_ = true;
    hit_stale_ = true;
}
void PieceView::resizeEvent(QResizeEvent*) {
    stale_ = true;
    hit_stale_ = true;
}

void PieceView::mousePressEvent(QMouseEvent* event) {
    if (on_press)
        on_press(event);
}

void PieceView::mouseMoveEvent(QMouseEvent* event) {
    if (on_move)
        on_move(event);
}

void PieceView::mouseReleaseEvent(QMouseEvent* event) {
    if (on_release)
        on_release(event);
}

ErrorCircleView::ErrorCircleView(QWidget* parent) : QWidget(parent) {
    resize(error_circle_size, error_circle_size);
}

void ErrorCircleView::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    const double scale = width() * ratio / error_circle_size;
    if (picture_.isNull() || scale != picture_scale_) {
        picture_ = render_error_ring(scale);
        picture_.setDevicePixelRatio(ratio);
        picture_scale_ = scale;
    }
    QPainter(this).drawImage(0, 0, picture_);
}

void ErrorCircleView::mousePressEvent(QMouseEvent*) {
    hide();
}

CircleImage::CircleImage(QWidget* parent) : QWidget(parent) {}

void CircleImage::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CircleImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    painter.drawImage(QRectF(rect()), picture_);
}

} // namespace plumbrix::ui
