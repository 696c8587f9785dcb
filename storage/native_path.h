// File names as the system has them: bytes, which need not be UTF-8, kept whole inside a QString.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace plumbrix {

// The name decoded as UTF-8, except that every byte that is no part of UTF-8 becomes one lone
// surrogate, U+DC80 to U+DCFF, which no decoded text holds: native_path gives the very bytes back,
// where Qt's own decoding would make each of them U+FFFD and name another file. Shown to a person,
// such a byte appears as a replacement character.
QString path_from_native(QByteArrayView bytes);

// The bytes the system knows the file by: `path` as UTF-8, each lone surrogate U+DC80..U+DCFF as
// the byte it stands for. For a path of ordinary text this is QFile::encodeName(path).
QByteArray native_path(QStringView path);

} // namespace plumbrix
