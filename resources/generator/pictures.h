// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures other than the wallpapers: the title, the icon,
// the toolbar and button pictures.
#pragma once

#include <QImage>
#include <QString>

// 490 x 93, transparent around the lettering; without the line under the
// name when `withLine` is false (the program draws it in other languages).
QImage MakeTitlePicture(bool withLine);
// The program icon at size x size pixels.
QImage MakeProgramIcon(int size);

// Small pictures by name (see ProgramPictureNames), drawn at scale 1 or 2.
// Names ending in "_DISABLED" give the greyed form of the picture.
QImage MakeSmallPicture(const QString& name, int scale);

