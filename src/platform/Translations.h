// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Lumivane's texts in the languages it has: one compiled catalogue per language, built into
// the program as :/i18n/lumivane_LANG.qm. English has a catalogue too, since it gives the
// English forms of every counted text ("1 item", "12 items").

// The languages the desktop asks for, most wanted first: the colon-separated LANGUAGE list
// when it is set and not empty, else the one locale named by the first of LC_ALL, LC_MESSAGES
// and LANG that is set. Each entry loses its codeset and modifier ("de_DE.UTF-8@euro" is
// "de_DE"); empty entries are dropped.
QStringList desktopLanguages(const QProcessEnvironment& environment);

// The catalogue for `languages` among `available` ("de", "pt_BR", …): the first entry that
// has a catalogue of its own or one of its language ("de" for "de_AT", never "pt_BR" for
// "pt"). An English entry, "C" or "POSIX" before any such entry, or no such entry at all,
// means English: "en".
QString catalogueFor(const QStringList& languages, const QStringList& available);

// The languages that have a catalogue built into the program.
QStringList availableCatalogues();

enum class TextLanguage {
    Desktop, // the language the desktop asks for, in the environment of this process
    English, // for output that scripts read, which must not change with the user's language
};

// Installs the catalogue of `language` into the application, in place of one an earlier call
// installed; returns the language it installed ("en" when there is nothing better). Needs a
// QCoreApplication.
QString installTranslations(TextLanguage language);
