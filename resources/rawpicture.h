// SPDX-License-Identifier: GPL-3.0-or-later
// The form in which the program carries its pictures: a small header and the
// pixels as they lie in memory, so that showing a picture needs no decoding
// (the image is made straight over the resource's bytes).
#pragma once

#include <QByteArray>
#include <QImage>

// Header: "TRSI", width, height, QImage format, bytes per line (32-bit little
// endian each), then height × bytes-per-line pixel bytes.
QByteArray EncodeRawPicture(const QImage& image);

// An image over the bytes (not copied: they must outlive it and every copy's
// first write detaches).  A null image when the bytes are no such picture.
QImage DecodeRawPicture(const uchar* data, qsizetype size);
