// SPDX-License-Identifier: GPL-3.0-or-later
// Headless measurements of the state object that the window and lumivane-cli drive, run by
// the scripts in this folder:
//
//   lumivane-bench stalls FOLDER                      (scan.sh)
//       scans FOLDER and prints the longest time the main thread went without returning to
//       its event loop: "longest main-thread stall: N ms"
//   lumivane-bench verification FOLDER [--after-scan] (duplicates.sh)
//       scans FOLDER and verifies its exact duplicates, as `lumivane-cli scan --duplicates`
//       does, and prints what the verification read and how long it was busy:
//       "verification: N bytes read in M ms". By default the verification reads while the
//       walk still runs; --after-scan holds it back until the scan has ended, so it has the
//       machine to itself.
//   lumivane-bench trash FOLDER                       (trash.sh)
//       moves every file of FOLDER to the Trash through the model, as the window does after
//       "Clean This Up", and reports how long the batch took and the longest main-thread gap.
//       Uses the current user's services: run it with HOME / XDG_DATA_HOME / XDG_CONFIG_HOME
//       pointing at throwaway folders (trash.sh does).
//   lumivane-bench orders FOLDER [ROUNDS]
//       scans FOLDER, then sorts its files (in the model's order, as the All Files list
//       hands them over) in each of the six orders ROUNDS times (default 1) on this thread,
//       and prints each sort's wall time: "sorted by Name: 2.10 s". No window, no
//       hand-off: the sorting alone, for profiling it.
//   lumivane-bench history FOLDER STORE
//       scans FOLDER, then records its summary in a new history store at STORE (removed
//       first) and prints how long summarizing and writing took on the store's thread, how
//       many bytes the summary added to the file, and how long reading it back and comparing
//       took; then the same for a summary ten times larger (the folders repeated below ten
//       renamed copies of the root), as a stand-in for a scan ten times larger.
//
// Figures go to standard output, one "name: value" line each.

#include "StallMonitor.h"

#include "duplicates/DuplicateSearch.h"
#include "history/HistoryStore.h"
#include "history/ScanChanges.h"
#include "history/ScanSummaries.h"
#include "model/FileSortOption.h"
#include "platform/BackgroundTask.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "state/DuplicateSearchFeed.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int kExitUsage = 2;

int usage()
{
    std::fprintf(stderr, "Usage: lumivane-bench stalls FOLDER\n"
                         "       lumivane-bench verification FOLDER [--after-scan]\n"
                         "       lumivane-bench trash FOLDER\n"
                         "       lumivane-bench orders FOLDER [ROUNDS]\n"
                         "       lumivane-bench history FOLDER STORE\n");
    return kExitUsage;
}

// Runs the scan, and then the verification of `search` when there is one, to their ends on
// this thread's event loop, as the command line does.
void runScan(ScanModel& model, const QByteArray& folder, const std::shared_ptr<DuplicateSearch>& search)
{
    QEventLoop loop;
    QObject::connect(&model, &ScanModel::scanningChanged, &loop, [&] {
        if (!model.scanning())
            loop.quit();
    });
    QObject::connect(&model, &ScanModel::duplicateScanningChanged, &loop, [&] {
        if (!model.duplicateScanning())
            loop.quit();
    });
    model.scan(folder);
    if (model.scanning())
        loop.exec();
    if (!search)
        return;
    model.analyzeDuplicatesWithProgress({}, search);
    if (model.duplicateScanning())
        loop.exec();
}

int measureStalls(const QByteArray& folder)
{
    ScanModel model;
    StallMonitor stalls;
    stalls.start();
    runScan(model, folder, nullptr);
    stalls.stop();
    const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(stalls.longestStall());
    std::printf("files: %lld\n", (long long)model.files().size());
    std::printf("longest main-thread stall: %lld ms\n", (long long)longest.count());
    return 0;
}

int measureVerification(const QByteArray& folder, bool afterScan)
{
    ScanModel model;
    // Asked for before the scan starts, so reading candidates can begin while the walk runs.
    const std::shared_ptr<DuplicateSearch> search =
        afterScan ? std::make_shared<DuplicateSearch>() : duplicateSearchFedByScan(model);
    runScan(model, folder, search);
    std::printf("files: %lld\n", (long long)model.files().size());
    std::printf("verification: %lld bytes read in %.1f ms\n", (long long)search->bytesRead(),
                double(search->busyTime().count()) / 1e6);
    return 0;
}

// Polls `done` every millisecond on this thread's event loop until it holds.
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

int measureTrash(const QByteArray& folder)
{
    ScanModel model;
    model.scan(folder);
    runUntil([&] { return !model.scanning(); });
    model.select(model.files());
    const qsizetype selected = model.selectedIDs().size();

    StallMonitor gaps;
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
    std::printf("longest main-thread gap ms: %.1f\n", double(gaps.longestGap().count()) / 1e6);
    return receipt && receipt->failedCount == 0 ? 0 : 1;
}

int measureOrders(const QByteArray& folder, int rounds)
{
    ScanModel model;
    model.scan(folder);
    runUntil([&] { return !model.scanning(); });
    const FileList files = model.files();
    std::printf("files: %lld\n", (long long)files.size());
    const QStringList labels = allFileSortLabels();
    for (int round = 0; round < rounds; ++round) {
        for (const QString& label : labels) {
            QElapsedTimer clock;
            clock.start();
            const FileList sorted = apply(*fileSortOptionFromRawValue(label), files);
            std::printf("sorted by %s: %.3f s\n", qPrintable(label), double(clock.nsecsElapsed()) / 1e9);
            std::fflush(stdout);
        }
    }
    return 0;
}

