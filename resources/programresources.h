// SPDX-License-Identifier: GPL-3.0-or-later
// What the program carries besides the cards and sounds: its pictures, its
// string table and its version record.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

// A picture by name: "WALLBMP100" ... "WALLBMP111" (the wallpapers),
// "TITLE", "ICON16" ...
// "ICON256", and the small pictures "TB_NEWHAND", "TB_UNDO", "TB_STATS",
// "TB_OPTIONS", "TB_EXIT", "TB_HELP", "BTN_PLAY", "BTN_RULES", "SPEAKER",
// "BTN_DEAL", "BTN_CASHIN", each also with "_DISABLED".  A null image when
// there is no such picture.
QImage LoadProgramPicture(const QString& name);

// The title picture with its line under the name in the player's language:
// the build's "TITLE" in English, else the line drawn on "TITLE_BARE".
QImage TitlePicture();

// A picture as a pixmap for the screen: small pictures come in their sharp
// double-resolution form (device pixel ratio 2) when the program has one.
QPixmap LoadProgramPixmap(const QString& name);

// An icon holding the normal and the greyed form of a small picture, for
// buttons that show a different picture when disabled.
QIcon LoadProgramIcon(const QString& name);

// The program's window icon, in the sizes windows are shown with (16 to 64).
QIcon ProgramIcon();

// The string table: 100 ... 111 the wallpaper names.  Empty for any other
// number.
QString LoadResString(int id);

// A value of the version record by its block path, such as
// "\StringFileInfo\040904E4\FileVersion"; nothing when the record has none.
std::optional<QString> QueryVersionValue(const QString& block);
