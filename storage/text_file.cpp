// Text files as lists of lines: bounded, tolerant reading, CR LF writing that never leaves half a
// file.
#include "text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "native_path.h"

namespace plumbrix {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

QString too_large_reason() {
    return QCoreApplication::translate(
        "StorageMessages", "The file is larger than 16 MiB; no file of the game is that large.");
}

// What a file that is no regular file is, said as what follows "is" in a sentence about it.
QString kind_of_file(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? QT_TRANSLATE_NOOP("StorageMessages", "a folder")
                       : S_ISFIFO(mode) ? QT_TRANSLATE_NOOP("StorageMessages", "a FIFO")
                       : S_ISLNK(mode)  ? QT_TRANSLATE_NOOP("StorageMessages", "a symbolic link")
                       : S_ISSOCK(mode) ? QT_TRANSLATE_NOOP("StorageMessages", "a socket")
                                        : QT_TRANSLATE_NOOP("StorageMessages", "a device");
    return QCoreApplication::translate("StorageMessages", kind);
}

QString long_line_reason(qsizetype line) {
    //: %1 is the number of the line in the file.
    return QCoreApplication::translate(
               "StorageMessages",
               "Line %1 is longer than 4 KiB; no line of a file of the game is that long.")
        .arg(line);
}

} // namespace

namespace {

// A line ends at CR LF, LF or a lone CR; text after the last ending is a line of its own. A UTF-8
// byte order mark before the first line is skipped. A line over kMaxLineBytes fails the split, is
// kept whole with LongLines::Keep, or with `left_out` is left out and named there.
bool split_lines_leaving_out(const QByteArray& bytes, QByteArrayList* lines, QString* error,
                             QStringList* left_out, LongLines long_lines = LongLines::Refuse) {
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    // The next LF and the next CR at or after `start`, each searched for again only once the line
    // start has passed it (memchr, vectorised): every byte is looked at a bounded number of times,
    // whether the lines end in CR LF, LF or CR alone. -1: none left; -2: not searched yet.
    qsizetype next_lf = -2;
    qsizetype next_cr = -2;
    qsizetype start = bytes.startsWith(kUtf8ByteOrderMark) ? qsizetype(3) : 0;
    qsizetype number = 0; // of the line at `start`, less one
    while (start < n) {
        ++number;
        if (next_lf != -1 && next_lf < start)
            next_lf = bytes.indexOf('\n', start);
        if (next_cr != -1 && next_cr < start)
            next_cr = bytes.indexOf('\r', start);
        qsizetype end = next_lf;
        if (end < 0 || (next_cr >= 0 && next_cr < end))
            end = next_cr;
        if (end < 0)
            end = n;
        if (end - start <= kMaxLineBytes || (!left_out && long_lines == LongLines::Keep)) {
            lines->append(bytes.mid(start, end - start));
        } else if (left_out) {
            left_out->append(long_line_reason(number));
        } else {
            *error = long_line_reason(number);
            return false;
        }
        if (end == n)
            break;
        start = data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? end + 2 : end + 1;
    }
    return true;
}

} // namespace

bool line_is_too_long(QStringView line) {
    // UTF-8 takes at most three bytes for one UTF-16 unit (four for a pair of two).
    if (line.size() * 3 <= kMaxLineBytes)
        return false;
    qsizetype bytes = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
        if (bytes > kMaxLineBytes)
            return true;
    }
    return false;
}

bool line_is_too_long(QByteArrayView line) {
    // A byte decodes to at most one UTF-16 unit, and three bytes of UTF-8 hold any unit; the text
    // of bytes that are no UTF-8 takes three bytes for at most four.
    if (line.size() * 3 <= kMaxLineBytes)
        return false;
    if (line.size() / 4 * 3 > kMaxLineBytes)
        return true;
    return line_is_too_long(QString::fromUtf8(line));
}

bool split_lines(const QByteArray& bytes, QByteArrayList* lines, QString* error,
                 LongLines long_lines) {
    return split_lines_leaving_out(bytes, lines, error, nullptr, long_lines);
}

