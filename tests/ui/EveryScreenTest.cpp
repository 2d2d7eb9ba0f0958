// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTree.h"
#include "Appearance.h"
#include "DemoTree.h"
#include "LumivaneApp.h"
#include "QuickFind.h"
#include "ScreenInspection.h"
#include "ScreenTour.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "platform/Workspace.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

using namespace testsupport;

namespace {
// Every text of the window, marked and made a third longer, as a translation into a wordier
// language would: the marks show what no translation reaches, the length what does not fit.
class PseudoTranslator : public QTranslator {
public:
    static constexpr QChar kMark = QChar(0x27E6); // ⟦

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString source = QString::fromUtf8(sourceText);
        return kMark + source + QString(source.size() / 3, QChar(0x00E5)) + QChar(0x27E7);
    }
};

// Items that show what is on the user's disk (names, paths, sizes), not words of the window. The
// treemap's labels and its tooltip are names and paths with sizes; the counts among them come
// from the same translated text the folder rows show. The home page is an address.
const QStringList kDataItems = {
    QStringLiteral("fileName"),       QStringLiteral("folderPath"),       QStringLiteral("scannedPath"),
    QStringLiteral("sizeText"),       QStringLiteral("cardTotal"),        QStringLiteral("searchField"),
    QStringLiteral("metricValue"),    QStringLiteral("categoryRowBytes"), QStringLiteral("targetSize"),
    QStringLiteral("receiptBytes"),   QStringLiteral("targetPath"),       QStringLiteral("childName"),
    QStringLiteral("childSize"),      QStringLiteral("breadcrumb"),       QStringLiteral("treemap"),
    QStringLiteral("treemapTooltip"), QStringLiteral("aboutHomePage"),
};

std::unique_ptr<LumivaneApp> startOnDemoHome(const TestHome& home)
{
    if (!writeDemoHome(home.path(), home.now()))
        return nullptr;
    PlatformServices services = home.services();
    services.trash = std::make_shared<FreedesktopTrash>(home.path() + "/.local/share");
    auto app = std::make_unique<LumivaneApp>(std::move(services));
    app->workspace().setUseFileManagerService(false);
    if (!app->start() || !QTest::qWaitForWindowExposed(app->window()))
        return nullptr;
    app->window()->resize(app->window()->minimumSize());
    return app;
}
} // namespace

