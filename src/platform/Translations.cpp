// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace {
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("lumivane_");
const QString kEnglish = QStringLiteral("en");

// "de_DE.UTF-8@euro" -> "de_DE"
QString withoutCodesetAndModifier(QString locale)
{
    // Cuts at the first '.' or '@'; a locale with neither is kept whole, then trimmed of
    // surrounding spaces.
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        locale.truncate(cut);
    return locale.trimmed();
}

bool isEnglish(const QString& locale)
{
    // "C", "POSIX", "en" and any "en_…" count as English.
    return locale == QStringLiteral("C") || locale == QStringLiteral("POSIX") || locale == kEnglish ||
           locale.startsWith(QStringLiteral("en_"));
}
} // namespace

QStringList desktopLanguages(const QProcessEnvironment& environment)
{
    QStringList requested;
    const QString list = environment.value(QStringLiteral("LANGUAGE"));
    if (!list.isEmpty()) {
        // "fr:de" gives "fr" and "de"; empty pieces between colons are dropped below.
        requested = list.split(QLatin1Char(':'));
    } else {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString locale = environment.value(QString::fromLatin1(name));
            if (!locale.isEmpty()) {
                requested.append(locale);
                // Only the first variable that is set counts: LC_ALL wins over LC_MESSAGES and
                // LANG.
                break;
            }
        }
    }
    QStringList languages;
    for (const QString& entry : std::as_const(requested)) {
        const QString language = withoutCodesetAndModifier(entry);
        if (!language.isEmpty())
            languages.append(language);
    }
    return languages;
}

QString catalogueFor(const QStringList& languages, const QStringList& available)
{
    for (const QString& language : languages) {
        // An English entry ends the search even when later entries have catalogues: "en_GB", "de"
        // gives "en".
        if (isEnglish(language))
            return kEnglish;
        if (available.contains(language))
            return language;
        // "de_AT" gives base "de"; "pt" is its own base, so "pt_BR" is never picked for it.
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (available.contains(base))
            return base;
    }
    return kEnglish;
}

QStringList availableCatalogues()
{
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(kCataloguePrefix.size()).chopped(3));
    return languages;
}

QString installTranslations(TextLanguage language)
{
    // QPointer becomes null if the translator is deleted elsewhere, and deleting null does
    // nothing.
    static QPointer<QTranslator> installed;
    // Deleting the earlier translator also removes it from the application.
    delete installed;
    const QString chosen =
        language == TextLanguage::English
            ? kEnglish
            : catalogueFor(desktopLanguages(QProcessEnvironment::systemEnvironment()), availableCatalogues());
    // Parented to the application so it lives as long as the application does.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(kCataloguePrefix + chosen, kCatalogueFolder)) {
        delete translator;
        // A failed load returns an empty string and leaves no catalogue installed, the earlier one
        // being gone already.
        return {};
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return chosen;
}