namespace {

// What read_bounded refuses as soon as it sees it: a file over the size limit and a line over the
// line limit, only the first, or nothing (what was read comes back, one byte over the size limit
// telling a file too large).
enum class Refused { SizeAndLines, Size, Nothing };

// Reads at most kMaxDataFileBytes + 1 bytes of a file.
bool read_bounded(const QString& path, QByteArray* out, QString* error, Refused refused,
                  ReadFrom from = ReadFrom::RegularFile) {
    // Opened without waiting: a FIFO with no writer would hold the open (and the game) for ever.
    // What was opened is then looked at, so nothing can be put in the file's place in between.
    // Opened by the name's own bytes, so a name that is not UTF-8 reads its own file.
    const int flags = O_RDONLY | O_CLOEXEC | (from == ReadFrom::RegularFile ? O_NONBLOCK : 0);
    const auto not_regular = [&](const QString& kind) {
        //: %1 is what stands where a file of the game should be ("a FIFO", "a device").
        *error = QCoreApplication::translate("StorageMessages", "It is %1, not a regular file.")
                     .arg(kind);
        return false;
    };
    const int fd = ::open(native_path(path).constData(), flags);
    if (fd < 0) {
        const int reason = errno;
        // A socket cannot be opened at all: it is named as what it is, not by the system's
        // "No such device or address".
        if (const QString kind = special_file_kind(path);
            from == ReadFrom::RegularFile && !kind.isEmpty())
            return not_regular(kind);
        *error = system_error_message(reason);
        return false;
    }
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *error = system_error_message(errno);
        return false;
    }
    if (from == ReadFrom::RegularFile && !S_ISREG(st.st_mode))
        return not_regular(kind_of_file(st.st_mode));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *error = file.errorString();
        return false;
    }
    // A regular file tells its size; a device or pipe says 0 and is read up to the limit.
    if (refused != Refused::Nothing && file.size() > kMaxDataFileBytes) {
        *error = too_large_reason();
        return false;
    }
    QByteArray bytes;
    qsizetype last_end = -1; // the last line ending read so far
    for (;;) {
        const qsizetype before = bytes.size();
        const qint64 want = std::min(kChunkBytes, kMaxDataFileBytes + 1 - before);
        if (want <= 0)
            break;
        bytes.resize(before + want);
        const qint64 got = file.read(bytes.data() + before, want);
        if (got < 0) {
            *error = file.errorString();
            return false;
        }
        bytes.resize(before + got);
        if (got == 0)
            break;
        if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
            *error = QCoreApplication::translate(
                "StorageMessages", "The file is UTF-16 text (it begins with a UTF-16 byte order "
                                   "mark); only UTF-8 text is read.");
            return false;
        }
        if (refused == Refused::Nothing)
            continue;
        if (bytes.size() > kMaxDataFileBytes) {
            *error = too_large_reason();
            return false;
        }
        if (refused == Refused::Size)
            continue;
        // A line that already runs past the limit needs no more reading (a device of zeros).
        // Only the new chunk is searched, so a file without LF (or without CR) is not searched
        // whole at every chunk.
        const QByteArrayView chunk = QByteArrayView(bytes).sliced(before, got);
        if (const qsizetype in_chunk = std::max(chunk.lastIndexOf('\n'), chunk.lastIndexOf('\r'));
            in_chunk >= 0)
            last_end = before + in_chunk;
        // The first line begins after a byte order mark, which is no part of it.
        const qsizetype line_start =
            last_end >= 0 ? last_end + 1 : (bytes.startsWith(kUtf8ByteOrderMark) ? 3 : 0);
        if (bytes.size() - line_start > kMaxLineBytes) {
            const QByteArray head = bytes.left(last_end + 1);
            *error = long_line_reason(head.count('\n') + head.count('\r') - head.count("\r\n") + 1);
            return false;
        }
    }
    *out = std::move(bytes);
    return true;
}

} // namespace

bool read_file_bytes(const QString& path, QByteArray* out, QString* error) {
    return read_bounded(path, out, error, Refused::SizeAndLines);
}

