// Pictures of a whole board with the pieces a record lays, at any size, made with the game's own
// drawing of the board, the pieces and the collision ring.
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>

#include "model/canonical.h"
#include "model/spikes.h"
#include "painting.h"

namespace plumbrix::ui {

// The board at full size with every piece that lies in a slot (1..13) at its angle and mirror,
// and the red ring on the corner point of `collision` when it is given. Draws in board
// coordinates into the rectangle (0, 0, kBoardPictureWidth, kBoardPictureHeight); works with any
// paint device (an image, an SVG generator).
void paint_solution(QPainter& painter, const SolutionState& solution,
                    const SpikeContact* collision = nullptr);

// Draws boards small, for a grid of thumbnails. The board is drawn once and every piece picture
// once per angle and mirror, turned at full size and then reduced to the thumbnail's pixels.
class BoardThumbnailPainter {
  public:
    // `width` logical pixels wide (the height follows the board's proportions); `dpr` device
    // pixels per logical pixel. Precondition: width > 0, dpr > 0.
    BoardThumbnailPainter(int width, double dpr);

    QSize logical_size() const;
    double device_pixel_ratio() const { return dpr_; }

    // The picture of the board a solution lays (as paint_solution), with the image's device pixel
    // ratio set, so it shows at logical_size().
    QImage render(const SolutionState& solution, const SpikeContact* collision = nullptr);
    QImage render_blank(); // the empty board

  private:
    const QImage& piece_image(int p, int angle, bool flipped);

    double scale_; // device pixels per board unit
    double dpr_;
    QSize device_size_;
    QImage board_;
    QHash<int, QImage> pieces_;
};

} // namespace plumbrix::ui