// Every screen and dialog of the window, visited the way the screenshot tour does it, looked
// at in the light and the dark scheme.
class EveryScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LumivaneApp::prepareStyle();
    }

    void schemeFollowsTheDesktopElseThePalette_data()
    {
        QTest::addColumn<DesktopColorScheme::Preference>("preference");
        QTest::addColumn<QColor>("paletteWindow");
        QTest::addColumn<ColorScheme>("expected");
        using P = DesktopColorScheme::Preference;
        QTest::newRow("desktop prefers dark on a light palette") << P::Dark << QColor(Qt::white) << ColorScheme::Dark;
        QTest::newRow("desktop prefers light on a dark palette")
            << P::Light << QColor(0x20, 0x20, 0x20) << ColorScheme::Light;
        QTest::newRow("no preference, dark palette")
            << P::NoPreference << QColor(0x30, 0x30, 0x34) << ColorScheme::Dark;
        QTest::newRow("no preference, light palette")
            << P::NoPreference << QColor(0xEF, 0xEF, 0xEF) << ColorScheme::Light;
    }
    void schemeFollowsTheDesktopElseThePalette()
    {
        QFETCH(DesktopColorScheme::Preference, preference);
        QFETCH(QColor, paletteWindow);
        QFETCH(ColorScheme, expected);
        QCOMPARE(Appearance::schemeFor(preference, paletteWindow), expected);
    }

    // Every hue can be text on every background of its scheme, also on the light tint of a card
    // made from it.
    void huesReadAsTextOnEveryBackground_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("light") << ColorScheme::Light;
        QTest::newRow("dark") << ColorScheme::Dark;
    }
    void huesReadAsTextOnEveryBackground()
    {
        QFETCH(ColorScheme, scheme);
        QStringList low;
        for (const QString& hue : paletteHueNames()) {
            const QColor ink = paletteColor(hue, scheme);
            QList<QColor> backgrounds;
            for (const QString& background : paletteBackgroundNames()) {
                const QColor under = paletteColor(background, scheme);
                QColor tint = ink;
                tint.setAlphaF(0.08);
                backgrounds << under << composited(tint, under);
            }
            for (const QColor& background : backgrounds) {
                if (contrastRatio(ink, background) < 4.5)
                    low << hue + QStringLiteral(" on ") + background.name();
            }
        }
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
        const QColor onFill = paletteColor(QStringLiteral("onFill"), scheme);
        QVERIFY(contrastRatio(onFill, paletteColor(QStringLiteral("accentFill"), scheme)) >= 4.5);
        QVERIFY(contrastRatio(onFill, paletteColor(QStringLiteral("destructiveFill"), scheme)) >= 4.5);
    }

    // The Controls' own parts draw text with the window's palette roles: each pair they draw
    // reads (4.5:1), and the focus ring stands out of every background (3:1, as WCAG asks of
    // what is not text).
    void controlsTextReadsInBothSchemes_data() { huesReadAsTextOnEveryBackground_data(); }
    void controlsTextReadsInBothSchemes()
    {
        QFETCH(ColorScheme, scheme);
        const auto role = [&](const QString& name) { return paletteColor(controlsPaletteColorName(name), scheme); };
        QStringList low;
        for (const ControlsTextPair& pair : controlsTextPairs()) {
            const double ratio = contrastRatio(role(pair.text), role(pair.background));
            if (ratio < 4.5)
                low << QStringLiteral("%1 on %2 (%3): %4:1")
                           .arg(pair.text, pair.background, pair.where)
                           .arg(ratio, 0, 'f', 2);
        }
        for (const QString& background : paletteBackgroundNames() + QStringList{QStringLiteral("windowBackground")}) {
            const double ratio =
                contrastRatio(paletteColor(QStringLiteral("focus"), scheme), paletteColor(background, scheme));
            if (ratio < 3)
                low << QStringLiteral("focus ring on %1: %2:1").arg(background).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
        for (const QString& name : controlsPaletteRoles())
            QVERIFY2(paletteColorNames().contains(controlsPaletteColorName(name)), qPrintable(name));
    }

    // What each screen really draws: the colour of every shown text against the pixels behind it.
    // At the minimum window size every text still fits, from 0.8 to 1.5 times the desktop's
    // font size (and at 1.5 times no word breaks and no sort order or section title is cut): the light scheme is looked
    // at with the largest font, the dark with the smallest. And what a screen reader hears: every control has a name,
    // and select boxes say whether they are checked.
    void everyScreenIsReadableInBothSchemes()
    {
        TestHome home;
        Appearance* appearance = Appearance::instance();
        appearance->setSchemeOverride(ColorScheme::Light);
        const QFont normalFont = QGuiApplication::font();
        QFont largeFont = normalFont;
        largeFont.setPixelSize(QFontInfo(normalFont).pixelSize() * 3 / 2);
        QFont smallFont = normalFont;
        smallFont.setPixelSize(QFontInfo(normalFont).pixelSize() * 4 / 5);
        QGuiApplication::setFont(largeFont);
        const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(normalFont); });
        const std::unique_ptr<LumivaneApp> started = startOnDemoHome(home);
        QVERIFY(started);
        LumivaneApp& app = *started;

        QStringList problems;
        const bool toured = tourScreens(app, home.path(), [&](const QString& name, QQuickWindow* window) {
            for (const QString& text : inspection::lowContrastTexts(window) + inspection::overflowingTexts(window))
                problems << name + QStringLiteral(": ") + text;
            // With the large font: no word broken in the middle, no sort order or section cut short.
            for (const QString& text :
                 inspection::brokenWords(window) +
                     inspection::cutTexts(window, {QStringLiteral("sortMenu"), QStringLiteral("sidebarRow")}))
                problems << name + QStringLiteral(": ") + text;
            for (const QString& control : accessible::unnamedControls(window))
                problems << name + QStringLiteral(": no accessible name for ") + control;
            if (name == QStringLiteral("selection") && !anyCheckedBox(window))
                problems << name + QStringLiteral(": no select box reads as checked");
            appearance->setSchemeOverride(ColorScheme::Dark);
            QGuiApplication::setFont(smallFont);
            settleEvents(120);
            for (const QString& text : inspection::lowContrastTexts(window) + inspection::overflowingTexts(window))
                problems << name + QStringLiteral(" (dark, small font): ") + text;
            appearance->setSchemeOverride(ColorScheme::Light);
            QGuiApplication::setFont(largeFont);
            return true;
        });
        appearance->setSchemeOverride(std::nullopt);
        QVERIFY(toured);
        for (const QString& problem : problems)
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), "see the warnings above");
    }

    // The sort menu open with an entry under the keyboard's highlight: every entry reads, in
    // both schemes.
    void openSortMenuReadsInBothSchemes()
    {
        TestHome home;
        const std::unique_ptr<LumivaneApp> app = startOnDemoHome(home);
        QVERIFY(app);
        QVERIFY(scanAndWait(app->scan(), home.path()));
        QQuickWindow* window = app->window();
        window->setProperty("section", QStringLiteral("All Files"));
        QQuickItem* menu = nullptr;
        QVERIFY(waitUntil([&] {
            menu = qobject_cast<QQuickItem*>(findQuickObject(window, QStringLiteral("sortMenu")));
            return menu && menu->isVisible();
        }));
        Appearance* appearance = Appearance::instance();
        const auto restore = qScopeGuard([&] { appearance->setSchemeOverride(std::nullopt); });
        for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
            appearance->setSchemeOverride(scheme);
            QObject* popup = menu->property("popup").value<QObject*>();
            QVERIFY(popup);
            QMetaObject::invokeMethod(popup, "open");
            QVERIFY(waitUntil([&] { return popup->property("opened").toBool(); }));
            QMetaObject::invokeMethod(menu, "incrementCurrentIndex"); // highlights the next entry
            settleEvents(120);
            QVERIFY(menu->property("highlightedIndex").toInt() >= 0);
            const QStringList low = inspection::lowContrastTexts(window);
            QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
            QMetaObject::invokeMethod(popup, "close");
            QVERIFY(waitUntil([&] { return !popup->property("visible").toBool(); }));
        }
    }

    // Under a pseudo-translation, at the minimum window size: every word of the window is
    // translated, and the longer texts still fit.
    void pseudoTranslatedScreensFit()
    {
        PseudoTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        TestHome home;
        const std::unique_ptr<LumivaneApp> app = startOnDemoHome(home);
        QVERIFY(app);
        QStringList problems;
        const bool toured = tourScreens(*app, home.path(), [&](const QString& name, QQuickWindow* window) {
            const QStringList found = inspection::untranslatedTexts(window, kDataItems, PseudoTranslator::kMark) +
                                      inspection::overflowingTexts(window);
            for (const QString& text : found)
                problems << name + QStringLiteral(": ") + text;
            return true;
        });
        QVERIFY(toured);
        for (const QString& problem : problems)
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), "see the warnings above");
    }

    // The catalogues we ship, at the minimum window size: their texts fit as the pseudo-
    // translation's do (English is what the other tours see).
    void translatedScreensFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableCatalogues()) {
            if (language != QStringLiteral("en"))
                QTest::newRow(qPrintable(language)) << language;
        }
    }
    void translatedScreensFit()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("lumivane_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        TestHome home;
        const std::unique_ptr<LumivaneApp> app = startOnDemoHome(home);
        QVERIFY(app);
        QStringList problems;
        const bool toured = tourScreens(*app, home.path(), [&](const QString& name, QQuickWindow* window) {
            for (const QString& text : inspection::overflowingTexts(window))
                problems << name + QStringLiteral(": ") + text;
            // A long section title once pushed the header's controls out of the window.
            const QRectF windowBox(0, 0, window->width(), window->height());
            for (const QString& control : {QStringLiteral("searchField"), QStringLiteral("scanButton")}) {
                const auto* item = qobject_cast<QQuickItem*>(findQuickObject(window, control));
                if (item && item->isVisible() &&
                    !windowBox.adjusted(-1, -1, 1, 1)
                         .contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))))
                    problems << name + QStringLiteral(": ") + control + QStringLiteral(" reaches out of the window");
            }
            return true;
        });
        QVERIFY(toured);
        for (const QString& problem : problems)
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), "see the warnings above");
    }

private:
    static bool anyCheckedBox(QQuickWindow* window)
    {
        const QList<QAccessibleInterface*> boxes = accessible::elements(window, QAccessible::CheckBox);
        return std::any_of(boxes.cbegin(), boxes.cend(),
                           [](QAccessibleInterface* box) { return box->state().checkable && box->state().checked; });
    }
};

QTEST_MAIN(EveryScreenTest)
#include "EveryScreenTest.moc"
