// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Checks which catalogue the locale variables select, that the built-in list is exact, and that
// each compiled catalogue picks plural forms by its own language's rule.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which catalogue the desktop's settings choose, as gettext reads them: LANGUAGE first,
    // else the first of LC_ALL, LC_MESSAGES and LANG that is set.
    void languageFromTheEnvironment_data()
    {
        // Each entry is split at its first '=' into a variable name and its value.
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QString>("catalogue");
        // Keeps each row to a single line: the row's name, the variables to set, and the catalogue
        // expected.
        const auto row = [](const char* name, QStringList variables, const char* catalogue) {
            QTest::newRow(name) << variables << QString::fromLatin1(catalogue);
        };
        row("nothing set", {}, "en");
        row("LANGUAGE", {"LANGUAGE=de"}, "de");
        row("LANGUAGE before a C locale", {"LANGUAGE=de", "LC_ALL=C.UTF-8"}, "de");
        // There is no "it" catalogue, and plain "pt" does not match the only Portuguese one,
        // pt_BR. fr_CA falls back to fr, so fr is chosen before de is reached.
        row("LANGUAGE's first language with a catalogue", {"LANGUAGE=it:pt:fr_CA:de"}, "fr");
        // en_GB reduces to en, and English counts as a match, so the later de is never considered.
        row("English in LANGUAGE wins over later entries", {"LANGUAGE=en_GB:de"}, "en");
        row("LANGUAGE with empty entries", {"LANGUAGE=:es:"}, "es");
        // An empty LANGUAGE is skipped, so the choice falls through to LANG.
        row("empty LANGUAGE is not set", {"LANGUAGE=", "LANG=es_ES.UTF-8"}, "es");
        row("Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, "pt_BR");
        // pt_PT has no catalogue, and Portuguese without BR does not take pt_BR, so the result is
        // English.
        row("Portuguese of Portugal is not Brazilian", {"LANG=pt_PT.UTF-8"}, "en");
        row("codeset and modifier", {"LANG=de_DE.ISO-8859-15@euro"}, "de");
        row("LC_ALL before LC_MESSAGES and LANG", {"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=de_DE", "LANG=es_ES"}, "fr");
        row("LC_MESSAGES before LANG", {"LC_MESSAGES=de_DE.UTF-8", "LANG=es_ES.UTF-8"}, "de");
        // LC_ALL is the first of the three that is set, and a C locale there keeps English even
        // though LANG asks for German.
        row("a C locale stays English", {"LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"}, "en");
        row("POSIX stays English", {"LC_MESSAGES=POSIX", "LANG=de_DE.UTF-8"}, "en");
        row("a language without a catalogue", {"LANG=ja_JP.UTF-8"}, "en");
    }
    void languageFromTheEnvironment()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, catalogue);
        // A default QProcessEnvironment starts empty, so only the row's variables are seen and the
        // test's own locale never leaks in.
        QProcessEnvironment environment;
        // section(0, 0) takes the text before the first '=' and section(1) takes everything after
        // it, so a value that itself holds '=' stays whole.
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QCOMPARE(catalogueFor(desktopLanguages(environment), availableCatalogues()), catalogue);
    }

    // The comparison is on the whole list in this order, so adding, removing or reordering a
    // catalogue changes the expectation.
    void everyLanguageIsBuiltIn() { QCOMPARE(availableCatalogues(), (QStringList{"de", "en", "es", "fr", "pt_BR"})); }

    // The compiled catalogues pick the plural form each language's rule names: French and
    // Brazilian Portuguese count 0 as singular, English, German and Spanish as plural.
    void pluralFormsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Each row gives the catalogue, the count passed as n, and the final text after %n is
        // filled in with that count.
        QTest::newRow("en 0") << "en" << 0 << "0 items moved to Trash";
        QTest::newRow("en 1") << "en" << 1 << "1 item moved to Trash";
        QTest::newRow("en 12") << "en" << 12 << "12 items moved to Trash";
        QTest::newRow("de 0") << "de" << 0 << "0 Objekte in den Papierkorb verschoben";
        QTest::newRow("de 1") << "de" << 1 << "1 Objekt in den Papierkorb verschoben";
        QTest::newRow("de 12") << "de" << 12 << "12 Objekte in den Papierkorb verschoben";
        QTest::newRow("fr 0") << "fr" << 0 << "0 élément mis à la corbeille";
        QTest::newRow("fr 1") << "fr" << 1 << "1 élément mis à la corbeille";
        QTest::newRow("fr 2") << "fr" << 2 << "2 éléments mis à la corbeille";
        QTest::newRow("es 0") << "es" << 0 << "0 elementos movidos a la papelera";
        QTest::newRow("es 1") << "es" << 1 << "1 elemento movido a la papelera";
        QTest::newRow("pt_BR 0") << "pt_BR" << 0 << "0 item movido para a lixeira";
        QTest::newRow("pt_BR 1") << "pt_BR" << 1 << "1 item movido para a lixeira";
        QTest::newRow("pt_BR 2") << "pt_BR" << 2 << "2 itens movidos para a lixeira";
    }
    void pluralFormsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        QTranslator translator;
        // Loads the compiled catalogue for one language from the ":/i18n" resource folder. File
        // name and folder are passed separately, as QTranslator::load takes them.
        QVERIFY(translator.load(QStringLiteral("lumivane_") + language, QStringLiteral(":/i18n")));
        // QTranslator::translate picks the plural form from n but leaves %n in the text, so the
        // count is put in by hand. QCoreApplication::translate would do that step itself.
        QCOMPARE(translator.translate("ReceiptSummary", "%n item(s) moved to Trash", nullptr, count)
                     .replace(QStringLiteral("%n"), QString::number(count)),
                 text);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
