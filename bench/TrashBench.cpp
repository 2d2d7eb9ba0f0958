// Moves every file of a folder to the Trash through the model, as the window does after
// "Clean This Up", and reports how long the batch took and the longest time the main
// thread went without returning to its event loop.
//
//   lumivane-trash-bench FOLDER
//
// Uses the current user's services, so run it with HOME / XDG_DATA_HOME / XDG_CONFIG_HOME
// pointing at throwaway folders (bench/trash.sh does).

#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// The longest gap between two ticks of a short main-thread timer.
class GapMonitor {
public:
    explicit GapMonitor(int intervalMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start()
    {
        m_sinceTick.start();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    double longestMs() const { return double(m_longestNs) / 1e6; }

private:
    void tick()
    {
        m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
        m_sinceTick.start();
    }
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};

void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: lumivane-trash-bench FOLDER\n");
        return 2;
    }
    const QByteArray folder(argv[1]);
    ScanModel model;
    model.scan(folder);
    runUntil([&] { return !model.scanning(); });
    model.select(model.files());
    const qsizetype selected = model.selectedIDs().size();

    GapMonitor gaps(5);
    QElapsedTimer clock;
    gaps.start();
    clock.start();
    const std::clock_t cpuBefore = std::clock();
    model.trashSelected();
    runUntil([&] { return !model.cleanupBusy(); });
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC; // all threads
    gaps.stop();

    const std::optional<CleanupReceipt>& receipt = model.cleanupReceipt();
    std::printf("selected: %lld\n", (long long)selected);
    std::printf("moved: %d\n", receipt ? receipt->movedCount : 0);
    std::printf("failed: %d\n", receipt ? receipt->failedCount : 0);
    std::printf("remaining in results: %lld\n", (long long)model.files().size());
    std::printf("status: %s\n", model.status().toUtf8().constData());
    std::printf("batch seconds: %.3f\n", seconds);
    std::printf("batch cpu seconds: %.3f\n", cpuSeconds);
    std::printf("longest main-thread gap ms: %.1f\n", gaps.longestMs());
    return receipt && receipt->failedCount == 0 ? 0 : 1;
}
