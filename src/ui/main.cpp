#include "LumivaneApp.h"
#include "ScreenshotTour.h"

#include <QFile>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lumivane"));
    LumivaneApp::prepareStyle();

    // Paths are taken as the bytes given, so any folder name can be scanned.
    if (argc >= 3 && QByteArray(argv[1]) == "--screenshots")
        return runScreenshotTour(QFile::decodeName(argv[2]), argc >= 4 ? QByteArray(argv[3]) : QByteArray());

    LumivaneApp app;
    if (!app.start())
        return 1;
    return QGuiApplication::exec();
}
