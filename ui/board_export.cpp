// Saving the picture of a board as a PNG or an SVG file.
#include "board_export.h"

#include <QBuffer>
#include <QCoreApplication>

#include "board_picture.h"
#include "storage/text_file.h"
#include "svg_picture.h"

namespace plumbrix::ui {

// Written whole through a temporary file, so a failed export leaves no half picture behind, and
// only over a regular file: a FIFO or a device would be replaced by a file or hang the game.
bool save_picture_bytes(const QByteArray& bytes, const QString& path, QString* error) {
    if (const QString kind = non_regular_file_kind(path); !kind.isEmpty()) {
        if (error)
            //: %1 is the file chosen, %2 what it is instead ("a folder").
            *error = QCoreApplication::translate("BoardExport", "%1 is %2, not a regular file.")
                         .arg(path, kind);
        return false;
    }
    return write_bytes_atomically(path, bytes, error);
}

bool save_png_picture(const QImage& image, const QString& path, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error)
            *error = QCoreApplication::translate("BoardExport", "the picture could not be encoded");
        return false;
    }
    return save_picture_bytes(bytes, path, error);
}

bool export_board_png(const SolutionState& solution, const SpikeContact* collision,
                      const QString& path, QString* error) {
    QImage image(kBoardPictureWidth, kBoardPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paint_solution(painter, solution, collision);
    }
    return save_png_picture(image, path, error);
}

bool export_board_svg(const SolutionState& solution, const SpikeContact* collision,
                      const QString& path, QString* error) {
    SvgPicture svg(QSize(kBoardPictureWidth, kBoardPictureHeight),
                   QStringLiteral("Plumbrix Puzzle No. 5280"));
    {
        QPainter painter(&svg);
        paint_solution(painter, solution, collision);
    }
    return save_picture_bytes(svg.document(), path, error);
}

} // namespace plumbrix::ui
