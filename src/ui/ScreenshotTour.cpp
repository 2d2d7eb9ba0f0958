#include "ScreenshotTour.h"

#include "Appearance.h"
#include "DemoTree.h"
#include "LumivaneApp.h"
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

// NAME.png in the light scheme and NAME-dark.png in the dark one; the welcome screen also
// at one and a half times the desktop's font size.
bool writePictures(const QDir& dir, const QString& name, QQuickWindow* window)
{
    Appearance* appearance = Appearance::instance();
    bool ok = save(window, dir.filePath(name + QStringLiteral(".png")));
    appearance->setSchemeOverride(ColorScheme::Dark);
    settleEvents(150);
    ok = save(window, dir.filePath(name + QStringLiteral("-dark.png"))) && ok;
    appearance->setSchemeOverride(ColorScheme::Light);
    settleEvents(100);
    if (name == QStringLiteral("welcome")) {
        const QFont normal = QGuiApplication::font();
        QFont large = normal;
        large.setPixelSize(QFontInfo(normal).pixelSize() * 3 / 2);
        QGuiApplication::setFont(large);
        settleEvents(200);
        ok = save(window, dir.filePath(QStringLiteral("welcome-large-font.png"))) && ok;
        QGuiApplication::setFont(normal);
        settleEvents(100);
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
    if (minimumSize) {
        QQuickWindow* window = app.window();
        window->resize(window->minimumSize());
        settleEvents(100);
    }
    const QDir dir(outputDir);
    const bool ok = tourScreens(app, target, [&dir](const QString& name, QQuickWindow* window) {
        return writePictures(dir, name, window);
    });
    return ok ? 0 : 1;
}
