// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the plain logic (names of hands, the games' questions
// and hints) as a window shows them: translated where they are shown.  The
// logic marks each with QT_TRANSLATE_NOOP (cards/translatable.h), in the
// context "Hands" (hands/) or "Games" (games/).
#pragma once

#include <QString>
#include <string>

// The text translated whole.
QString LogicText(const char* context, const std::string& text);

// A text with numbers in it: each line is looked up with its numbers as %1,
// %2, ... ("Row 3" as "Row %1") and shown with them put back.  A line with no
// translation is shown as it is.
QString LogicNumberText(const char* context, const std::string& text);

// A report of the store (a refused write, the history turned off): its lines
// "Unable to write to <path>", "The system says: <the system's words>" and
// the reasons in the context "Store", numbers as in LogicNumberText; a
// report naming two paths (storeerror.h) is translated whole.
QString StoreMessageText(const std::string& text);

// The name of hand category 0..10 (HandNames).
QString HandNameText(int category);
