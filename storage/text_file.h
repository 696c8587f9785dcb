// Text files as lists of lines: bounded, tolerant reading, CR LF writing that never leaves half a
// file.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <unistd.h>

namespace plumbrix {

// No data file of the game comes near these sizes: a full collection of every solution is about
// 1 MiB and a record about 120 bytes. Anything larger is refused before it is read whole.
inline constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMaxLineBytes = 4 * 1024; // without the line ending

struct ReadLinesResult {
    bool ok = false;
    QStringList lines; // one entry per line, endings removed; an empty file gives no lines
    QString error;     // the reason when !ok, e.g. "No such file or directory"
};

struct ReadByteLinesResult {
    bool ok = false;
    QByteArrayList lines; // as stored, endings removed
    QString error;
    bool byte_order_mark = false; // the file began with a UTF-8 byte order mark (not in lines)
};

// What a read takes. The game's data files are regular files: a FIFO, socket, device or folder put
// in one's place is refused at once with the reason ("It is a FIFO, not a regular file."), and the
// file is opened without waiting, so nothing there can hold the game. A file named on the command
// line may be anything that reads (a device, a pipe), read as it comes.
enum class ReadFrom { RegularFile, AnyFile };

// Some editors begin a UTF-8 file with these three bytes. Readers of lines skip them.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// What a reader of lines does with a line over kMaxLineBytes: refuse the whole file, or keep the
// line whole for the caller to judge. A solutions file is read with Keep: such a line is no record
// (line_is_too_long), and one of them must not stop the player from saving or repairing.
enum class LongLines { Refuse, Keep };

// Whether `line` is longer than a line of a data file may be: over kMaxLineBytes as UTF-8 text.
// The bytes of a stored line are judged as the text they decode to, so a line read as bytes and
// the same line read as text are judged alike.
bool line_is_too_long(QStringView line);
bool line_is_too_long(QByteArrayView line);

// Reads a whole file's bytes under the limits read_byte_lines gives. False with the reason.
bool read_file_bytes(const QString& path, QByteArray* bytes, QString* error);

// Splits bytes as read_byte_lines does (a UTF-8 byte order mark before the first line is no part
// of it). With LongLines::Refuse, false with the reason at a line over kMaxLineBytes.
bool split_lines(const QByteArray& bytes, QByteArrayList* lines, QString* error,
                 LongLines long_lines = LongLines::Refuse);

// Reads a whole file as lines ended by CR LF, LF or CR; a last line may lack its ending, and a
// UTF-8 byte order mark at the start is taken off (byte_order_mark tells it was there).
// Refuses, with a reason, a file over kMaxDataFileBytes, a line over kMaxLineBytes (unless
// LongLines::Keep) and a file that starts with a UTF-16 byte order mark; reads at most
// kMaxDataFileBytes + 1 bytes. Only a regular file is read unless `from` is AnyFile. The bytes of
// each line are kept as they are.
ReadByteLinesResult read_byte_lines(const QString& path, LongLines long_lines = LongLines::Refuse,
                                    ReadFrom from = ReadFrom::RegularFile);

// read_byte_lines, with a missing file read as one without lines: a data file about to be
// written whole under its lock, whose lines other copies may have added, is read so.
ReadByteLinesResult read_byte_lines_if_present(const QString& path,
                                               LongLines long_lines = LongLines::Refuse);

// read_byte_lines with every line decoded as UTF-8 (bytes that are not UTF-8 become U+FFFD).
ReadLinesResult read_lines(const QString& path, LongLines long_lines = LongLines::Refuse,
                           ReadFrom from = ReadFrom::RegularFile);

struct ShownLinesResult {
    bool ok = false;      // false: nothing could be read (error says why)
    QStringList lines;    // the lines read, in order, without those left out
    QString error;        // the reason when !ok
    QStringList left_out; // what was left out, one sentence each, naming the line; empty if none
};

// read_lines for showing a file's content, where one bad line must not hide the others: a line
// over kMaxLineBytes is left out, and of a file over kMaxDataFileBytes only the whole lines in its
// first kMaxDataFileBytes bytes are read, each said in left_out. A file that cannot be opened or
// read, or that starts with a UTF-16 byte order mark, is refused as read_lines refuses it. Reads at
// most kMaxDataFileBytes + 1 bytes. Never for a file that will be written back: the lines left out
// would be lost.
ShownLinesResult read_lines_for_showing(const QString& path);

// The bytes write_lines puts in a file: every line as UTF-8 followed by CR LF.
QByteArray encode_lines(const QStringList& lines);
// Every line as it is, followed by CR LF; after kUtf8ByteOrderMark when `byte_order_mark` (a file
// read with one is written back with it).
QByteArray join_byte_lines(const QByteArrayList& lines, bool byte_order_mark = false);

// Writes all of `bytes` into `file`. Precondition: `file` is open with QIODevice::Unbuffered, so a
// short write (a full disk) is seen here and not in a buffer flushed later. On failure returns
// false and file.errorString() gives the system's reason (errno is left as the write set it).
bool write_whole(QFileDevice& file, const QByteArray& bytes);

// The system's reason for the error number `system_error`, except that a full disk (ENOSPC) or a
// used-up disk quota (EDQUOT) is named as such: "The disk is full."
QString system_error_message(int system_error);

// Every temporary file the program writes is named so, followed by six letters or digits, in the
// folder of the file it will replace: a hidden name no person chooses for a file of their own, and
// the same 20 bytes beside a file of any length, so the clean-up after a crash recognises exactly
// the program's own leftovers.
inline const QString kTemporaryFilePrefix = QStringLiteral(".plumbrix-tmp-");

// The file a write of `path` replaces: `path` made absolute with every symbolic link resolved, the
// links of its folders and a chain of links at its own name, so that one file named through a link
// and named directly is one file. A link whose target is missing resolves to that missing target.
// Empty when the links loop.
QString written_file_path(const QString& path);

// Why nothing may be written at `path` when it is a symbolic link to a missing file (a drive not
// mounted): a message naming the missing file. Empty for anything else.
QString dangling_link_reason(const QString& path);

// A new content for `path`, written into a temporary file beside the file it replaces and renamed
// over it by commit() after fsync, and the folder synced after the rename, so a crash, a power cut
// or a full disk leaves the old file or the new one whole. A link at `path` is followed
// (written_file_path), and a link whose target is missing (a drive not mounted) is refused, never
// replaced. An existing file's permissions are kept, and its owner and group where the system
// allows it. A name that is not UTF-8 names the file of its own bytes (native_path). Without
// commit() the temporary file is removed when the writer goes out of scope.
class AtomicFile {
  public:
    explicit AtomicFile(QString path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file, so a folder that cannot take the file is known before anything
    // else is done. False with error() on failure.
    bool open();
    // Appends all of `bytes`, a short write tried again for the rest. Precondition: open()
    // succeeded.
    bool write(const QByteArray& bytes);
    // Forces the content onto the disk, renames it over the file and syncs the folder. False with
    // error() on failure; the file is then as it was, except when only the folder's sync failed
    // (the new content is in place, but a power cut might still undo it).
    bool commit();
    // Removes the temporary file; the file stays as it was.
    void cancel();
    // The reason of the last failure: the system's, or the full disk named as such.
    const QString& error() const { return error_; }

  private:
    bool fail(int system_error);

    QString path_;
    QString temporary_;
    int fd_ = -1;
    QString error_;
};

// The system call AtomicFile::write writes with: ::write, unless a test puts one in its place that
// fails as a full disk does (no other way makes a disk full for an unprivileged test).
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
extern WriteCall atomic_file_write_call;

// Writes all of `bytes` to the open file `fd` with `write_call`, repeating a write that stops
// short or is interrupted, so the attempt after a short one reports the reason. False with errno
// set (EIO when the system wrote nothing and gave no reason).
bool write_all(int fd, QByteArrayView bytes, WriteCall write_call = ::write);

// Writes `bytes` through a temporary file that is renamed over `path`, so a crash or a full disk
// leaves the old file whole. On failure returns false and sets `error`.
bool write_bytes_atomically(const QString& path, const QByteArray& bytes, QString* error);

// Creates `path` holding `bytes` unless something is there already, which is kept as it is. The
// bytes are not forced onto the disk, which spares a start on a new data folder the wait for it:
// use this only for contents whose loss in a crash reads the same as a missing or empty file (an
// empty list). On failure returns false and sets `error`; a file cut short is removed.
bool create_file_unless_present(const QString& path, const QByteArray& bytes, QString* error);

// What stands at `path` when it is there but no regular file: "a folder", "a FIFO", "a symbolic
// link", "a socket" or "a device". Empty when nothing is there or a regular file is. Writers that
// replace a file refuse these: a rename would put a file in place of a link or a device.
QString non_regular_file_kind(const QString& path);
// The same for what `path` leads to, a symbolic link followed: empty for a regular file reached
// through a link too.
QString special_file_kind(const QString& path);

// Writes every line followed by CR LF through a temporary file that is renamed over `path`, so a
// crash or a full disk leaves the old file whole. On failure returns false and sets `error`.
bool write_lines(const QString& path, const QStringList& lines, QString* error);

} // namespace plumbrix
