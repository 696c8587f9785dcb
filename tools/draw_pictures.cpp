// plumbrix-draw-pictures OUTDIR: paints the slideshow picture and the icon (the game draws the
// pieces and the hand cursors itself, for the size it shows them at).
// The icon is plumbrix-puzzle.png at 256 px (carried in the game) and, for the desktop,
// icons/plumbrix-puzzle-N.png at the other theme sizes and icons/plumbrix-puzzle.svg.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "ui/piece_art.h"
#include "ui/svg_writer.h"

using namespace plumbrix;

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // Straight (not premultiplied) alpha is what PNG stores.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool save_text(const QByteArray& text, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plumbrix-draw-pictures OUTDIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    ok &= save(art::corner_marks(), dir, "SLIDESHOW_IMAGE.png");
    ok &= save(art::application_icon(256), dir, "plumbrix-puzzle.png");
    if (!dir.mkpath("icons")) {
        std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 512})
        ok &= save(art::application_icon(size), dir,
                   QStringLiteral("icons/plumbrix-puzzle-%1.png").arg(size));
    ok &= save_text(art::svg_document(art::application_icon_shapes(), 256), dir,
                    "icons/plumbrix-puzzle.svg");
    return ok ? 0 : 1;
}
