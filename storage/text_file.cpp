// Text files as lists of lines: tolerant reading, CR LF writing that never leaves half a file.
#include "text_file.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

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
    // The next CR and the next LF are looked up with QString's vectorised search for one
    // character, not char by char.
    qsizetype next_cr = text.indexOf(QChar(u'\r'));
    qsizetype next_lf = text.indexOf(QChar(u'\n'));
    qsizetype start = 0;
    while (next_cr >= 0 || next_lf >= 0) {
        const qsizetype end =
            next_cr < 0 ? next_lf : (next_lf < 0 ? next_cr : std::min(next_cr, next_lf));
        result.lines.append(text.mid(start, end - start));
        start = end == next_cr && next_lf == end + 1 ? end + 2 : end + 1;
        if (next_cr >= 0 && next_cr < start)
            next_cr = text.indexOf(QChar(u'\r'), start);
        if (next_lf >= 0 && next_lf < start)
            next_lf = text.indexOf(QChar(u'\n'), start);
    }
    if (start < text.size())
        result.lines.append(text.mid(start));
    result.ok = true;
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

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
    const QByteArray bytes = encode_lines(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !write_whole(file, bytes) ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool copy_file_atomically(const QString& source, const QString& destination) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    QSaveFile out(destination);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write_whole(out, bytes) &&
           out.commit();
}

} // namespace plumbrix
