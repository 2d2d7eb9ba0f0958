// SPDX-License-Identifier: GPL-3.0-or-later
#include "LumivaneApp.h"
#include "ScreenshotTour.h"

#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/ProductVersion.h"
#include "platform/Translations.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString kProgram = QStringLiteral("lumivane");

struct WindowOptions {
    QByteArray folder;        // scanned as the window opens; empty: the welcome screen
    QByteArray screenshots;   // the folder for the screenshot tour's pictures; empty: no tour
    bool minimumSize = false; // the tour's window at its minimum size
};

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// Parsed before the window system is reached, so that --help and --version answer on a
// machine without a display. Exits (with 0, or 2 for a wrong command line) when there is
// nothing more to do.
std::optional<WindowOptions> parseOptions(int argc, char** argv, int& exitStatus)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows what takes up space in a folder and moves what you no "
                                                    "longer need to the Trash."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Shows the version."));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Writes a picture of every screen into DIR, scanning FOLDER "
                                                        "or a generated sample home, without showing the window."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption minimumSize(QStringLiteral("minimum-size"),
                                         QStringLiteral("With --screenshots: takes the pictures at the window's "
                                                        "minimum size."));
    parser.addOptions({help, version, screenshots, minimumSize});
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("A folder to scan as the window opens."),
                                 QStringLiteral("[FOLDER]"));
    const auto usageError = [&](const QString& problem) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.").arg(kProgram, problem));
        exitStatus = 2;
        return std::nullopt;
    };
    if (!parser.parse(commandline::argumentTexts(argc, argv, kProgram)))
        return usageError(parser.errorText());
    exitStatus = 0;
    if (parser.isSet(help)) {
        print(stdout, commandline::helpText(parser, kProgram).trimmed());
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2").arg(kProgram, productVersion()));
        return std::nullopt;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usageError(QStringLiteral("unexpected argument '%1'").arg(positional[1]));
    WindowOptions options;
    if (!positional.isEmpty() && !positional.front().isEmpty())
        options.folder = paths::absolute(commandline::argumentBytes(positional.front()));
    options.screenshots = commandline::argumentBytes(parser.value(screenshots));
    if (parser.isSet(screenshots) && options.screenshots.isEmpty())
        return usageError(QStringLiteral("--screenshots needs a folder for the pictures"));
    options.minimumSize = parser.isSet(minimumSize);
    if (options.minimumSize && !parser.isSet(screenshots))
        return usageError(QStringLiteral("--minimum-size is an option of --screenshots"));
    return options;
}

// Qt ends the process with abort() when no platform plugin can reach a display; lumivane(1)
// promises exit status 1 with a sentence instead. While the application object is being
// made, Qt's own messages wait: on success they go out as usual, on the fatal one they are
// replaced by that sentence.
class WindowSystemGuard {
public:
    WindowSystemGuard() { s_previous = qInstallMessageHandler(&WindowSystemGuard::handle); }
    ~WindowSystemGuard()
    {
        qInstallMessageHandler(s_previous);
        for (const Held& held : std::as_const(s_held))
            s_previous(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
        s_held.clear();
    }
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

    // Without anything naming a display, there is nothing for Qt to try.
    static bool displayNamed()
    {
        return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
               !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    }

    [[noreturn]] static void fail(const QString& reason)
    {
        print(stderr, QStringLiteral("%1: cannot open the window: %2.").arg(kProgram, reason));
        std::fflush(stderr);
        std::_Exit(1);
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) {
            const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
            fail(display.isEmpty() ? QStringLiteral("no display could be opened")
                                   : QStringLiteral("the display %1 could not be opened").arg(display));
        }
        s_held.append({type, QByteArray(context.category ? context.category : "default"), text});
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Held> s_held;
};

} // namespace

int main(int argc, char** argv)
{
    int exitStatus = 0;
    const std::optional<WindowOptions> options = parseOptions(argc, argv, exitStatus);
    if (!options)
        return exitStatus;

    // The pictures of the tour are drawn without a display unless one is asked for.
    if (!options->screenshots.isEmpty() && !WindowSystemGuard::displayNamed())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!WindowSystemGuard::displayNamed())
        WindowSystemGuard::fail(QStringLiteral("no display is set (neither DISPLAY nor WAYLAND_DISPLAY); "
                                               "lumivane-cli works in a terminal without one"));
    std::optional<WindowSystemGuard> guard(std::in_place);
    QGuiApplication application(argc, argv);
    guard.reset();
    QGuiApplication::setApplicationName(QStringLiteral("Lumivane"));
    QGuiApplication::setApplicationVersion(productVersion());
    // The desktop entry's name: the window manager matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIVANE_APP_ID));
    // The installed theme's icon where there is one, else the copy built into the program.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LUMIVANE_APP_ID),
                                                    QIcon(QStringLiteral(":/icons/" LUMIVANE_APP_ID ".svg"))));
    LumivaneApp::prepareStyle();
    installTranslations(TextLanguage::Desktop);

    if (!options->screenshots.isEmpty())
        return runScreenshotTour(QFile::decodeName(options->screenshots), options->folder, options->minimumSize);

    LumivaneApp app;
    if (!app.start(options->folder))
        return 1;
    return QGuiApplication::exec();
}
