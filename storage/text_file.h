// Text files as lists of lines: tolerant reading, CR LF writing that never leaves half a file.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace plumbrix {

struct ReadLinesResult {
    bool ok = false;
    QStringList lines; // one entry per line, endings removed; an empty file gives no lines
    QString error;     // the system's reason when !ok, e.g. "No such file or directory"
};

// Reads a whole file as UTF-8 lines ended by CR LF, LF or CR; a last line may lack its ending.
ReadLinesResult read_lines(const QString& path);

// The bytes write_lines puts in a file: every line as UTF-8 followed by CR LF.
QByteArray encode_lines(const QStringList& lines);

// Writes all of `bytes` into `file`. Precondition: `file` is open with QIODevice::Unbuffered, so a
// short write (a full disk) is seen here and not in a buffer flushed by QSaveFile::commit(), which
// in Qt 6.4 ignores that failure and renames the cut-off file into place. On failure returns false
// and file.errorString() gives the system's reason.
bool write_whole(QFileDevice& file, const QByteArray& bytes);

// Writes every line followed by CR LF through a temporary file that is renamed over `path`, so a
// crash or a full disk leaves the old file whole. On failure returns false and sets `error`.
bool write_lines(const QString& path, const QStringList& lines, QString* error);

// Replaces `destination` by an exact copy of `source` through a temporary file, so the copy
// carries the time of copying and a failed copy leaves `destination` as it was. False when the
// source cannot be read or the destination cannot be written.
bool copy_file_atomically(const QString& source, const QString& destination);

} // namespace plumbrix
