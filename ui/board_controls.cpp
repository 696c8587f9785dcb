// The self-painting controls: board, pieces, collision ring and the circular picture.
#include "board_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "model/geometry.h"
#include "painting.h"
#include "pictures.h"
#include "piece_parts.h"

namespace plumbrix::ui {

BoardGround::BoardGround(QWidget* parent) : QWidget(parent) {
    resize(1000, 1000);
    // The board paints every pixel of its control, so the window does not fill its ground there
    // first: at a large scale that fill alone would cost as much as the board's copy.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardGround::paintEvent(QPaintEvent*) {
    // The board never changes, so one picture serves every paint at one size. It lies on the
    // window's plain ground, which is put into the picture: an opaque picture is copied, not
    // blended, and the board is the largest thing the window paints.
    const double ratio = devicePixelRatioF();
    const double scale = width() * ratio / 1000.0;
    const QColor ground = palette().color(QPalette::Window);
    if (picture_.isNull() || scale != picture_scale_ || ground != picture_ground_) {
        // The frame and the slots lie within the rectangle that pictures of a whole board show;
        // the rest of the control is plain ground and need not be kept. The lines are drawn
        // straight onto the ground, with no transparent picture in between.
        picture_ =
            QImage(static_cast<int>(std::ceil(kBoardPictureWidth * scale)),
                   static_cast<int>(std::ceil(kBoardPictureHeight * scale)), QImage::Format_RGB32);
        picture_.fill(ground);
        QPainter board(&picture_);
        board.scale(scale, scale);
        paint_board(board);
        board.end();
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

void PieceView::invalidate() {
    update();
}

bool PieceView::shows_shape_at(QPoint local) const {
    return QRect(0, 0, piece_size, piece_size).contains(local) &&
           piece_covers(piece_, current_look(), QPointF(local) + QPointF(0.5, 0.5));
}

QImage PieceView::shown_picture() const {
    const double ratio = devicePixelRatioF();
    QImage picture = render_piece(piece_, current_look(), width() * ratio / piece_size);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void PieceView::paintEvent(QPaintEvent*) {
    // Put together from the kept parts at every paint, in device pixels so that they are copied
    // 1:1: no picture per piece is kept, and what the piece leaves uncovered shows the board
    // beneath.
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    paint_piece_parts(painter, QPoint(0, 0), piece_, current_look(), width() * ratio / piece_size);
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