ReadByteLinesResult read_byte_lines(const QString& path, LongLines long_lines, ReadFrom from) {
    ReadByteLinesResult result;
    QByteArray bytes;
    const Refused refused = long_lines == LongLines::Refuse ? Refused::SizeAndLines : Refused::Size;
    result.ok = read_bounded(path, &bytes, &result.error, refused, from) &&
                split_lines(bytes, &result.lines, &result.error, long_lines);
    result.byte_order_mark = result.ok && bytes.startsWith(kUtf8ByteOrderMark);
    if (!result.ok)
        result.lines.clear();
    return result;
}

namespace {

QStringList decoded(const QByteArrayList& lines) {
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray& line : lines)
        text.append(QString::fromUtf8(line));
    return text;
}

} // namespace

ReadByteLinesResult read_byte_lines_if_present(const QString& path, LongLines long_lines) {
    struct stat st {};
    if (::stat(native_path(path).constData(), &st) != 0 && errno == ENOENT) {
        ReadByteLinesResult none;
        none.ok = true;
        return none;
    }
    return read_byte_lines(path, long_lines);
}

ReadLinesResult read_lines(const QString& path, LongLines long_lines, ReadFrom from) {
    ReadByteLinesResult bytes = read_byte_lines(path, long_lines, from);
    ReadLinesResult result;
    result.ok = bytes.ok;
    result.error = std::move(bytes.error);
    result.lines = decoded(bytes.lines);
    return result;
}

