// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file the player chose (a table background): read only when it is
// a regular file, and refused when its picture would be too large to hold.
#pragma once

#include <QImage>
#include <QString>

// The most pixels a picture file may have: 256 MB as 32-bit pixels.
inline constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

// The file's picture; null when it is no regular file, cannot be read or is
// damaged, or has more than MaxPicturePixels.
QImage LoadPictureFile(const QString& file);
