// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/rawpicture.h"

#include <cstring>

namespace {
constexpr char Magic[4] = {'T', 'R', 'S', 'I'};
// Four magic bytes plus four 32-bit words.
constexpr int HeaderSize = 20;

// Least significant byte first: 300 becomes 2C 01 00 00.
void PutWord(QByteArray& out, quint32 value) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the little-endian word PutWord writes; the caller must already have checked that at + 3
// lies within the data.
quint32 Word(const uchar* data, int at) {
    return static_cast<quint32>(data[at]) | static_cast<quint32>(data[at + 1]) << 8 |
           static_cast<quint32>(data[at + 2]) << 16 | static_cast<quint32>(data[at + 3]) << 24;
}
} // namespace

QByteArray EncodeRawPicture(const QImage& source) {
    // Premultiplied pixels are what the painter draws from without converting.
    const QImage image = source.hasAlphaChannel()
                             ? source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             : source.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    out.append(Magic, 4);
    PutWord(out, static_cast<quint32>(image.width()));
    PutWord(out, static_cast<quint32>(image.height()));
    // The format is stored as Qt's enum number, so reader and writer must agree on
    // QImage::Format's values.
    PutWord(out, static_cast<quint32>(image.format()));
    PutWord(out, static_cast<quint32>(image.bytesPerLine()));
    // sizeInBytes is bytesPerLine times height, so any line padding is stored too.
    out.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return out;
}

QImage DecodeRawPicture(const uchar* data, qsizetype size) {
    if (data == nullptr || size < HeaderSize || std::memcmp(data, Magic, 4) != 0)
        return {};
    const quint32 width = Word(data, 4);
    const quint32 height = Word(data, 8);
    const auto format = static_cast<QImage::Format>(Word(data, 12));
    const quint32 bytesPerLine = Word(data, 16);
    // Only the two formats EncodeRawPicture writes are accepted.
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32)
        return {};
    // The 16384 limit keeps width * 4 inside 32 bits, and the byte count is multiplied as
    // qsizetype; extra bytes after the pixels are allowed.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || bytesPerLine < width * 4 ||
        size - HeaderSize < qsizetype(bytesPerLine) * height)
        return {};
    const uchar* pixels = data + HeaderSize;
    QImage image(pixels, int(width), int(height), int(bytesPerLine), format);
    // 32-bit pixels must lie on a 4-byte boundary; otherwise keep a copy.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0)
        return image.copy();
    return image;
}
