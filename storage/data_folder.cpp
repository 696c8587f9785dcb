// The per-user data folder, the start-up refresh of data files and safe player file names.
#include "data_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_lock.h"
#include "native_path.h"
#include "solution_record.h"
#include "text_file.h"

namespace plumbrix {

namespace {

// The stamps the refresh compares keep even seconds only, as on the file systems the data files
// first lived on: two files written within the same two seconds count as equally old.
QDateTime file_stamp(const QFileInfo& info) {
    const qint64 secs = info.lastModified().toSecsSinceEpoch();
    return QDateTime::fromSecsSinceEpoch(secs - ((secs % 2) + 2) % 2);
}

// Why the folder could not be made: a file in its place, or a link to something missing on its
// way, said as such; else the system's answer for the first missing component ("Not a
// directory" for a file further up).
QString mkpath_failure_reason(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (qsizetype end = clean.indexOf(u'/', 1);; end = clean.indexOf(u'/', end + 1)) {
        const QString part = end < 0 ? clean : clean.left(end);
        const QByteArray name = QFile::encodeName(part);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0)
            break; // missing: made below, or the system says why not
        if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
            //: %1 is a folder of the path, %2 the missing file its link points to.
            return QCoreApplication::translate("StorageMessages",
                                               "%1 is a symbolic link to %2, which is missing.")
                .arg(part, written_file_path(part));
        if (end < 0) {
            if (!S_ISDIR(st.st_mode))
                //: %1 is a file that stands where a folder belongs.
                return QCoreApplication::translate("StorageMessages", "%1 is a file, not a folder.")
                    .arg(part);
            break;
        }
    }
    QString missing = QDir::cleanPath(QDir(folder).absolutePath());
    QString parent = QFileInfo(missing).path();
    while (!QFileInfo::exists(parent) && parent != missing) {
        missing = parent;
        parent = QFileInfo(missing).path();
    }
    if (::mkdir(QFile::encodeName(missing).constData(), 0777) == 0)
        return QCoreApplication::translate("StorageMessages", "The folder could not be created");
    return system_error_message(errno);
}

// A file name may have 255 bytes. A player's solutions file name may take 248 of them, as it
// always could, which leaves room for its lock file ("<file>.lock"); the temporary files of saves
// have names of their own length, and backup names are shortened to fit.
constexpr qsizetype kMaxFileNameBytes = 255;
constexpr qsizetype kTemporarySuffixBytes = 7;

constexpr qsizetype kBackupsKept = 20;
const QString kBackupSuffix = QStringLiteral("Z.bak");
constexpr qsizetype kBackupStampBytes = 19 + 5; // "yyyyMMddTHHmmss.zzz" and "Z.bak"
// The longest "<file name>." a backup name keeps whole; restoring by hand relies on these names.
constexpr qsizetype kLongestWholeBackupBase =
    kMaxFileNameBytes - kBackupStampBytes - kTemporarySuffixBytes;

// "<file name>." when that fits. A longer name is shortened at a character boundary and marked
// with "~", 8 hex digits of the whole name's SHA-1 and ".", so that two names that agree in their
// first 220-odd bytes still get backups of their own.
QString backup_base_name(const QString& file_name) {
    const QString base = file_name + QStringLiteral(".");
    if (base.toUtf8().size() <= kLongestWholeBackupBase)
        return base;
    const QString mark =
        QStringLiteral("~") +
        QString::fromLatin1(QCryptographicHash::hash(file_name.toUtf8(), QCryptographicHash::Sha1)
                                .toHex()
                                .left(8)) +
        QStringLiteral(".");
    QString cut = file_name;
    while ((cut + mark).toUtf8().size() > kLongestWholeBackupBase) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut + mark;
}

bool is_backup_of(const QString& name, const QString& base) {
    static const QRegularExpression stamp(QStringLiteral("^\\d{8}T\\d{6}\\.\\d{3}Z\\.bak$"));
    return name.startsWith(base) && stamp.match(QStringView(name).mid(base.size())).hasMatch();
}

// Removes the backups of `base` in `folder` beyond the newest kBackupsKept, never `kept` (the one
// just written). Newest by time of writing, the file's modification time, where a time later than
// now counts as older than any other: such a backup was written while a clock ran ahead (or comes
// from another machine), before anything written from now on.
void prune_backups(const QString& folder, const QString& base, const QString& kept) {
    struct Backup {
        bool ahead;
        QDateTime written;
        QString name;
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<Backup> others;
    // A player whose name begins with "." has hidden files, and so hidden backups.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (info.fileName() == kept || !is_backup_of(info.fileName(), base))
            continue;
        const QDateTime written = info.lastModified().toUTC();
        others.push_back({written > now, written, info.fileName()});
    }
    if (static_cast<qsizetype>(others.size()) < kBackupsKept)
        return;
    std::sort(others.begin(), others.end(), [](const Backup& a, const Backup& b) {
        if (a.ahead != b.ahead)
            return a.ahead;
        if (a.written != b.written)
            return a.written < b.written;
        return a.name < b.name;
    });
    for (std::size_t i = 0; i + kBackupsKept <= others.size(); ++i)
        QFile::remove(folder + others[i].name);
}

bool has_control_character(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Whether `bytes` read as a data file of `kind`. For solutions every non-empty line is a record of
// the rules' form; an empty solutions file does not replace one that holds records.
bool reads_as(DataFileKind kind, const QByteArray& bytes, const QString& destination) {
    QByteArrayList lines;
    QString error;
    if (!split_lines(bytes, &lines, &error))
        return false;
    if (kind == DataFileKind::Players) {
        if (lines.isEmpty() || !QRegularExpression(QStringLiteral("^[+-]?[0-9]+$"))
                                    .match(QString::fromUtf8(lines.at(0)))
                                    .hasMatch())
            return false;
        return std::all_of(lines.begin() + 1, lines.end(), [](const QByteArray& line) {
            const QString name = QString::fromUtf8(line);
            return !name.isEmpty() && !has_control_character(name);
        });
    }
    bool any_record = false;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // A whole record: 39 sound fields, and a date that is closed when it was begun, so a copy
        // cut off inside a record's date is no solutions file either.
        const QString text = QString::fromUtf8(line);
        const qsizetype quote = text.indexOf(u'"');
        if (record_problem(record_fields(text)) ||
            (quote >= 0 && (text.lastIndexOf(u'"') == quote || !text.trimmed().endsWith(u'"'))))
            return false;
        any_record = true;
    }
    return any_record || QFileInfo(destination).size() == 0;
}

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
    const QDateTime s = source.toUTC();
    const QDateTime d = destination.toUTC();
    if (s.date() != d.date())
        return s.date() > d.date();
    // Same day: compare times of day; less than a millisecond apart counts as equal.
    return d.time().msecsTo(s.time()) >= 1;
}

