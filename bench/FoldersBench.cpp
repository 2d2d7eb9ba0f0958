// SPDX-License-Identifier: GPL-3.0-or-later
// The Folders screen on a big tree, in the real window offscreen: whether a scan is slower
// with the screen open, how long opening a folder takes on the main thread until its
// treemap is drawn, and how long the window takes to show a hover. Run by folders.sh.
//
//   lumivane-folders-bench ROOT [ROUNDS]
//
// Scans: ROUNDS (default 3) pairs of scans of ROOT, one with "Overview" on screen and one
// with "Folders", alternating, so that a change of the machine's load touches both alike.
// Opening: the 40 largest folders to depth 2 (and the scanned one), each opened and drawn
// once. Hover: 300 points across the treemap of the scanned folder, each hovered and drawn.
// Every figure is a `name: value` line; times are wall milliseconds, with the main thread's
// own CPU time beside them (a slow step with little CPU of its own is the machine).

#include "FolderBrowser.h"
#include "LumivaneApp.h"
#include "QuickFind.h"
#include "StallMonitor.h"
#include "TreemapItem.h"
#include "platform/FreedesktopTrash.h"
#include "state/ScanModel.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>

#include <time.h>

namespace {
QTextStream out(stdout);
constexpr double kOpenTargetMs = 50;

bool waitFor(const std::function<bool()>& done, int timeoutMs = 30 * 60 * 1000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(1);
    }
    return true;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Step {
    double wallMs;
    double cpuMs;
};

// Runs `change` and waits until the window has drawn a frame after it.
Step timedUntilDrawn(QQuickWindow* window, const std::function<void()>& change)
{
    bool drawn = false;
    const QMetaObject::Connection connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuMs();
    change();
    window->update();
    waitFor([&drawn] { return drawn; }, 10000);
    const Step step{double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
    QObject::disconnect(connection);
    return step;
}

QString figures(QList<Step> steps)
{
    if (steps.isEmpty())
        return QStringLiteral("none");
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.wallMs < b.wallMs; });
    const Step& median = steps[steps.size() / 2];
    const Step& worst = steps.last();
    double worstCpu = 0;
    for (const Step& step : steps)
        worstCpu = std::max(worstCpu, step.cpuMs);
    return QStringLiteral(
               "median %1 ms (main thread CPU %2 ms), worst %3 ms (%4 ms); most main thread CPU %5 ms; %6 steps")
        .arg(median.wallMs, 0, 'f', 1)
        .arg(median.cpuMs, 0, 'f', 1)
        .arg(worst.wallMs, 0, 'f', 1)
        .arg(worst.cpuMs, 0, 'f', 1)
        .arg(worstCpu, 0, 'f', 1)
        .arg(steps.size());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        QTextStream(stderr) << "usage: lumivane-folders-bench ROOT [ROUNDS]\n";
        return 2;
    }
    LumivaneApp::prepareStyle();
    const QByteArray root(argv[1]);
    const int rounds = argc == 3 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;

    // The tree is laid out like a home folder: use it as one. Nothing is moved or stored.
    QTemporaryDir scratch;
    PlatformServices services = PlatformServices::forCurrentUser();
    services.home = root;
    services.preferences = std::make_shared<Preferences>(scratch.filePath(QStringLiteral("preferences.ini")));
    services.trash = std::make_shared<FreedesktopTrash>(QFile::encodeName(scratch.path()));
    LumivaneApp app(std::move(services));
    if (!app.start())
        return 1;
    QQuickWindow* window = app.window();
    waitFor([window] { return window->isExposed(); });
    ScanModel& scan = app.scan();

    // 1. Scans with and without the Folders screen, side by side.
    QHash<QString, QList<double>> scanMs;
    QHash<QString, QList<double>> stallMs;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& section : {QStringLiteral("Overview"), QStringLiteral("Folders")}) {
            window->setProperty("section", section);
            waitFor([] { return true; });
            StallMonitor monitor;
            QElapsedTimer timer;
            timer.start();
            monitor.start();
            scan.scan(root);
            if (!waitFor([&scan] { return !scan.scanning(); }))
                return 1;
            monitor.stop();
            scanMs[section].append(double(timer.elapsed()));
            stallMs[section].append(double(monitor.longestStall().count()) / 1e6);
        }
    }
    out << "files: " << scan.files().size() << '\n';
    for (const QString& section : {QStringLiteral("Overview"), QStringLiteral("Folders")})
        out << "scan with " << section << " shown: median " << median(scanMs[section]) << " ms, longest stall median "
            << median(stallMs[section]) << " ms (" << rounds << " scans)\n";

    auto* browser = qobject_cast<FolderBrowser*>(findQuickObject(window, QStringLiteral("folderBrowser")));
    auto* treemap = qobject_cast<TreemapItem*>(findQuickObject(window, QStringLiteral("treemap")));
    const FolderTreePtr tree = scan.folderTree();
    if (!browser || !treemap || !tree || tree->isEmpty())
        return 1;
    waitFor([browser] { return browser->hasFolder(); });
    out << "folders: " << tree->folderCount() << '\n';

    // 2. Opening folders: the scanned one and the largest ones two levels down.
    QList<FolderTree::Folder> targets{0};
    for (FolderTree::Folder child : tree->subfolders(0)) {
        targets.append(child);
        const QList<FolderTree::Folder> grandchildren = tree->subfolders(child);
        targets.append(grandchildren.first(std::min<qsizetype>(3, grandchildren.size())));
    }
    targets = targets.first(std::min<qsizetype>(41, targets.size()));
    QList<Step> opening;
    for (FolderTree::Folder folder : targets) {
        opening.append(timedUntilDrawn(window, [&] { browser->openFolder(int(folder)); }));
        waitFor([] { return true; });
    }
    QList<double> openingMs;
    for (const Step& step : opening)
        openingMs.append(step.wallMs);
    out << "open a folder and draw its treemap: " << figures(opening) << '\n'
        << "  target: median < " << kOpenTargetMs << " ms: " << (median(openingMs) < kOpenTargetMs ? "met" : "NOT met")
        << '\n';

    // 3. Hover across the scanned folder's treemap.
    timedUntilDrawn(window, [&] { browser->openFolder(0); });
    QList<Step> hovering;
    for (int i = 0; i < 300; ++i) {
        const qreal x = treemap->width() * ((i * 37) % 300) / 300.0;
        const qreal y = treemap->height() * ((i * 53) % 300) / 300.0;
        hovering.append(timedUntilDrawn(window, [&] { treemap->hoverAt(x, y); }));
    }
    out << "hover and draw: " << figures(hovering) << " (cells: " << treemap->cellCount() << ")\n";
    return 0;
}
