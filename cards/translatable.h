// SPDX-License-Identifier: GPL-3.0-or-later
// Marks an English text of the plain logic that a window shows translated
// (ui/logictexts.h), so that the translation tools find it.  The logic itself
// keeps and compares the English text and never links Qt.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
