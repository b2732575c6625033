// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: chosen from the desktop's locale as
// gettext chooses it, English when the program has no translation for it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Reads one environment variable; empty when it is not set.
using TEnvironment = std::function<QString(const char* name)>;

// The process's own environment.
QString ProcessEnvironment(const char* name);

// The languages the program carries translations for ("de", "fr"), English
// not among them.
QStringList TranslatedLanguages();

// The language to speak, one of `available`, or empty for English.  The
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; LANGUAGE,
// a colon-separated list of preferences, comes first unless the locale is
// "C" or "POSIX" (or none is set), as gettext has it.  "de_AT.UTF-8@euro"
// asks for "de_AT", then "de".
QString ChooseLanguage(const TEnvironment& environment, const QStringList& available);

// Installs on the application the translators of `language` (the program's
// own and Qt's for its standard buttons), replacing those installed before;
// an empty language goes back to English.  Needs a QCoreApplication.
void InstallTranslations(const QString& language);

// The language installed last; empty for English.
QString InstalledLanguage();
