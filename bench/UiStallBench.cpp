// SPDX-License-Identifier: GPL-3.0-or-later
// The window's responsiveness on a big tree: the longest main-thread stall while a scan
// runs with the All Files list on screen, while that list is sorted in every order, while
// it is narrowed by a search and back, and while it is revealed page by page and scrolled
// through. Offscreen (QT_QPA_PLATFORM=offscreen); run by ui_stall.sh.
//
//   lumivane-ui-bench [--trace] ROOT
//
// Each phase prints its longest stall and how much of it the main thread spent running:
// a long stall with little CPU time of its own is the machine (other processes on few
// cores), not the window. Each order and each search also prints how long it took from the
// request until its rows were shown, and the end the process's peak resident memory.
// --trace also prints, on stderr, every gap over 15 ms and every frame that took more than
// 10 ms to draw, with the time since start.

#include "LumivaneApp.h"
#include "QuickFind.h"
#include "StallMonitor.h"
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
#include <QTimer>

#include <functional>
#include <memory>

#include <time.h>

namespace {
QTextStream out(stdout);
bool tracing = false;
QElapsedTimer sinceStart;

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

// CPU time the calling thread has used, in nanoseconds.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The process's peak resident memory (VmHWM), in KiB; 0 when it cannot be read.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Beside the StallMonitor: the main thread's own CPU time in the longest gap between two
// ticks, and with --trace every long gap.
class GapWatch : public QObject {
public:
    GapWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kIntervalNs / 1'000'000);
        connect(&m_timer, &QTimer::timeout, this, &GapWatch::tick);
    }
    void start()
    {
        m_longestNs = m_longestCpuNs = 0;
        m_lastNs = sinceStart.nsecsElapsed();
        m_lastCpuNs = threadCpuNs();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    qint64 cpuInLongestMs() const { return m_longestCpuNs / 1'000'000; }

private:
    static constexpr qint64 kIntervalNs = 5'000'000;

    void tick()
    {
        const qint64 now = sinceStart.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        const qint64 gap = now - m_lastNs - kIntervalNs;
        if (gap > m_longestNs) {
            m_longestNs = gap;
            m_longestCpuNs = cpu - m_lastCpuNs;
        }
        if (tracing && gap > 15'000'000)
            QTextStream(stderr) << "gap " << gap / 1'000'000 << " ms (main thread CPU "
                                << (cpu - m_lastCpuNs) / 1'000'000 << " ms) ending at " << now / 1'000'000 << " ms\n";
        m_lastNs = now;
        m_lastCpuNs = cpu;
    }

    QTimer m_timer;
    qint64 m_lastNs = 0;
    qint64 m_lastCpuNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestCpuNs = 0;
};

// Prints the frames of `window` that took more than 10 ms to draw.
void traceFrames(QQuickWindow* window)
{
    auto frameStart = std::make_shared<qint64>(0);
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [frameStart] { *frameStart = sinceStart.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [frameStart] {
            const qint64 took = sinceStart.nsecsElapsed() - *frameStart;
            if (took > 10'000'000)
                QTextStream(stderr) << "frame " << took / 1'000'000 << " ms ending at " << sinceStart.elapsed()
                                    << " ms\n";
        },
        Qt::DirectConnection);
}

// Measures the main thread while `phase` runs; false when it could not finish.
bool measure(const char* what, const std::function<bool()>& phase)
{
    StallMonitor monitor;
    GapWatch watch;
    QElapsedTimer timer;
    timer.start();
    monitor.start();
    watch.start();
    const bool finished = phase();
    monitor.stop();
    watch.stop();
    out << "longest main-thread stall while " << what << ": "
        << QString::number(double(monitor.longestStall().count()) / 1e6, 'f', 1) << " ms ("
        << QString::number(double(timer.elapsed()) / 1000.0, 'f', 1) << " s; main thread busy "
        << watch.cpuInLongestMs() << " ms of its longest gap)\n";
    out.flush();
    return finished;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    tracing = argc == 3 && QByteArray(argv[1]) == "--trace";
    if (argc != 2 && !tracing) {
        QTextStream(stderr) << "usage: lumivane-ui-bench [--trace] ROOT\n";
        return 2;
    }
    sinceStart.start();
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
        traceFrames(window);
    ScanModel& scan = app.scan();

    QPointer<QObject> list;
    const auto sorted = [&] {
        if (!list)
            list = findQuickObject(window, QStringLiteral("sortedFileList"));
        return list && !list->property("sorting").toBool();
    };

    // 1. A scan with All Files on screen (it sorts when shown and again when the scan ends).
    const bool scanned = measure("scanning", [&] {
        scan.scan(root);
        window->setProperty("section", QStringLiteral("All Files"));
        return waitFor([&] { return !scan.scanning() && sorted(); });
    });
    if (!scanned)
        return 1;
    out << "files: " << scan.files().size() << '\n';

    // Runs `request` and waits until the list shows its new snapshot; prints how long that took.
    const auto timed = [&](const QString& what, const std::function<void()>& request) {
        QElapsedTimer took;
        took.start();
        request();
        if (!waitFor(sorted))
            return false;
        out << what << ": " << QString::number(double(took.elapsed()) / 1000.0, 'f', 2) << " s ("
            << list->property("sortedCount").toInt() << " rows)\n";
        return true;
    };

    // 2. Every order in turn, ending where it began (by size, largest first).
    const bool sortedAll = measure("sorting", [&] {
        const QStringList orders = list->property("sortOptions").toStringList();
        for (qsizetype step = 1; step <= orders.size(); ++step) {
            const int index = int(step % orders.size());
            if (!timed(QStringLiteral("sorted by ") + orders[index], [&] { list->setProperty("sortIndex", index); }))
                return false;
        }
        return true;
    });
    if (!sortedAll)
        return 1;

    // 3. A search and back to every file.
    const bool searched = measure("searching", [&] {
        return timed(QStringLiteral("searched \"report\""), [&] { scan.setSearchText(QStringLiteral("report")); }) &&
               timed(QStringLiteral("search cleared"), [&] { scan.setSearchText(QString()); });
    });
    if (!searched)
        return 1;

    // 4. Five more pages of rows, then down the 3,000 rows now shown, a screenful at a time,
    // a frame apart.
    QObject* view = findQuickObject(window, QStringLiteral("fileListView"));
    if (!view)
        return 1;
    const bool scrolled = measure("scrolling", [&] {
        for (int page = 0; page < 5; ++page) {
            QMetaObject::invokeMethod(list, "loadMore");
            QCoreApplication::processEvents();
        }
        waitFor([] { return false; }, 500);
        const double end = view->property("contentHeight").toDouble() - view->property("height").toDouble();
        for (double y = 0; y < end; y += view->property("height").toDouble()) {
            view->setProperty("contentY", y);
            waitFor([] { return false; }, 16);
        }
        return true;
    });
    if (!scrolled)
        return 1;
    out << "peak memory: " << peakResidentKiB() / 1024 << " MiB\n";
    return 0;
}
