// Text files as lists of lines: bounded, tolerant reading, CR LF writing that never leaves half a
// file.
#include "text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plumbrix {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

QString too_large_reason() {
    return QCoreApplication::translate(
        "StorageMessages", "The file is larger than 16 MiB; no file of the game is that large.");
}

QString long_line_reason(qsizetype line) {
    //: %1 is the number of the line in the file.
    return QCoreApplication::translate(
               "StorageMessages",
               "Line %L1 is longer than 4 KiB; no line of a file of the game is that long.")
        .arg(line);
}

} // namespace

namespace {

// A line ends at CR LF, LF or a lone CR; text after the last ending is a line of its own. A line
// over kMaxLineBytes fails the split, or with `left_out` is left out and named there.
bool split_lines_leaving_out(const QByteArray& bytes, QByteArrayList* lines, QString* error,
                             QStringList* left_out) {
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    // The next LF and the next CR at or after `start`, each searched for again only once the line
    // start has passed it (memchr, vectorised): every byte is looked at a bounded number of times,
    // whether the lines end in CR LF, LF or CR alone. -1: none left; -2: not searched yet.
    qsizetype next_lf = -2;
    qsizetype next_cr = -2;
    qsizetype start = 0;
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
        if (end - start <= kMaxLineBytes) {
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

bool split_lines(const QByteArray& bytes, QByteArrayList* lines, QString* error) {
    return split_lines_leaving_out(bytes, lines, error, nullptr);
}

namespace {

// Reads at most kMaxDataFileBytes + 1 bytes of a file. With `refuse_over_limits` a file over the
// size limit or with a line over the line limit is refused as soon as that is seen; without it
// what was read comes back, one byte over the limit telling a file too large.
bool read_bounded(const QString& path, QByteArray* out, QString* error, bool refuse_over_limits) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // A regular file tells its size; a device or pipe says 0 and is read up to the limit.
    if (refuse_over_limits && file.size() > kMaxDataFileBytes) {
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
        if (!refuse_over_limits)
            continue;
        if (bytes.size() > kMaxDataFileBytes) {
            *error = too_large_reason();
            return false;
        }
        // A line that already runs past the limit needs no more reading (a device of zeros).
        // Only the new chunk is searched, so a file without LF (or without CR) is not searched
        // whole at every chunk.
        const QByteArrayView chunk = QByteArrayView(bytes).sliced(before, got);
        if (const qsizetype in_chunk = std::max(chunk.lastIndexOf('\n'), chunk.lastIndexOf('\r'));
            in_chunk >= 0)
            last_end = before + in_chunk;
        if (bytes.size() - (last_end + 1) > kMaxLineBytes) {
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
    return read_bounded(path, out, error, true);
}

ReadByteLinesResult read_byte_lines(const QString& path) {
    ReadByteLinesResult result;
    QByteArray bytes;
    result.ok = read_file_bytes(path, &bytes, &result.error) &&
                split_lines(bytes, &result.lines, &result.error);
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

ReadByteLinesResult read_byte_lines_if_present(const QString& path) {
    if (!QFileInfo::exists(path)) {
        ReadByteLinesResult none;
        none.ok = true;
        return none;
    }
    return read_byte_lines(path);
}

ReadLinesResult read_lines(const QString& path) {
    ReadByteLinesResult bytes = read_byte_lines(path);
    ReadLinesResult result;
    result.ok = bytes.ok;
    result.error = std::move(bytes.error);
    result.lines = decoded(bytes.lines);
    return result;
}

ShownLinesResult read_lines_for_showing(const QString& path) {
    ShownLinesResult result;
    QByteArray bytes;
    if (!read_bounded(path, &bytes, &result.error, false))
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

QByteArray join_byte_lines(const QByteArrayList& lines) {
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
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

bool AtomicFile::open() {
    // A link is followed, so the file it points to gets the new content and the link stays.
    const QFileInfo info(path_);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        path_ = info.canonicalFilePath();
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(path_).constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (exists && ::access(QFile::encodeName(path_).constData(), W_OK) != 0)
        return fail(errno);

    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString folder = QFileInfo(path_).absolutePath() + u'/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = kTemporaryFilePrefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        const QByteArray encoded = QFile::encodeName(folder + name);
        fd_ = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = folder + name;
            // The new content keeps the permissions the file had.
            if (exists)
                ::fchmod(fd_, existing.st_mode & 07777);
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

WriteCall atomic_file_write_call = ::write;

bool AtomicFile::write(const QByteArray& bytes) {
    // A write that stops short is repeated for the rest, so the second attempt reports the reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = atomic_file_write_call(fd_, bytes.constData() + done,
                                                 static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n == 0 ? EIO : errno);
        done += n;
    }
    return true;
}

bool AtomicFile::commit() {
    if (::fsync(fd_) != 0)
        return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) !=
        0)
        return fail(errno);
    temporary_.clear();
    return true;
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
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
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    // What the path is, said as what follows "is" in a sentence about it.
    const char* kind = S_ISDIR(st.st_mode)    ? QT_TRANSLATE_NOOP("StorageMessages", "a folder")
                       : S_ISFIFO(st.st_mode) ? QT_TRANSLATE_NOOP("StorageMessages", "a FIFO")
                       : S_ISLNK(st.st_mode)
                           ? QT_TRANSLATE_NOOP("StorageMessages", "a symbolic link")
                       : S_ISSOCK(st.st_mode) ? QT_TRANSLATE_NOOP("StorageMessages", "a socket")
                                              : QT_TRANSLATE_NOOP("StorageMessages", "a device");
    return QCoreApplication::translate("StorageMessages", kind);
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
    return write_bytes_atomically(path, encode_lines(lines), error);
}

} // namespace plumbrix
