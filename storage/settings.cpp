// The game's view settings, kept in a small file in the data folder.
#include "settings.h"

#include <QFile>

#include "text_file.h"

namespace plumbrix {

namespace {
const QString kCornerPointsKey = QStringLiteral("show_corner_points");
}

GameSettings load_settings(const QString& path) {
    GameSettings settings;
    if (!QFile::exists(path))
        return settings;
    for (const QString& line : read_lines(path).lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == kCornerPointsKey && (value == QLatin1String("1") || value == QLatin1String("0")))
            settings.show_corner_points = value == QLatin1String("1");
    }
    return settings;
}

bool save_settings(const QString& path, const GameSettings& settings, QString* error) {
    return write_lines(path,
                       {kCornerPointsKey + QStringLiteral("=") +
                        QString::number(settings.show_corner_points ? 1 : 0)},
                       error);
}

} // namespace plumbrix
