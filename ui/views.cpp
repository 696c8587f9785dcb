// The self-painting controls: board, pieces, collision ring and the circular picture.
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "controls.h"
#include "model/geometry.h"

namespace plumbrix::ui {

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    resize(1000, 1000);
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
    // The board never changes, so one picture serves every paint.
    if (picture_.isNull())
        picture_ = trimmed_right_and_bottom(render_board());
    QPainter(this).drawImage(0, 0, picture_);
}

PieceView::PieceView(int piece, QImage picture, QWidget* parent)
    : QWidget(parent), piece_(piece), source_(std::move(picture)) {
    resize(piece_size, piece_size);
}

void PieceView::rebuild() {
    shown_ = render_piece(source_, look ? look() : PieceLook{});
    stale_ = false;
    update();
}

void PieceView::invalidate() {
    stale_ = true;
    update();
}

bool PieceView::shows_shape_at(QPoint local) const {
    const QImage& picture = shown_picture();
    return picture.rect().contains(local) && qAlpha(picture.pixel(local)) >= 128;
}

const QImage& PieceView::shown_picture() const {
    if (stale_) {
        shown_ = render_piece(source_, look ? look() : PieceLook{});
        stale_ = false;
    }
    return shown_;
}

void PieceView::paintEvent(QPaintEvent*) {
    // Nothing is filled: what the picture leaves transparent shows the board beneath.
    QPainter(this).drawImage(0, 0, shown_picture());
}

void PieceView::moveEvent(QMoveEvent*) {
    stale_ = true;
}
void PieceView::resizeEvent(QResizeEvent*) {
    stale_ = true;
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
    if (picture_.isNull())
        picture_ = render_error_ring();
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
