#include "Appearance.h"
#include "DemoTree.h"
#include "LumivaneApp.h"
#include "ScreenInspection.h"
#include "ScreenTour.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Workspace.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QtTest>

using namespace testsupport;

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

    // What each screen really draws: the colour of every shown text against the pixels behind it.
    void everyScreenIsReadableInBothSchemes()
    {
        TestHome home;
        QVERIFY(writeDemoHome(home.path(), home.now()));
        PlatformServices services = home.services();
        services.trash = std::make_shared<FreedesktopTrash>(home.path() + "/.local/share");
        Appearance* appearance = Appearance::instance();
        appearance->setSchemeOverride(ColorScheme::Light);
        LumivaneApp app(std::move(services));
        app.workspace().setUseFileManagerService(false);
        QVERIFY(app.start());
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));

        QStringList problems;
        const bool toured = tourScreens(app, home.path(), [&](const QString& name, QQuickWindow* window) {
            for (const QString& text : inspection::lowContrastTexts(window))
                problems << name + QStringLiteral(": ") + text;
            appearance->setSchemeOverride(ColorScheme::Dark);
            settleEvents(120);
            for (const QString& text : inspection::lowContrastTexts(window))
                problems << name + QStringLiteral(" (dark): ") + text;
            appearance->setSchemeOverride(ColorScheme::Light);
            return true;
        });
        appearance->setSchemeOverride(std::nullopt);
        QVERIFY(toured);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(EveryScreenTest)
#include "EveryScreenTest.moc"