qint64 storeBytes(const QByteArray& store)
{
    qint64 total = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFileInfo info(QFile::decodeName(store + suffix));
        total += info.exists() ? info.size() : 0;
    }
    return total;
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The summary's folders repeated below `copies` renamed copies of its root, and its files
// counted as often: the shape of a scan `copies` times larger.
ScanSummary repeated(const ScanSummary& summary, int copies)
{
    ScanSummary out = summary;
    out.fileCount = summary.fileCount * copies;
    out.totalBytes = summary.totalBytes * copies;
    out.folders = {{summary.root, out.totalBytes, std::nullopt, out.fileCount}};
    for (int copy = 0; copy < copies; ++copy) {
        const QByteArray base = paths::append(summary.root, "copy-" + QByteArray::number(copy));
        for (const FolderSummary& folder : summary.folders) {
            FolderSummary moved = folder;
            moved.path = folder.path == summary.root ? base : paths::append(base, folder.path.mid(summary.root.size()));
            out.folders.append(moved);
        }
    }
    return out;
}

// Records `summary` in a new store at `store`, then reads it back and compares it with itself.
void measureSummary(const char* label, const ScanSummary& summary, const QByteArray& store, double summarizeMs)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        privatefiles::removeFile(store + suffix);
    qint64 emptyBytes = 0;
    {
        HistoryStore history(store, nullptr);
        history.recordCleanup({}); // makes the file and its tables
        history.waitUntilIdle();
    }
    emptyBytes = storeBytes(store);
    double writeMs = 0;
    {
        HistoryStore history(store, nullptr);
        QElapsedTimer clock;
        clock.start();
        history.recordScan(summary, {}, [&](qint64) { writeMs = msSince(clock); });
        history.waitUntilIdle();
    }
    const qint64 added = storeBytes(store) - emptyBytes;
    HistoryStore history(store, nullptr);
    QElapsedTimer clock;
    clock.start();
    std::optional<ScanSummary> earlier;
    history.summaryBefore(summary.root, summary.scannedAt.addSecs(1), {},
                          [&](std::optional<ScanSummary> found) { earlier = std::move(found); });
    history.waitUntilIdle();
    const double readMs = msSince(clock);
    clock.restart();
    const ScanChanges changes = earlier ? compareScans(*earlier, summary) : ScanChanges();
    const double compareMs = msSince(clock);
    std::printf("%s files: %lld\n", label, (long long)summary.fileCount);
    std::printf("%s folders: %lld\n", label, (long long)summary.folders.size());
    if (summarizeMs >= 0)
        std::printf("%s summarize ms: %.1f\n", label, summarizeMs);
    std::printf("%s write ms: %.1f\n", label, writeMs);
    std::printf("%s background ms: %.1f\n", label, writeMs + std::max(summarizeMs, 0.0));
    std::printf("%s bytes added: %lld\n", label, (long long)added);
    std::printf("%s read back ms: %.1f\n", label, readMs);
    std::printf("%s compare ms: %.1f (%lld changes)\n", label, compareMs, (long long)changes.folders.size());
}

int measureHistory(const QByteArray& folder, const QByteArray& store)
{
    ScanModel model;
    model.scan(folder);
    runUntil([&] { return !model.scanning() && model.folderTree(); });
    QElapsedTimer clock;
    clock.start();
    const ScanSummary summary =
        summarizeScan(folder, *model.folderTree(), model.files(), model.categories(), QDateTime::currentDateTimeUtc());
    const double summarizeMs = msSince(clock);
    measureSummary("summary", summary, store, summarizeMs);
    measureSummary("ten times", repeated(summary, 10), store, -1);
    return 0;
}

int run(const QByteArrayList& arguments)
{
    if (arguments.size() == 3 && arguments[0] == "history")
        return measureHistory(paths::absolute(arguments[1]), paths::absolute(arguments[2]));
    if (arguments.size() < 2)
        return usage();
    const QByteArray& command = arguments[0];
    if (command != "stalls" && command != "verification" && command != "trash" && command != "orders")
        return usage();
    const bool afterScan = command == "verification" && arguments.size() == 3 && arguments[2] == "--after-scan";
    bool roundsOk = true;
    const int rounds = command == "orders" && arguments.size() == 3 ? arguments[2].toInt(&roundsOk) : 1;
    const bool thirdAllowed = afterScan || (command == "orders" && roundsOk && rounds >= 1);
    if (arguments.size() > 3 || (arguments.size() == 3 && !thirdAllowed))
        return usage();
    const QByteArray folder = paths::absolute(arguments[1]);
    if (!filesystem::isReadableFolder(folder)) {
        std::fprintf(stderr, "lumivane-bench: cannot open folder %s\n", arguments[1].constData());
        return kExitUsage;
    }
    if (command == "stalls")
        return measureStalls(folder);
    if (command == "verification")
        return measureVerification(folder, afterScan);
    if (command == "orders")
        return measureOrders(folder, rounds);
    return measureTrash(folder);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("lumivane"));
    QCoreApplication::setApplicationName(QStringLiteral("lumivane"));
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const int status = run(arguments);
    // The model is gone and has stopped its tasks; let one that is still ending finish.
    waitForBackgroundTasks(2000);
    return status;
}
