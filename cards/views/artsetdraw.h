// SPDX-License-Identifier: GPL-3.0-or-later
// Draws pictures of the card art at one size in parallel: the card images'
// sets fitted to a window are drawn here, off the paint path.
#pragma once

#include <QImage>
#include <QSize>
#include <vector>

// The pictures of these resource numbers at size (logical pixels) for a
// screen of this pixel ratio, ready to show (transparent corners), in the
// given order.  The work is shared among the processor's cores, the calling
// thread included.
std::vector<QImage> DrawArtPictures(const std::vector<int>& resources, QSize size,
                                    double pixelRatio);
