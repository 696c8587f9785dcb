// File names as the system has them: bytes, which need not be UTF-8, kept whole inside a QString.
#include "native_path.h"

namespace plumbrix {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + a byte of 0x80..0xFF

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are no valid sequence
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, beyond
// U+10FFFF).
qsizetype utf8_sequence(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80; // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        if (lead == 0xED)
            high = 0x9F; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString path_from_native(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = utf8_sequence(bytes, i);
        if (length == 0) {
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes.at(i))));
            ++i;
            continue;
        }
        // Decoded here rather than by QString::fromUtf8, which drops a byte order mark that
        // starts its input (so does QString::fromUcs4): a name may hold U+FEFF anywhere, and it
        // must give its bytes back.
        char32_t code = length == 1 ? static_cast<unsigned char>(bytes.at(i))
                                    : static_cast<unsigned char>(bytes.at(i)) & (0x7F >> length);
        for (qsizetype k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes.at(i + k)) & 0x3F);
        if (QChar::requiresSurrogates(code)) {
            path += QChar(QChar::highSurrogate(code));
            path += QChar(QChar::lowSurrogate(code));
        } else {
            path += QChar(char16_t(code));
        }
        i += length;
    }
    return path;
}

QByteArray native_path(QStringView path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype from = 0; // the start of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path.at(i).unicode();
        const bool paired = QChar::isHighSurrogate(u) && i + 1 < path.size() &&
                            QChar::isLowSurrogate(path.at(i + 1).unicode());
        if (paired) {
            ++i;
            continue;
        }
        if (u < kEscapeBase + 0x80 || u > kEscapeBase + 0xFF)
            continue;
        bytes += path.sliced(from, i - from).toUtf8();
        bytes += static_cast<char>(u - kEscapeBase);
        from = i + 1;
    }
    bytes += path.sliced(from).toUtf8();
    return bytes;
}

} // namespace plumbrix
