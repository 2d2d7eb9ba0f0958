// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The catalogues of translations/ against the texts of the code: each holds every text,
// each translated, with the placeholders of its source and, for a counted text, the plural
// forms of its language.
namespace {

// One message of a catalogue. The key joins context and source, so the same source text in two
// contexts counts as two texts. For a plain text, forms holds its one translation; for a counted
// text, it holds each numerusform in file order.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;      // "unfinished", "vanished", "obsolete", or empty when done
    QStringList forms; // the translation, or each plural form
    QString key() const { return context + QStringLiteral(" | ") + source; }
};

// error stays empty unless the file could not be opened or its XML broke off. The messages read
// before a break are kept.
struct Catalogue {
    QString language;
    QList<Message> messages;
    QString error;
};

// Streams the .ts XML one start element at a time. context carries over from the last name element
// to each message after it. A message is appended when its translation element starts, so the
// source must already have been read. Plural forms that follow are added to that appended copy,
// not to the local message.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = QStringLiteral("cannot read ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each message element starts afresh with the current context. A message without
            // numerus="yes" reads as plain.
            message =
                Message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A counted translation holds numerusform children rather than text, so its forms are
            // collected one by one below. It is appended with none yet.
            if (!message.numerus)
                message.forms = {xml.readElementText()};
            catalogue.messages.append(message);
        } else if (name == QLatin1String("numerusform")) {
            // A numerusform only occurs inside a translation, which has already appended its
            // message, so last() is the message it belongs to.
            catalogue.messages.last().forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        catalogue.error = path + QStringLiteral(": ") + xml.errorString();
    return catalogue;
}

// %1 … %99 (also %L1) and %n (also %Ln), sorted: a translation may reorder them.
QStringList placeholders(const QString& text)
{
    // The optional L covers localised numbers. A one- or two-digit number that starts at 1, or n,
    // must follow. Example: "%2 of %1 (%Ln)" gives ["%1", "%2", "%Ln"] after sorting. "%10"
    // matches whole because the second digit is taken when present.
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// How many plural forms Qt's rule gives each language we ship.
const QHash<QString, int> kPluralForms = {
    {"en", 2}, {"de", 2}, {"fr", 2}, {"es", 2}, {"pt_BR", 2},
};

// The root of the source tree, taken from the environment. When the variable is unset this is
// empty, and the paths built from it start at "/".
QString sourceDir()
{
    return qEnvironmentVariable("LUMIVANE_SOURCE_DIR");
}

} // namespace

// initTestCase makes updated copies once. Then catalogue runs once per committed .ts file and
// compares it with its updated copy.
class CataloguesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_updated;

private Q_SLOTS:
    // The catalogues as the update script leaves them: whatever it would add or drop is a
    // text the committed catalogue lacks, or one the code no longer has.
    void initTestCase()
    {
        // The script runs on copies in a temporary folder, so the committed catalogues are never
        // rewritten by the test.
        QVERIFY(m_updated.isValid());
        const QDir translations(sourceDir() + QStringLiteral("/translations"));
        for (const QString& name : translations.entryList({QStringLiteral("lumivane_*.ts")}))
            QVERIFY(QFile::copy(translations.filePath(name), m_updated.filePath(name)));
        QProcess update;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the update script at the copies and hands it the lupdate program to use.
        environment.insert(QStringLiteral("LUMIVANE_TS_DIR"), m_updated.path());
        environment.insert(QStringLiteral("LUPDATE"), qEnvironmentVariable("LUMIVANE_LUPDATE"));
        update.setProcessEnvironment(environment);
        // Lets the script's error output show in the test log, so a failing update says why.
        update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        update.start(sourceDir() + QStringLiteral("/scripts/update-translations.sh"), {});
        // Allows the update two minutes. A timeout, a crash or a non-zero exit fails the whole
        // test case before any row runs.
        QVERIFY(update.waitForFinished(120000));
        QCOMPARE(update.exitStatus(), QProcess::NormalExit);
        QCOMPARE(update.exitCode(), 0);
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("file");
        const QDir translations(sourceDir() + QStringLiteral("/translations"));
        const QStringList files = translations.entryList({QStringLiteral("lumivane_*.ts")});
        // Requiring the English catalogue means a wrong source folder, which lists no files, fails
        // here instead of passing with no rows.
        QVERIFY(files.contains(QStringLiteral("lumivane_en.ts")));
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << name;
    }
    void catalogue()
    {
        QFETCH(QString, file);
        const Catalogue committed = readCatalogue(sourceDir() + QStringLiteral("/translations/") + file);
        const Catalogue updated = readCatalogue(m_updated.filePath(file));
        QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
        QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
        // Without a known plural count, counted texts cannot be checked, so an unknown language
        // stops the row here.
        QVERIFY2(kPluralForms.contains(committed.language),
                 qPrintable(QStringLiteral("no plural count for language '%1'").arg(committed.language)));
        const int pluralForms = kPluralForms.value(committed.language);

        QStringList problems;
        QSet<QString> committedKeys;
        for (const Message& message : committed.messages)
            committedKeys.insert(message.key());
        QSet<QString> codeKeys;
        // A key that the update produced but the committed file lacks is a text the code has that
        // nobody has added yet.
        for (const Message& message : updated.messages) {
            codeKeys.insert(message.key());
            if (!committedKeys.contains(message.key()))
                problems.append(QStringLiteral("not in the catalogue: ") + message.key());
        }
        // In the other direction, a committed key the update no longer produces is a text the code
        // dropped.
        for (const QString& key : std::as_const(committedKeys)) {
            if (!codeKeys.contains(key))
                problems.append(QStringLiteral("no longer in the code: ") + key);
        }
        for (const Message& message : committed.messages) {
            // Any marked message counts as a problem: unfinished, vanished or obsolete. Its forms
            // are not checked further.
            if (!message.type.isEmpty()) {
                problems.append(message.type + QStringLiteral(": ") + message.key());
                continue;
            }
            // Example: a counted text in "de" needs 2 forms and a plain one needs 1. A counted
            // text with 1 form is reported as "1 forms instead of 2".
            const int expectedForms = message.numerus ? pluralForms : 1;
            if (message.forms.size() != expectedForms) {
                problems.append(
                    QStringLiteral("%1 forms instead of %2: ").arg(message.forms.size()).arg(expectedForms) +
                    message.key());
                continue;
            }
            // Each form is checked on its own. Example: source "%n files" with forms "%n Datei"
            // and "Dateien" fails on the second, because [] differs from ["%n"].
            for (const QString& form : message.forms) {
                if (form.trimmed().isEmpty())
                    problems.append(QStringLiteral("empty: ") + message.key());
                else if (placeholders(form) != placeholders(message.source))
                    problems.append(QStringLiteral("placeholders differ: ") + message.key() + QStringLiteral(" -> ") +
                                    form);
            }
        }
        // All problems of the file are reported in one failure rather than stopping at the first.
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n')) +
                                                QStringLiteral("\n(run scripts/update-translations.sh and translate "
                                                               "what it marks unfinished)")));
    }
};

QTEST_GUILESS_MAIN(CataloguesTest)
#include "CataloguesTest.moc"
