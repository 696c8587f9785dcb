// The game's view settings, kept in a small file in the data folder.
#include "settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "text_file.h"

namespace plumbrix {

namespace {
const QString kCornerPointsKey = QStringLiteral("show_corner_points");
const QString kWindowKey = QStringLiteral("window");
const QString kMaximizedKey = QStringLiteral("window_maximized");
const QString kClockKey = QStringLiteral("show_clock");

// "x,y,width,height" in whole numbers, width and height above zero.
std::optional<QRect> parse_rect(const QString& value) {
    const QStringList parts = value.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool parse_flag(const QString& value, bool* flag) {
    if (value != QLatin1String("1") && value != QLatin1String("0"))
        return false;
    *flag = value == QLatin1String("1");
    return true;
}

} // namespace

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
        if (key == kCornerPointsKey)
            parse_flag(value, &settings.show_corner_points);
        else if (key == kMaximizedKey)
            parse_flag(value, &settings.window_maximized);
        else if (key == kClockKey)
            parse_flag(value, &settings.show_clock);
        else if (key == kWindowKey)
            if (const std::optional<QRect> rect = parse_rect(value))
                settings.window = rect;
    }
    return settings;
}

bool save_settings(const QString& path, const GameSettings& settings, QString* error) {
    // A FIFO or device in the file's place stays: the settings are not worth replacing it.
    if (const QString kind = special_file_kind(path); !kind.isEmpty()) {
        if (error)
            //: %1 is what stands where the settings file should be ("a FIFO", "a device").
            *error = QCoreApplication::translate("StorageMessages", "It is %1, not a regular file.")
                         .arg(kind);
        return false;
    }
    QStringList lines{kCornerPointsKey + QStringLiteral("=") +
                      QString::number(settings.show_corner_points ? 1 : 0)};
    // Only a hidden clock is written: the file stays as older versions wrote it.
    if (!settings.show_clock)
        lines << kClockKey + QStringLiteral("=0");
    if (settings.window) {
        const QRect& r = *settings.window;
        lines << kWindowKey + QStringLiteral("=%1,%2,%3,%4")
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height())
              << kMaximizedKey + QStringLiteral("=") +
                     QString::number(settings.window_maximized ? 1 : 0);
    }
    return write_lines(path, lines, error);
}

} // namespace plumbrix
