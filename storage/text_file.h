// Text files as lists of lines: tolerant reading, CR LF writing that never leaves half a file.
#pragma once

#include <QByteArray>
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

// Writes every line followed by CR LF through a temporary file that is renamed over `path`, so a
// crash or a full disk leaves the old file whole. On failure returns false and sets `error`.
bool write_lines(const QString& path, const QStringList& lines, QString* error);

} // namespace plumbrix
