// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotTour.h"

#include "Appearance.h"
#include "DemoTree.h"
#include "LumivaneApp.h"
#include "QuickFind.h"
#include "ScreenTour.h"
#include "platform/FreedesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
bool save(QQuickWindow* window, const QString& path)
{
    if (window->grabWindow().save(path))
        return true;
    QTextStream(stderr) << "screenshots: could not write " << path << '\n';
    return false;
}

// The screens also taken at the window's minimum size with one and a half times the desktop's
// font size, where long words and labels are the first to break or be cut.
const QStringList kLargeFontScreens = {
    QStringLiteral("welcome"),       QStringLiteral("overview"),      QStringLiteral("folders"),
    QStringLiteral("all-files"),     QStringLiteral("old-files"),     QStringLiteral("cleanup-plan"),
    QStringLiteral("quick-wins"),    QStringLiteral("duplicates"),    QStringLiteral("developer-junk"),
    QStringLiteral("context-menu"),  QStringLiteral("shortcuts"),     QStringLiteral("about"),
    QStringLiteral("batch-confirm"), QStringLiteral("safe-to-delete")};

const QStringList kRebuiltForLargeFont = {QStringLiteral("overview"),     QStringLiteral("folders"),
                                          QStringLiteral("all-files"),    QStringLiteral("old-files"),
                                          QStringLiteral("cleanup-plan"), QStringLiteral("quick-wins"),
                                          QStringLiteral("duplicates"),   QStringLiteral("safe-to-delete")};

void reloadScreen(QQuickWindow* window)
{
    QObject* screen = findQuickObject(window, QStringLiteral("sectionScreen"));
    if (!screen)
        return;
    screen->setProperty("active", false);
    settleEvents(50);
    screen->setProperty("active", true);
    settleEvents(400);
}

// NAME.png in the light scheme and NAME-dark.png in the dark one.
bool writeSchemes(const QDir& dir, const QString& name, QQuickWindow* window)
{
    Appearance* appearance = Appearance::instance();
    bool ok = save(window, dir.filePath(name + QStringLiteral(".png")));
    appearance->setSchemeOverride(ColorScheme::Dark);
    settleEvents(150);
    ok = save(window, dir.filePath(name + QStringLiteral("-dark.png"))) && ok;
    appearance->setSchemeOverride(ColorScheme::Light);
    settleEvents(100);
    return ok;
}

// Both schemes at the window's size, and for the screens of kLargeFontScreens both again as
// NAME-large-font(-dark).png at the minimum size with the larger font.
bool writePictures(const QDir& dir, const QString& name, QQuickWindow* window)
{
    bool ok = writeSchemes(dir, name, window);
    if (kLargeFontScreens.contains(name)) {
        const QFont normal = QGuiApplication::font();
        const QSize size = window->size();
        QFont large = normal;
        large.setPixelSize(QFontInfo(normal).pixelSize() * 3 / 2);
        QGuiApplication::setFont(large);
        window->resize(window->minimumSize());
        settleEvents(250);
        // A screen built with the larger font, as a desktop with it shows it: layouts do not all
        // follow a font that changes under them. Screens with a popup open keep theirs.
        if (kRebuiltForLargeFont.contains(name))
            reloadScreen(window);
        ok = writeSchemes(dir, name + QStringLiteral("-large-font"), window) && ok;
        QGuiApplication::setFont(normal);
        window->resize(size);
        settleEvents(150);
    }
    return ok;
}
} // namespace

int runScreenshotTour(const QString& outputDir, const QByteArray& folder, bool minimumSize)
{
    if (!QDir().mkpath(outputDir)) {
        QTextStream(stderr) << "screenshots: cannot create " << outputDir << '\n';
        return 2;
    }
    PlatformServices services = PlatformServices::forCurrentUser();
    // Nothing of the user's is touched: preferences come from a scratch file, and with no
    // folder given the scan runs on a demo home.
    QTemporaryDir scratch;
    services.preferences = std::make_shared<Preferences>(scratch.filePath(QStringLiteral("preferences.ini")));
    QByteArray target = folder;
    if (target.isEmpty()) {
        const QByteArray home = QFile::encodeName(scratch.filePath(QStringLiteral("home")));
        if (!writeDemoHome(home, QDateTime::currentDateTime())) {
            QTextStream(stderr) << "screenshots: cannot write the demo folder\n";
            return 2;
        }
        services.home = home;
        services.configHome = home + "/.config";
        services.trash = std::make_shared<FreedesktopTrash>(home + "/.local/share");
        target = home;
    }

    // Pictures do not depend on the desktop they are taken on.
    Appearance::instance()->setSchemeOverride(ColorScheme::Light);
    LumivaneApp app(std::move(services));
    if (!app.start()) {
        QTextStream(stderr) << "screenshots: the window could not be created\n";
        return 1;
    }
    // The size the pictures are published at (the large-font set is taken at the minimum
    // size), or with `minimumSize` the smallest the window allows.
    QQuickWindow* window = app.window();
    if (minimumSize)
        window->resize(window->minimumSize());
    else
        window->resize(1280, 800);
    settleEvents(100);
    const QDir dir(outputDir);
    const bool ok = tourScreens(app, target, [&dir](const QString& name, QQuickWindow* window) {
        return writePictures(dir, name, window);
    });
    return ok ? 0 : 1;
}