QString backups_folder(const QString& path) {
    return QFileInfo(path).absolutePath() + QStringLiteral("/backups/");
}

bool back_up_data_file(const QString& path, QString* error) {
    QByteArray bytes;
    QString reason;
    // Looked for by the name's own bytes: a name that is not UTF-8 has its file kept too.
    struct stat st {};
    if (::stat(native_path(path).constData(), &st) != 0 && errno == ENOENT)
        return true;
    if (!read_file_bytes(path, &bytes, &reason)) {
        // A FIFO or a device in the file's place is no content to keep, and copying it could wait
        // for ever: the reason goes back instead.
        if (!special_file_kind(path).isEmpty()) {
            if (error)
                *error = reason;
            return false;
        }
        // A file too large or odd to read back whole is kept by copying it unread.
        bytes.clear();
    }
    const QString folder = backups_folder(path);
    const bool made = !QFileInfo::exists(folder);
    if (!ensure_folder(folder, error))
        return false;
    // A backups folder made by another user (root running the repair) is given to the owner of
    // the folder it is in, or the player could keep no backup there any more.
    struct stat above {};
    if (made &&
        ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &above) == 0 &&
        (above.st_uid != ::geteuid() || above.st_gid != ::getegid())) {
        const bool given =
            ::chown(QFile::encodeName(folder).constData(), above.st_uid, above.st_gid) == 0;
        Q_UNUSED(given); // else it stays the writer's, as any folder of theirs
    }

    QDateTime now = QDateTime::currentDateTimeUtc();
    const QString base = backup_base_name(QFileInfo(path).fileName());
    QString name;
    do {
        name = base + now.toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz")) + kBackupSuffix;
        now = now.addMSecs(1);
    } while (QFileInfo::exists(folder + name));

    const bool kept = reason.isEmpty() ? write_bytes_atomically(folder + name, bytes, error)
                                       : QFile::copy(path, folder + name);
    if (!kept) {
        if (error && error->isEmpty())
            //: %1 is the backups folder.
            *error = QCoreApplication::translate("StorageMessages",
                                                 "The old file could not be kept in %1")
                         .arg(folder);
        return false;
    }

    prune_backups(folder, base, name);
    return true;
}

