// Text files as lists of lines: tolerant reading, CR LF writing that never leaves half a file.
#include "text_file.h"

#include <QFile>
#include <QSaveFile>

namespace plumbrix {

ReadLinesResult read_lines(const QString& path) {
    ReadLinesResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    const QString text = QString::fromUtf8(bytes);

    // A line ends at CR LF, LF or a lone CR; text after the last ending is a line of its own.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        result.lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        result.lines.append(text.mid(start));
    result.ok = true;
    return result;
}

QByteArray encode_lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
    const QByteArray bytes = encode_lines(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace plumbrix
