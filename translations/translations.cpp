// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Parented to the application, so they end with it.
QPointer<QTranslator> programTranslator;
// Holds Qt's own translator for the chosen language. Being a QPointer, it goes null once its
// translator is deleted, so RemoveTranslator never deletes it twice.
QPointer<QTranslator> qtTranslator;
// Set only after the program's own translator has loaded and been installed; it stays empty
// otherwise, which means English.
QString installedLanguage;

// A locale that asks for no language: unset, "C", "POSIX", or a "C." form such as "C.UTF-8". For
// the caller, any of these means English.
bool IsPlainLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

// "de_AT.UTF-8@euro" -> {"de_AT", "de"}.
QStringList Candidates(QString entry) {
    // An entry that is only a codeset or modifier, such as ".UTF-8" or "@euro", becomes empty here
    // and gives no candidates.
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    QStringList names;
    if (entry.isEmpty())
        return names;
    names << entry;
    const QString language = entry.section(QLatin1Char('_'), 0, 0);
    // A bare language such as "de" equals its own first section, so it is listed only once.
    if (language != entry)
        names << language;
    return names;
}

void RemoveTranslator(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        // The translator is removed from the application before it is deleted, and the QPointer
        // then reads null.
        delete translator;
    }
}

QTranslator* LoadTranslator(const QString& file) {
    // Parented to the application, so a translator that is never removed is deleted along with it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return translator;
    // A file that fails to load, or a translator the application refuses, leaves nothing behind;
    // the caller sees null.
    delete translator;
    return nullptr;
}

} // namespace

QString ProcessEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tressalo_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(9).chopped(3);
    return languages;
}

QString ChooseLanguage(const TEnvironment& environment, const QStringList& available) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        // A variable that is set but empty counts as unset, and the search moves on to the next
        // name.
        if (!locale.isEmpty())
            break;
    }
    if (IsPlainLocale(locale))
        return {};
    // The LANGUAGE entries come first and the locale is appended as the last fallback.
    QStringList preferences = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    preferences << locale;
    for (const QString& preference : preferences) {
        // English is the program's own language: asked for, it is spoken.
        if (preference.startsWith(QLatin1String("en")) || IsPlainLocale(preference))
            return {};
        // Each preference is tried whole and then by its language before the next one. For
        // example, "fr_CA:de" with only "de" available tries fr_CA, then fr, then matches de.
        for (const QString& candidate : Candidates(preference))
            if (available.contains(candidate))
                return candidate;
    }
    return {};
}

void InstallTranslations(const QString& language) {
    // Previous translators are cleared first, so a language that fails to load leaves the program
    // in English.
    RemoveTranslator(programTranslator);
    RemoveTranslator(qtTranslator);
    installedLanguage.clear();
    if (language.isEmpty())
        return;
    programTranslator = LoadTranslator(QStringLiteral(":/i18n/tressalo_%1.qm").arg(language));
    // Without the program's own texts, Qt's are not loaded either.
    if (!programTranslator)
        return;
    installedLanguage = language;
    // Qt's own texts (the standard dialogs' buttons) where the system has them.
    qtTranslator = LoadTranslator(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                      .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
}

QString InstalledLanguage() {
    return installedLanguage;
}
