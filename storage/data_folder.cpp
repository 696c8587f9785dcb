// The per-user data folder, the start-up refresh of data files and safe player file names.
#include "data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "text_file.h"

namespace plumbrix {

namespace {

// The stamps the refresh compares keep even seconds only, as on the file systems the data files
// first lived on: two files written within the same two seconds count as equally old.
QDateTime file_stamp(const QFileInfo& info) {
    const qint64 secs = info.lastModified().toSecsSinceEpoch();
    return QDateTime::fromSecsSinceEpoch(secs - ((secs % 2) + 2) % 2);
}

// Why the folder could not be made: the system's answer for the first missing component.
QString mkpath_failure_reason(const QString& folder) {
    QString missing = QDir::cleanPath(QDir(folder).absolutePath());
    QString parent = QFileInfo(missing).path();
    while (!QFileInfo::exists(parent) && parent != missing) {
        missing = parent;
        parent = QFileInfo(missing).path();
    }
    if (::mkdir(QFile::encodeName(missing).constData(), 0777) == 0)
        return QStringLiteral("The folder could not be created");
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The name's file, name + ".txt", must fit the 255 bytes a file name may have.
constexpr qsizetype kMaxFileNameBytes = 255;

} // namespace

QString data_folder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder + QStringLiteral("/Dravento/Plumbrix_Puzzle_No_5280/");
}

bool ensure_folder(const QString& folder, QString* error) {
    if (QFileInfo(folder).isDir() || (QDir().mkpath(folder) && QFileInfo(folder).isDir()))
        return true;
    if (error)
        *error = mkpath_failure_reason(folder);
    return false;
}

bool source_is_newer(const QDateTime& source, const QDateTime& destination) {
    const QDateTime s = source.toLocalTime();
    const QDateTime d = destination.toLocalTime();
    if (s.date() != d.date())
        return s.date() > d.date();
    // Same day: compare times of day; less than a millisecond apart counts as equal.
    return d.time().msecsTo(s.time()) >= 1;
}

void copy_file_if_newer(const QString& source, const QString& destination) {
    const QFileInfo source_info(source);
    const QFileInfo destination_info(destination);
    if (!source_info.isFile())
        return;
    if (destination_info.exists() &&
        !source_is_newer(file_stamp(source_info), file_stamp(destination_info)))
        return;

    copy_file_atomically(source, destination);
}

std::optional<QString> refuse_player_name(const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("A player name cannot contain \"/\" or \"\\\".");
    if (name.startsWith(u'.'))
        return QStringLiteral("A player name cannot begin with \".\".");
    if (name.contains(QStringLiteral("..")))
        return QStringLiteral("A player name cannot contain \"..\".");
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).unicode() < 128 &&
        name.at(0).isLetter())
        return QStringLiteral("A player name cannot begin with a drive such as \"C:\".");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("A player name cannot contain control characters.");
    }
    if ((name + QStringLiteral(".txt")).toUtf8().size() > kMaxFileNameBytes)
        return QStringLiteral("The player name is too long.");
    if (name + QStringLiteral(".txt") == kDefaultSolutionsFileName)
        return QStringLiteral("\"%1\" is the name of the default player.").arg(name);
    if (name + QStringLiteral(".txt") == kPlayersFileName)
        return QStringLiteral("\"%1\" is the name of the game’s own players file.").arg(name);
    return std::nullopt;
}

} // namespace plumbrix
