// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

QImage LoadPictureFile(const QString& file) {
    // Only a regular file: a pipe or a device would never end.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    QImageReader reader(file);
    // Measured from its header, before any pixel is read.
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > MaxPicturePixels)
        return {};
    // Null when the file is damaged or Qt will not allocate the picture.
    return reader.read();
}