ShownLinesResult read_lines_for_showing(const QString& path) {
    ShownLinesResult result;
    QByteArray bytes;
    if (!read_bounded(path, &bytes, &result.error, Refused::Nothing))
        return result;
    const bool too_large = bytes.size() > kMaxDataFileBytes;
    if (too_large) {
        // The line the limit cuts runs on past it: only whole lines before it are read.
        bytes.truncate(kMaxDataFileBytes);
        bytes.truncate(std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    }
    QByteArrayList lines;
    split_lines_leaving_out(bytes, &lines, &result.error, &result.left_out);
    if (too_large) {
        const int read = static_cast<int>(lines.size() + result.left_out.size());
        result.left_out.append(too_large_reason() + QStringLiteral(" ") +
                               QCoreApplication::translate("StorageMessages",
                                                           "Only its first %n lines were read.",
                                                           nullptr, read));
    }
    result.ok = true;
    result.lines = decoded(lines);
    return result;
}

QByteArray encode_lines(const QStringList& lines) {
    // One conversion of the whole text is much faster than one per line.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

QByteArray join_byte_lines(const QByteArrayList& lines, bool byte_order_mark) {
    qsizetype size = 3;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    if (byte_order_mark)
        bytes += kUtf8ByteOrderMark;
    for (const QByteArray& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

bool write_whole(QFileDevice& file, const QByteArray& bytes) {
    // A write that stops short is repeated for the rest, so the second attempt reports the reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString system_error_message(int system_error) {
    if (system_error == ENOSPC || system_error == EDQUOT)
        return QCoreApplication::translate("StorageMessages", "The disk is full.");
    return QString::fromLocal8Bit(std::strerror(system_error));
}

AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::fail(int system_error) {
    error_ = system_error_message(system_error);
    cancel();
    return false;
}

namespace {

// `folder` without its links, or as it is when it cannot be resolved (it is missing).
QString resolved_folder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// A path's folder and name, and the absolute form of a path, worked out as plain text: Qt's file
// classes would re-encode a name that is not UTF-8 and lose its bytes (native_path).
QString folder_part(const QString& absolute) {
    const qsizetype slash = absolute.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
}

QString name_part(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString absolute_path(const QString& path) {
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : joined(QDir::currentPath(), path));
}

// The target a symbolic link holds, or an empty name when `path` is no link.
QString link_target(const QString& path) {
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t n =
        ::readlink(native_path(path).constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return {};
    target.truncate(n);
    return path_from_native(target);
}

} // namespace

QString written_file_path(const QString& path) {
    QString current = absolute_path(path);
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        const QString folder = resolved_folder(folder_part(current));
        if (::lstat(native_path(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return joined(folder, name_part(current));
        const QString target = link_target(current);
        if (target.isEmpty())
            return {};
        // A relative target is read from the link's own folder as the system reads it: after
        // that folder's links, so "../x" leads where the kernel's lookup leads.
        current = target.startsWith(u'/') ? target : joined(folder, target);
    }
    return {};
}

QString dangling_link_reason(const QString& path) {
    if (link_target(path).isEmpty())
        return {};
    const QString target = written_file_path(path);
    struct stat st {};
    if (target.isEmpty() || ::stat(native_path(target).constData(), &st) == 0 ||
        (errno != ENOENT && errno != ENOTDIR))
        return {};
    //: %1 is the file a symbolic link points to.
    return QCoreApplication::translate("StorageMessages",
                                       "It is a symbolic link to %1, which is missing (is its "
                                       "drive not mounted?). The link was left as it is.")
        .arg(target);
}

bool AtomicFile::open() {
    // A link is followed, so the file it points to gets the new content and the link stays; a link
    // to a missing file (a drive not mounted) is left alone, or the file on the drive would no
    // longer be reached through it once the drive is back.
    if (QString reason = dangling_link_reason(path_); !reason.isEmpty()) {
        error_ = std::move(reason);
        return false;
    }
    const QString target = written_file_path(path_);
    if (target.isEmpty())
        return fail(ELOOP);
    struct stat existing {};
    const bool exists = ::stat(native_path(target).constData(), &existing) == 0;
    path_ = target;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (exists && ::access(native_path(path_).constData(), W_OK) != 0)
        return fail(errno);

    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString folder = folder_part(path_) + u'/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = kTemporaryFilePrefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        const QByteArray encoded = native_path(folder + name);
        fd_ = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = folder + name;
            if (exists) {
                // The new content stays its owner's: a rewrite by another user (root running the
                // repair) must not leave a file its player can no longer write. Where the system
                // refuses that, the group alone is kept if it can be.
                if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
                    const bool kept = ::fchown(fd_, existing.st_uid, existing.st_gid) == 0 ||
                                      ::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid) == 0;
                    Q_UNUSED(kept); // else it is the writer's, as any new file of theirs
                }
                // Last, as a change of owner drops the set-user and set-group bits.
                ::fchmod(fd_, existing.st_mode & 07777);
            }
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

WriteCall atomic_file_write_call = ::write;

bool write_all(int fd, QByteArrayView bytes, WriteCall write_call) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            write_call(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFile::write(const QByteArray& bytes) {
    return write_all(fd_, bytes, atomic_file_write_call) || fail(errno);
}

bool AtomicFile::commit() {
    if (::fsync(fd_) != 0)
        return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(native_path(temporary_).constData(), native_path(path_).constData()) != 0)
        return fail(errno);
    temporary_.clear();
    // The rename is on the disk only once the folder is: without this, a power cut soon after a
    // save was reported done could bring the old file back. A file system that cannot sync a
    // folder (EINVAL) keeps its own promises.
    const int folder =
        ::open(native_path(folder_part(path_)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return true;
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS;
    const int reason = errno;
    ::close(folder);
    if (!synced) {
        // The new content is in place but may not survive a power cut: said, not hidden.
        error_ = system_error_message(reason);
        return false;
    }
    return true;
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(native_path(temporary_).constData());
    temporary_.clear();
}

bool write_bytes_atomically(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    if (!file.open() || !file.write(bytes) || !file.commit()) {
        if (error)
            *error = file.error();
        return false;
    }
    return true;
}

bool create_file_unless_present(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (QFileInfo::exists(path))
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    if (write_whole(file, bytes))
        return true;
    if (error)
        *error = file.errorString();
    file.remove();
    return false;
}

QString non_regular_file_kind(const QString& path) {
    struct stat st {};
    if (::lstat(native_path(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return kind_of_file(st.st_mode);
}

QString special_file_kind(const QString& path) {
    struct stat st {};
    if (::stat(native_path(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return kind_of_file(st.st_mode);
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
    return write_bytes_atomically(path, encode_lines(lines), error);
}

} // namespace plumbrix
