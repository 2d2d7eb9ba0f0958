// The window's responsiveness on a big tree: the longest main-thread stall while a scan
// runs with the All Files list on screen, and while that list is sorted, narrowed and
// revealed page by page. Offscreen (QT_QPA_PLATFORM=offscreen); run by ui_stall.sh.
//
//   lumivane-ui-bench [--trace] ROOT
//
// --trace prints, on stderr, every gap of the event loop over 15 ms and every frame that took
// more than 10 ms to draw, with the time since start, to find where a stall comes from.

#include "LumivaneApp.h"
#include "QuickFind.h"
#include "cli/StallMonitor.h"
#include "model/ScanModel.h"
#include "platform/FreedesktopTrash.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

#include <time.h>
#include <memory>

namespace {
QTextStream out(stdout);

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

double ms(std::chrono::nanoseconds value)
{
    return double(value.count()) / 1e6;
}

// CPU time the calling thread has used, in nanoseconds.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Prints long event-loop gaps (with the main thread's own CPU time in them: a gap with
// little CPU time is the machine's doing, not ours) and slow frames of `window` on stderr.
void trace(QQuickWindow* window)
{
    static QElapsedTimer clock;
    clock.start();
    auto* ticker = new QTimer(window);
    ticker->setTimerType(Qt::PreciseTimer);
    ticker->setInterval(5);
    auto last = std::make_shared<std::pair<qint64, qint64>>(clock.nsecsElapsed(), threadCpuNs());
    QObject::connect(ticker, &QTimer::timeout, window, [last] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (now - last->first > 20'000'000)
            QTextStream(stderr) << "gap " << (now - last->first - 5'000'000) / 1'000'000 << " ms (main thread CPU "
                                << (cpu - last->second) / 1'000'000 << " ms) ending at " << now / 1'000'000
                                << " ms\n";
        *last = {now, cpu};
    });
    ticker->start();
    auto frameStart = std::make_shared<qint64>(0);
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                     [frameStart] { *frameStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterRendering, window, [frameStart] {
        const qint64 took = clock.nsecsElapsed() - *frameStart;
        if (took > 10'000'000)
            QTextStream(stderr) << "frame " << took / 1'000'000 << " ms ending at " << clock.elapsed() << " ms\n";
    }, Qt::DirectConnection);
}

void report(const char* what, const StallMonitor& monitor, const QElapsedTimer& timer)
{
    out << "longest main-thread stall while " << what << ": " << QString::number(ms(monitor.longestStall()), 'f', 1)
        << " ms (" << QString::number(double(timer.elapsed()) / 1000.0, 'f', 1) << " s)\n";
    out.flush();
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const bool tracing = argc == 3 && QByteArray(argv[1]) == "--trace";
    if (argc != 2 && !tracing) {
        QTextStream(stderr) << "usage: lumivane-ui-bench [--trace] ROOT\n";
        return 2;
    }
    LumivaneApp::prepareStyle();
    const QByteArray root(argv[argc - 1]);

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
    if (tracing)
        trace(window);
    ScanModel& scan = app.scan();

    const auto list = [window]() { return findQuickObject(window, QStringLiteral("sortedFileList")); };
    const auto sorted = [&list] {
        QObject* found = list();
        return found && !found->property("sorting").toBool();
    };

    // 1. A scan with All Files on screen (it sorts when shown and again when the scan ends).
    StallMonitor scanning;
    QElapsedTimer timer;
    timer.start();
    scanning.start();
    scan.scan(root);
    window->setProperty("section", QStringLiteral("All Files"));
    if (!waitFor([&] { return !scan.scanning() && sorted(); }))
        return 1;
    scanning.stop();
    out << "files: " << scan.files().size() << '\n';
    report("scanning", scanning, timer);

    // 2. Every order, a search and back, and five more pages of rows.
    StallMonitor sorting;
    timer.restart();
    sorting.start();
    for (int index = 0; index < 6; ++index) {
        list()->setProperty("sortIndex", (index + 1) % 6);
        if (!waitFor(sorted))
            return 1;
    }
    scan.setSearchText(QStringLiteral("report"));
    if (!waitFor(sorted))
        return 1;
    scan.setSearchText(QString());
    if (!waitFor(sorted))
        return 1;
    for (int page = 0; page < 5; ++page) {
        QMetaObject::invokeMethod(list(), "loadMore");
        QCoreApplication::processEvents();
    }
    waitFor([] { return false; }, 500);
    sorting.stop();
    report("sorting", sorting, timer);
    return 0;
}