RefreshOutcome copy_file_if_newer(const QString& source, const QString& destination,
                                  DataFileKind kind, QString* failure) {
    const QFileInfo source_info(source);
    if (!source_info.exists() && !source_info.isSymLink())
        return RefreshOutcome::Unchanged;
    if (!non_regular_file_kind(source).isEmpty())
        return RefreshOutcome::NotOfItsKind;
    // A copy stamped ahead of the clock would win at every start and undo what was saved since.
    if (source_info.lastModified().toUTC() > QDateTime::currentDateTimeUtc().addSecs(2))
        return RefreshOutcome::FutureStamp;
    if (QFileInfo::exists(destination) &&
        !source_is_newer(file_stamp(source_info), file_stamp(QFileInfo(destination))))
        return RefreshOutcome::Unchanged;

    QByteArray bytes;
    QString error;
    if (!read_file_bytes(source, &bytes, &error) || !reads_as(kind, bytes, destination))
        return RefreshOutcome::NotOfItsKind;

    const auto failed = [&] {
        if (failure)
            *failure = error;
        return RefreshOutcome::Failed;
    };
    DataFileLock lock(destination);
    if (!lock.lock(&error))
        return failed();
    // A running copy may have saved into the file since it was looked at: the copy must still be
    // newer than the file as it is now.
    const QFileInfo now(destination);
    if (now.exists() && !source_is_newer(file_stamp(source_info), file_stamp(now)))
        return RefreshOutcome::Unchanged;
    if (!back_up_data_file(destination, &error) ||
        !write_bytes_atomically(destination, bytes, &error))
        return failed();
    return RefreshOutcome::Copied;
}

void remove_stale_temporary_files(const QString& folder) {
    // Only names the program itself makes: its temporary files, and the takeover files of its lock
    // files. A player's own "Player.txt.backup" or "Ann.txt.orig01" is never touched.
    static const QRegularExpression leftover(
        QStringLiteral("^") + QRegularExpression::escape(kTemporaryFilePrefix) +
        QStringLiteral("[A-Za-z0-9]{6}$|^.+\\.txt\\.lock(\\.rmlock)+$"));
    const QDateTime minute_ago = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QString challenges = folder + QStringLiteral("challenges/");
    const QString scores = folder + QStringLiteral("scores/");
    const QString boards = folder + QStringLiteral("boards/");
    // The challenges, scores and boards folders' files are written, and backed up, the same way.
    for (const QString& dir : {folder, backups_folder(folder + QStringLiteral("x")), challenges,
                               backups_folder(challenges + QStringLiteral("x")), scores,
                               backups_folder(scores + QStringLiteral("x")), boards,
                               backups_folder(boards + QStringLiteral("x"))}) {
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo& entry : entries) {
            if (leftover.match(entry.fileName()).hasMatch() && !entry.isSymLink() &&
                entry.lastModified().toUTC() <= minute_ago)
                QFile::remove(entry.filePath());
        }
    }
}

std::optional<QString> refuse_player_name(const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\'))
        return QCoreApplication::translate("StorageMessages",
                                           "A player name cannot contain \"/\" or \"\\\".");
    // Without a separator, dots name another folder only as the whole name; "..Ann.txt" or
    // "A..B.txt" is a file in the data folder like any other.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("StorageMessages",
                                           "A player name cannot be \".\" or \"..\".");
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).unicode() < 128 &&
        name.at(0).isLetter())
        return QCoreApplication::translate(
            "StorageMessages", "A player name cannot begin with a drive such as \"C:\".");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("StorageMessages",
                                               "A player name cannot contain control characters.");
    }
    // Bytes that are not UTF-8 could name no file the game can open: it would open another.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool paired =
            name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        if (paired)
            ++i;
        else if (name.at(i).isSurrogate())
            return QCoreApplication::translate(
                "StorageMessages",
                "A player name must be UTF-8 text; the game cannot open a file of this name.");
    }
    if ((name + QStringLiteral(".txt")).toUtf8().size() + kTemporarySuffixBytes > kMaxFileNameBytes)
        return QCoreApplication::translate("StorageMessages", "The player name is too long.");
    if (name + QStringLiteral(".txt") == kDefaultSolutionsFileName)
        //: %1 is the name typed.
        return QCoreApplication::translate("StorageMessages",
                                           "\"%1\" is the name of the default player.")
            .arg(name);
    if (name + QStringLiteral(".txt") == kPlayersFileName)
        //: %1 is the name typed.
        return QCoreApplication::translate("StorageMessages",
                                           "\"%1\" is the name of the game’s own players file.")
            .arg(name);
    if (name + QStringLiteral(".txt") == kRepairOutputFileName)
        //: %1 is the name typed.
        return QCoreApplication::translate("StorageMessages",
                                           "\"%1\" is the name of the file the repair writes.")
            .arg(name);
    return std::nullopt;
}

} // namespace plumbrix
