// Saving the picture of a board as a PNG or an SVG file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "model/canonical.h"
#include "model/spikes.h"

namespace plumbrix::ui {

// Writes a picture's bytes to `path` whole, and only over a regular file (or none). On failure
// returns false and sets `error` to the reason.
bool save_picture_bytes(const QByteArray& bytes, const QString& path, QString* error);
// `image` encoded as PNG and written as save_picture_bytes writes.
bool save_png_picture(const QImage& image, const QString& path, QString* error);

// The board a solution lays (paint_solution), kBoardPictureWidth x kBoardPictureHeight, written to
// `path`. On failure returns false and sets `error` to the reason.
bool export_board_png(const SolutionState& solution, const SpikeContact* collision,
                      const QString& path, QString* error);
// The same picture as SVG: board and ring as vector shapes, each piece as its drawn picture.
bool export_board_svg(const SolutionState& solution, const SpikeContact* collision,
                      const QString& path, QString* error);

} // namespace plumbrix::ui
