// SPDX-License-Identifier: GPL-3.0-or-later
#include "developer/DeveloperTargets.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "platform/Translations.h"
#include "state/ScanModel.h"
#include "support/ImmutableFolder.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "support/TrashHome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Expected user texts, compared verbatim with status() and error(); English translations are
// installed in initTestCase so these strings match.
const QString kMeasuring = QStringLiteral("Measuring safe developer cleanup folders in the background…");
const QString kReady = QStringLiteral("Developer cleanup ready. Review complete folders before moving them to Trash.");
const QString kNoneFound = QStringLiteral("No supported developer cleanup folders were found.");
const QString kStopped = QStringLiteral("Stopped. You can start a smaller folder scan.");
const QString kBlocked =
    QStringLiteral("Lumivane blocked this folder because it is outside the supported developer cleanup locations.");
const QString kNoLongerExists =
    QStringLiteral("This folder no longer exists. Refresh developer storage to update the list.");
const QString kNotDeletable = QStringLiteral(
    "The system did not allow Lumivane to move this folder. Close the owning developer tool and try again.");
// The prefix ends in a space; usable tool output is appended after it, and when there is none the
// prefix stands alone.
const QString kSimulatorError = QStringLiteral("Xcode could not remove unavailable simulators. ");

// Every value `status` and `cleanupCompleted` take, in order.
class Recorder {
public:
    // The model is both sender and context object, so these connections last as long as the model,
    // not as long as the Recorder.
    explicit Recorder(ScanModel& model)
    {
        QObject::connect(&model, &ScanModel::statusChanged, &model, [this, &model] { texts.append(model.status()); });
        QObject::connect(&model, &ScanModel::cleanupCompletedChanged, &model,
                         [this, &model] { completed.append(model.cleanupCompleted()); });
        // Only rising edges are counted, so busyStarts says how many times a cleanup actually
        // began.
        QObject::connect(&model, &ScanModel::cleanupBusyChanged, &model, [this, &model] {
            if (model.cleanupBusy())
                ++busyStarts;
        });
    }
    QStringList texts;
    QList<int> completed;
    int busyStarts = 0;
};

// A home with developer folders, a real Trash in its data folder, a metrics server, and a
// model over them.
class DeveloperFixture : public TrashHome {
public:
    // The server listens from construction, so its URL is valid whenever addServices asks for it.
    DeveloperFixture() { m_server.listen(); }

    TestHttpServer& server() { return m_server; }

    // Writes the stand-in for the developer tools' command line.
    void setSimulatorTool(const QByteArray& script)
    {
        // The script is written to .tools/xcrun inside the home, and the simulator tool path is
        // pointed at it.
        writeScript(file(".tools/xcrun"), script);
        m_simulatorTool = QFile::decodeName(file(".tools/xcrun"));
    }
    // Replaces the path without writing any file, for tests of a tool that does not exist.
    void setSimulatorToolPath(const QString& path) { m_simulatorTool = path; }

    // Three projects and one fixed cache folder.
    void writeProjects()
    {
        // The fixed cache folder, holding a single 20000-byte download.
        writeFile(file("Library/Caches/Homebrew/downloads/pkg.tar.gz"), 20000);
        writeFile(file("web/node_modules/react/index.js"), 6000);
        // The nested node_modules inside web counts toward web's size: 6000 + 400 = 6400 bytes,
        // the figure the later tests expect.
        writeFile(file("web/node_modules/react/node_modules/x/y.js"), 400);
        // node_modules_old shares the name's prefix but is not a node_modules folder, so it must
        // survive a move of web/node_modules.
        writeFile(file("web/node_modules_old/a.js"), 77);
        // Project source that is never a cleanup target.
        writeFile(file("web/src/app.js"), 900);
        writeFile(file("api/node_modules/express/index.js"), 3000);
        writeFile(file("cli/node_modules/yargs/index.js"), 1000);
    }

    bool measure()
    {
        // Starts the measurement and returns whether developerAnalyzed came true before waitUntil
        // gave up.
        model().analyzeDeveloperStorage();
        return waitUntil([this] { return model().developerAnalyzed(); });
    }

    // Returns the measured target with this absolute path; when none matches, it builds a
    // node_modules target labelled after the parent folder, for example "node_modules · web" for
    // web/node_modules, with 5 bytes.
    DeveloperCleanupTarget target(const QByteArray& relative) const
    {
        const QByteArray path = file(relative);
        for (const DeveloperCleanupTarget& t : model().developerTargets()) {
            if (t.path == path)
                return t;
        }
        return {path,
                QStringLiteral("node_modules · ") +
                    QFile::decodeName(paths::lastComponent(paths::parent(path)).toByteArray()),
                QStringLiteral("d"), 5, DeveloperCleanupKind::NodeModules};
    }

    // Reads bytesCleaned from each JSON body the server received, in order; an empty list means no
    // report was sent.
    QList<qint64> reportedBytes() const
    {
        QList<qint64> out;
        for (const TestHttpServer::Request& request : m_server.requests())
            out.append(
                QJsonDocument::fromJson(request.body).object().value(QStringLiteral("bytesCleaned")).toInteger());
        return out;
    }

    QByteArrayList developerPaths() const
    {
        QByteArrayList out;
        for (const DeveloperCleanupTarget& t : model().developerTargets())
            out.append(t.path);
        return out;
    }

protected:
    // Points the metrics endpoint at the test server and the simulator tool at the chosen path,
    // which by default does not exist.
    void addServices(PlatformServices& services) const override
    {
        services.metricsEndpoint = m_server.url(QStringLiteral("/api/metrics/cleanup"));
        services.simulatorTool = m_simulatorTool;
    }

private:
    TestHttpServer m_server;
    QString m_simulatorTool = QStringLiteral("/nonexistent/xcrun");
};

// Appending '/' limits the match to entries inside the folder: "web/node_modules_old/a.js" does
// not start with "web/node_modules/".
bool anyFileBelow(const FileList& files, const QByteArray& folder)
{
    return std::any_of(files.begin(), files.end(),
                       [&](const FileItem& item) { return item.path().startsWith(folder + '/'); });
}

} // namespace

class DeveloperCleanupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English texts as the programs show them, counted ones included.
    void initTestCase() { installTranslations(TextLanguage::English); }

    // ---- Measuring -----------------------------------------------------------------------

    void measuringPublishesTheScannedProjects()
    {
        DeveloperFixture fx;
        fx.writeProjects();
        QVERIFY(fx.scanHome());
        ScanModel& model = fx.model();
        // Measuring resets synchronously: scanning on, analyzed off, no targets, and the measuring
        // status shown.
        model.analyzeDeveloperStorage();
        QVERIFY(model.developerScanning());
        QVERIFY(!model.developerAnalyzed());
        QVERIFY(model.developerTargets().isEmpty());
        QCOMPARE(model.status(), kMeasuring);
        QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));
        QVERIFY(!model.developerScanning());
        QCOMPARE(model.status(), kReady);
        // The fixed cache folder comes ahead of the node_modules folders, and the nested
        // react/node_modules is not listed on its own.
        QCOMPARE(fx.developerPaths(), (QByteArrayList{fx.file("Library/Caches/Homebrew"), fx.file("web/node_modules"),
                                                      fx.file("api/node_modules"), fx.file("cli/node_modules")}));
        // 6000 bytes of react plus 400 bytes in the nested folder.
        QCOMPARE(fx.target("web/node_modules").bytes, 6400);
    }

    void measuringWithNothingFound()
    {
        DeveloperFixture fx;
        writeFile(fx.file("Documents/a.txt"), 10);
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        QVERIFY(fx.model().developerTargets().isEmpty());
        QCOMPARE(fx.model().status(), kNoneFound);
        // Finding nothing is reported through the status, not as an error.
        QVERIFY(!fx.model().error());
    }

    void measuringRefusesWhileBusy()
    {
        DeveloperFixture fx;
        fx.writeProjects();
        QVERIFY(fx.scanHome());
        ScanModel& model = fx.model();

        // A faked cleanup blocks measuring: no task starts and the cleanup's status stays.
        ScanModelTestAccess::beginCleanup(model, 1, QStringLiteral("cleaning"));
        model.analyzeDeveloperStorage();
        QVERIFY(!model.developerScanning());
        QVERIFY(!model.developerTask().isValid());
        QCOMPARE(model.status(), QStringLiteral("cleaning"));
        // Ending the fake cleanup lets the next call start a measurement.
        ScanModelTestAccess::finishCleanupProgress(model);

        model.analyzeDeveloperStorage();
        const TaskHandle first = model.developerTask();
        model.analyzeDeveloperStorage(); // already measuring
        // A second call while measuring keeps the first task, as the unchanged stop token shows.
        QCOMPARE(model.developerTask().stopToken(), first.stopToken());
        QVERIFY(waitUntil([&] { return model.developerAnalyzed(); }));
    }

    void lateResultIsDropped_data()
    {
        QTest::addColumn<bool>("newScan");
        QTest::newRow("after Stop") << false;
        QTest::newRow("after a new scan") << true;
    }

    void lateResultIsDropped()
    {
        QFETCH(bool, newScan);
        DeveloperFixture fx;
        fx.writeProjects();
        QVERIFY(fx.scanHome());
        ScanModel& model = fx.model();
        model.analyzeDeveloperStorage();
        // The result is computed and waiting in the queue when the model moves on.
        QVERIFY(model.developerTask().wait(20000));
        if (newScan)
            QVERIFY(scanAndWait(model, fx.file("web")));
        else
            model.cancelWork();
        QCoreApplication::processEvents();
        QVERIFY(!model.developerAnalyzed());
        QVERIFY(!model.developerScanning());
        QVERIFY(model.developerTargets().isEmpty());
        // The dropped result must not leave the ready text behind; after a stop the status is
        // exactly the stopped text.
        QVERIFY(model.status() != kReady);
        if (!newScan)
            QCOMPARE(model.status(), kStopped);
    }

    // ---- Moving one folder ---------------------------------------------------------------

    void singleMoveTrashesTheWholeFolder_data()
    {
        QTest::addColumn<bool>("optedIn");
        QTest::newRow("report off") << false;
        QTest::newRow("report on") << true;
    }

    void singleMoveTrashesTheWholeFolder()
    {
        QFETCH(bool, optedIn);
        DeveloperFixture fx;
        fx.writeProjects();
        // optIn turns the cleanup report on, so metrics are posted only in that row.
        if (optedIn)
            fx.optIn();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const DeveloperCleanupTarget web = fx.target("web/node_modules");
        const qint64 totalBefore = model.totalBytes();
        // Verified duplicate groups may name moved files: they are discarded.
        ScanModelTestAccess::setDuplicateGroups(model, {model.files()});
        Recorder recorder(model);

        model.trashDeveloperTarget(web);
        // The move runs in the background: busy immediately, with a total of one folder.
        QVERIFY(model.cleanupBusy());
        QCOMPARE(model.cleanupTotal(), 1);
        QVERIFY(fx.waitForCleanup());

        QVERIFY(!existsNoFollow(web.path));
        // The whole folder, its nested node_modules included, lands in the Trash under its own
        // name.
        QVERIFY(existsNoFollow(fx.trashFiles() + "/node_modules/react/node_modules/x/y.js"));
        // Exactly two status texts appear: the moving text, then the finished one, both naming the
        // target by its label.
        QCOMPARE(recorder.texts,
                 (QStringList{QStringLiteral("Moving node_modules · web to Trash…"),
                              QStringLiteral("Moved node_modules · web to Trash. Reopen the developer tool when you "
                                             "want it regenerated.")}));
        QVERIFY(model.cleanupReceipt());
        QCOMPARE(model.cleanupReceipt()->movedCount, 1);
        QCOMPARE(model.cleanupReceipt()->movedBytes, 6400);
        QCOMPARE(model.cleanupReceipt()->failedCount, 0);
        QVERIFY(model.showingCleanupReceipt());
        QVERIFY(!model.error());
        QVERIFY(!fx.developerPaths().contains(web.path));
        QCOMPARE(fx.developerPaths().size(), 3);
        // The results lose the moved files, and only them: the sibling with a longer name stays.
        QVERIFY(!anyFileBelow(model.files(), web.path));
        QVERIFY(anyFileBelow(model.files(), fx.file("web/node_modules_old")));
        // totalBytes drops by exactly the moved 6400 bytes.
        QCOMPARE(model.totalBytes(), totalBefore - 6400);
        QCOMPARE(model.cleanupTotal(), 0);
        QVERIFY(model.duplicateGroups().isEmpty());
        // With the report on, one request carries 6400; with it off, no request is made.
        QCOMPARE(fx.reportedBytes(), optedIn ? QList<qint64>{6400} : QList<qint64>{});
    }

    void singleMoveOfAnEmptyFolderStillReports()
    {
        DeveloperFixture fx;
        // A single zero-byte file gives a folder measured at 0 bytes; its move is still reported,
        // with bytesCleaned 0.
        writeFile(fx.file("web/node_modules/empty.js"), 0);
        fx.optIn();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        fx.model().trashDeveloperTarget(fx.target("web/node_modules"));
        QVERIFY(fx.waitForCleanup());
        QCOMPARE(fx.model().cleanupReceipt()->movedCount, 1);
        QCOMPARE(fx.reportedBytes(), QList<qint64>{0});
    }

    void movesActOnThePathTheRuleJudged()
    {
        // "_cacache/link/.." reads as the npm cache to the rule, but the operating system
        // would follow the link first and name the folder that holds its target.
        DeveloperFixture fx;
        // The victim folder lives outside the home.
        const QByteArray victim = fx.file("../outside/victim");
        writeFile(victim + "/inner/keep.txt", 10);
        writeFile(fx.file(".npm/_cacache/index-v5/x"), 100);
        // link is a symlink inside the cache folder pointing at victim/inner, so "link/.." read by
        // the system names the victim folder, while read as text it names _cacache.
        QVERIFY(::symlink((victim + "/inner").constData(), fx.file(".npm/_cacache/link").constData()) == 0);
        ScanModel& model = fx.model();
        const DeveloperCleanupTarget crafted{fx.file(".npm/_cacache/link/.."), QStringLiteral("npm download cache"),
                                             QStringLiteral("d"), 100, DeveloperCleanupKind::NpmCache};
        // The target is built by hand, not measured, using a path the rule accepts when read as
        // text.
        model.trashDeveloperTarget(crafted);
        QVERIFY(fx.waitForCleanup());
        QVERIFY2(!model.error(), qPrintable(model.error().value_or(QString())));
        // The victim stays untouched and the whole cache folder is what moved to the Trash.
        QVERIFY(existsNoFollow(victim + "/inner/keep.txt"));
        QVERIFY(!existsNoFollow(fx.file(".npm/_cacache")));
        QVERIFY(existsNoFollow(fx.trashFiles() + "/_cacache/index-v5/x"));
    }

    void folderSwappedForALinkAfterTheCheck()
    {
        // Between the revalidation and the move the project becomes a link to a folder that
        // holds a protected node_modules.
        DeveloperFixture fx;
        fx.writeProjects();
        const QByteArray protectedFile = fx.file("Library/App/node_modules/keep.js");
        writeFile(protectedFile, 50);
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const DeveloperCleanupTarget web = fx.target("web/node_modules");
        int swaps = 0;
        // The hook runs just before the Trash moves the folder; it swaps web for a link to
        // Library/App, and the real project is expected at web.moved afterwards.
        fx.trash().setBeforeMoveHook([&](const QByteArray&) {
            swaps += swapFolderForLink(fx.file("web"), "Library/App") ? 1 : 0;
        });

        model.trashDeveloperTarget(web);
        QVERIFY(fx.waitForCleanup());

        // The hook ran exactly once, so the swap happened in the middle of the move.
        QCOMPARE(swaps, 1);
        // The protected node_modules under Library/App stays, the real project survives as
        // web.moved, and nothing reaches the Trash.
        QVERIFY(existsNoFollow(protectedFile));
        QVERIFY(existsNoFollow(fx.file("web.moved/node_modules/react/index.js")));
        QVERIFY(!existsNoFollow(fx.trashFiles() + "/node_modules"));
        // The failed move is reported as an error with no receipt, and the target stays in the
        // list.
        QVERIFY(model.error());
        QVERIFY(!model.cleanupReceipt());
        QVERIFY(fx.developerPaths().contains(web.path));
    }

    void singleMoveRefusedBeforeItStarts_data()
    {
        QTest::addColumn<QByteArray>("relative");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        // The first three rows lie outside what the rules accept and are blocked; the last names a
        // folder that does not exist.
        QTest::newRow("below a fixed folder")
            << QByteArray("Library/Caches/Homebrew/downloads") << int(DeveloperCleanupKind::HomebrewCache) << kBlocked;
        QTest::newRow("not a node_modules folder")
            << QByteArray("web/src") << int(DeveloperCleanupKind::NodeModules) << kBlocked;
        QTest::newRow("outside the home")
            << QByteArray("../elsewhere/node_modules") << int(DeveloperCleanupKind::NodeModules) << kBlocked;
        // gone/node_modules is never written, which stands for a folder deleted after it was
        // measured.
        QTest::newRow("deleted after measuring")
            << QByteArray("gone/node_modules") << int(DeveloperCleanupKind::NodeModules) << kNoLongerExists;
    }

    void singleMoveRefusedBeforeItStarts()
    {
        QFETCH(QByteArray, relative);
        QFETCH(int, kind);
        QFETCH(QString, error);
        DeveloperFixture fx;
        fx.writeProjects();
        // A real node_modules outside the home, so that row is refused for its location, not for
        // being missing.
        writeFile(fx.file("../elsewhere/node_modules/a.js"), 10);
        QVERIFY(fx.scanHome());
        ScanModel& model = fx.model();
        const QString statusBefore = model.status();
        Recorder recorder(model);
        // No measurement runs here; each target is made by hand with 10 bytes.
        const DeveloperCleanupTarget target{fx.file(relative), QStringLiteral("t"), QStringLiteral("d"), 10,
                                            DeveloperCleanupKind(kind)};
        model.trashDeveloperTarget(target);
        // The refusal is synchronous: the error is set, the status stays as it was, and no cleanup
        // ever becomes busy.
        QCOMPARE(model.error(), std::optional<QString>(error));
        QCOMPARE(model.status(), statusBefore);
        QCOMPARE(recorder.busyStarts, 0);
        QVERIFY(!model.cleanupReceipt());
        // The path exists in every row except the one that never created it.
        QCOMPARE(existsNoFollow(target.path), error != kNoLongerExists);
    }

    void singleMoveLeftInPlace_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not deletable") << QStringLiteral("immutable") << kNotDeletable;
        // The Trash's own failure message is not fixed, so an empty reason means only the prefix
        // and some text after it are checked.
        QTest::newRow("the Trash fails") << QStringLiteral("broken trash") << QString();
    }

    void singleMoveLeftInPlace()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        DeveloperFixture fx;
        fx.writeProjects();
        fx.optIn();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const DeveloperCleanupTarget web = fx.target("web/node_modules");
        const FileList filesBefore = model.files();
        ScanModelTestAccess::setDuplicateGroups(model, {model.files()});

        std::optional<ImmutableFolder> immutable;
        if (situation == QStringLiteral("immutable")) {
            // ImmutableFolder marks web immutable so the folder cannot be moved; the row is
            // skipped where the attribute cannot be set.
            immutable.emplace(fx.file("web"));
            if (!immutable->active())
                QSKIP("chattr +i is not available here");
        } else {
            // A regular file at the data folder's path keeps the Trash from being created.
            writeFile(fx.dataHome(), 1); // a file where the data folder should be
        }
        model.trashDeveloperTarget(web);
        QVERIFY(fx.waitForCleanup());
        // Resetting clears the immutable attribute before the checks and before the home is
        // removed.
        immutable.reset();

        const QString prefix = QStringLiteral("Could not move node_modules · web to Trash: ");
        QVERIFY(model.error());
        if (reason.isEmpty())
            QVERIFY2(model.error()->startsWith(prefix) && model.error()->size() > prefix.size(),
                     qPrintable(*model.error()));
        else
            QCOMPARE(*model.error(), prefix + reason);
        // After a failed move the files, duplicate groups and targets are unchanged, no receipt is
        // shown and no report is sent.
        QCOMPARE(model.status(), QStringLiteral("Developer folder was left in place."));
        QVERIFY(existsNoFollow(web.path + "/react/index.js"));
        QVERIFY(!model.cleanupReceipt());
        QVERIFY(!model.showingCleanupReceipt());
        QCOMPARE(model.files(), filesBefore);
        QCOMPARE(model.duplicateGroups().size(), 1);
        QVERIFY(fx.developerPaths().contains(web.path));
        QVERIFY(fx.reportedBytes().isEmpty());
    }

    void movesRefusedWhileOtherWorkRuns_data()
    {
        QTest::addColumn<QString>("running");
        QTest::newRow("a cleanup") << "cleanup";
        // A move would be published under the scan's or the verification's own results.
        QTest::newRow("a scan") << "scan";
        QTest::newRow("duplicate verification") << "verification";
    }

    void movesRefusedWhileOtherWorkRuns()
    {
        QFETCH(QString, running);
        DeveloperFixture fx;
        fx.writeProjects();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const QString statusBefore = model.status();
        if (running == QStringLiteral("cleanup"))
            ScanModelTestAccess::beginCleanup(model, 1, QStringLiteral("cleaning"));
        else if (running == QStringLiteral("scan"))
            ScanModelTestAccess::setScanning(model, true);
        else
            ScanModelTestAccess::setDuplicateScanning(model, true);
        // Only the cleanup row sets its own status; in the other rows the status from before must
        // remain.
        const QString status = running == QStringLiteral("cleanup") ? QStringLiteral("cleaning") : statusBefore;
        model.trashDeveloperTarget(fx.target("web/node_modules"));
        // Both the single and the batch move are tried; the simulator request is added only in the
        // cleanup row.
        model.trashDeveloperTargets(model.developerTargets());
        if (running == QStringLiteral("cleanup"))
            model.removeUnavailableSimulators();
        QCOMPARE(model.status(), status);
        QVERIFY(!model.error());
        // A 200 ms wait gives any deferred start time to change the status or move a folder.
        QTest::qWait(200);
        QCOMPARE(model.status(), status);
        QVERIFY(existsNoFollow(fx.file("web/node_modules")));
        QVERIFY(existsNoFollow(fx.file("api/node_modules")));
        // The fake cleanup must be ended explicitly; the other rows only confirm that no cleanup
        // began.
        if (running == QStringLiteral("cleanup"))
            ScanModelTestAccess::finishCleanupProgress(model);
        else
            QVERIFY(!model.cleanupBusy());
    }

    // ---- Moving a batch ------------------------------------------------------------------

    void batchMovesWhatItCanAndCountsTheRest()
    {
        DeveloperFixture fx;
        fx.writeProjects();
        fx.optIn();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const DeveloperCleanupTarget homebrew = fx.target("Library/Caches/Homebrew");
        const DeveloperCleanupTarget web = fx.target("web/node_modules");
        const DeveloperCleanupTarget api = fx.target("api/node_modules");
        const DeveloperCleanupTarget cli = fx.target("cli/node_modules");
        // Lies inside `web`, which goes first: gone when its turn comes.
        const DeveloperCleanupTarget nested = fx.target("web/node_modules/react/node_modules");
        const DeveloperCleanupTarget outside{fx.file("../elsewhere/node_modules"), QStringLiteral("x"),
                                             QStringLiteral("d"), 1, DeveloperCleanupKind::NodeModules};
        writeFile(outside.path + "/a.js", 1);

        // api is made immutable so its move fails; the test is skipped where that is not possible.
        ImmutableFolder immutable(fx.file("api"));
        if (!immutable.active())
            QSKIP("chattr +i is not available here");
        Recorder recorder(model);
        // Six targets in this order: outside is refused before the start, leaving 5, and nested
        // has already vanished with web by its turn.
        model.trashDeveloperTargets({web, outside, api, nested, homebrew, cli});
        QCOMPARE(model.cleanupTotal(), 5); // the refused target is dropped, not counted
        QVERIFY(fx.waitForCleanup());

        const QString n = QStringLiteral(" of 5");
        // A preparing text, one progress text per folder, a refresh, then a summary of the 2
        // failures, api and nested.
        QCOMPARE(recorder.texts,
                 (QStringList{QStringLiteral("Preparing to move 5 developer folders to Trash…"),
                              QStringLiteral("Moving developer folders to Trash… 1") + n,
                              QStringLiteral("Moving developer folders to Trash… 2") + n,
                              QStringLiteral("Moving developer folders to Trash… 3") + n,
                              QStringLiteral("Moving developer folders to Trash… 4") + n,
                              QStringLiteral("Moving developer folders to Trash… 5") + n,
                              QStringLiteral("Refreshing results in the background…"),
                              QStringLiteral("Cleanup finished. 2 folders stayed in place; close the owning "
                                             "developer tools and try again.")}));
        // cleanupCompleted counts from 0 to 5 and returns to 0 once the cleanup ends.
        QCOMPARE(recorder.completed, (QList<int>{0, 1, 2, 3, 4, 5, 0}));
        QVERIFY(model.cleanupReceipt());
        QCOMPARE(model.cleanupReceipt()->movedCount, 3);
        // movedBytes is the sum of the three moved targets' measured sizes; web alone accounts for
        // 6400.
        QCOMPARE(model.cleanupReceipt()->movedBytes, web.bytes + homebrew.bytes + cli.bytes);
        QCOMPARE(model.cleanupReceipt()->failedCount, 2);
        QVERIFY(model.showingCleanupReceipt());
        QVERIFY(!model.error());
        // Only api remains listed; the moved folders are removed from the list.
        QCOMPARE(fx.developerPaths(), QByteArrayList{api.path});
        QVERIFY(existsNoFollow(api.path));
        QVERIFY(existsNoFollow(outside.path));
        QVERIFY(!existsNoFollow(web.path) && !existsNoFollow(homebrew.path) && !existsNoFollow(cli.path));
        QVERIFY(!anyFileBelow(model.files(), web.path));
        QVERIFY(!anyFileBelow(model.files(), cli.path));
        QVERIFY(anyFileBelow(model.files(), api.path));
        // One report covers the whole batch, carrying the moved total.
        QCOMPARE(fx.reportedBytes(), QList<qint64>{web.bytes + homebrew.bytes + cli.bytes});
        QCOMPARE(model.cleanupTotal(), 0);
        QVERIFY(!model.cleanupBusy());
    }

    void batchWhereEveryFolderFails()
    {
        DeveloperFixture fx;
        fx.writeProjects();
        fx.optIn();
        QVERIFY(fx.scanHome());
        QVERIFY(fx.measure());
        ScanModel& model = fx.model();
        const QList<DeveloperCleanupTarget> before = model.developerTargets();
        // With no Trash possible every move fails: the receipt counts all as failed, no error is
        // set, the targets are unchanged and no report is sent.
        writeFile(fx.dataHome(), 1); // no Trash can be made
        model.trashDeveloperTargets(before);
        QVERIFY(fx.waitForCleanup());
        QCOMPARE(model.cleanupReceipt()->movedCount, 0);
        QCOMPARE(model.cleanupReceipt()->movedBytes, 0);
        QCOMPARE(model.cleanupReceipt()->failedCount, int(before.size()));
        QVERIFY(model.showingCleanupReceipt());
        QCOMPARE(model.developerTargets(), before);
        QVERIFY(!model.error());
        QVERIFY(fx.reportedBytes().isEmpty());
    }

    void batchOfRefusedTargetsNeverStarts()
    {
        DeveloperFixture fx;
        fx.writeProjects();
        QVERIFY(fx.scanHome());
        ScanModel& model = fx.model();
        Recorder recorder(model);
        const DeveloperCleanupTarget below{fx.file("Library/Caches/Homebrew/downloads"), QStringLiteral("x"),
                                           QStringLiteral("d"), 1, DeveloperCleanupKind::HomebrewCache};
        // An absolute path outside the home.
        const DeveloperCleanupTarget outside{"/srv/web/node_modules", QStringLiteral("x"), QStringLiteral("d"), 1,
                                             DeveloperCleanupKind::NodeModules};
        // When every target is refused, no cleanup begins and no status text appears, only a
        // single error.
        model.trashDeveloperTargets({below, outside});
        QCOMPARE(model.error(), std::optional<QString>(QStringLiteral("There is no supported developer storage to "
                                                                      "clean up.")));
        QCOMPARE(recorder.busyStarts, 0);
        QVERIFY(recorder.texts.isEmpty());
        // An empty list does nothing either.
        model.trashDeveloperTargets({});
        QCOMPARE(recorder.busyStarts, 0);
    }

    // ---- Unavailable simulators ----------------------------------------------------------

    void simulatorRequest_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("error"); // empty: success; ends in "…" when only the start is known

        // The script checks that it received exactly the arguments "simctl delete unavailable" and
        // exits 9 otherwise, so a wrong call fails the success row.
        QTest::newRow("success") << QByteArray(
                                        "[ $# -eq 3 ] && [ \"$1 $2 $3\" = \"simctl delete unavailable\" ] || exit 9\n"
                                        "echo removed 3 devices\n")
                                 << QString();
        // Surrounding blank lines and spaces are stripped, so only the trimmed message follows the
        // prefix.
        QTest::newRow("failure with output")
            << QByteArray("printf '\\n  An error was encountered (domain=x, code=2).\\n\\t\\n' >&2; exit 1\n")
            << kSimulatorError + QStringLiteral("An error was encountered (domain=x, code=2).");
        // Empty or blank output leaves the prefix alone as the error.
        QTest::newRow("failure with empty output") << QByteArray("exit 72\n") << kSimulatorError;
        QTest::newRow("failure with blank output") << QByteArray("printf ' \\n\\n'; exit 1\n") << kSimulatorError;
        // Output that is not valid UTF-8 is replaced by fixed advice.
        QTest::newRow("output that is not UTF-8")
            << QByteArray("printf 'bad \\377\\376 bytes\\n'; exit 1\n")
            << kSimulatorError + QStringLiteral("Open Xcode Settings and manage Platforms manually.");
        // A tool ended by a signal still has its earlier output shown.
        QTest::newRow("ended by a signal")
            << QByteArray("echo dying; kill -TERM $$\n") << kSimulatorError + QStringLiteral("dying");
    }

    void simulatorRequest()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, error);
        DeveloperFixture fx;
        fx.setSimulatorTool(script);
        ScanModel& model = fx.model();
        Recorder recorder(model);
        model.removeUnavailableSimulators();
        QVERIFY(model.cleanupBusy());
        // A simulator request has no folder count, so the total stays 0.
        QCOMPARE(model.cleanupTotal(), 0);
        QCOMPARE(model.status(), QStringLiteral("Asking Xcode to remove unavailable simulator devices…"));
        QVERIFY(fx.waitForCleanup());
        QVERIFY(!model.cleanupBusy());
        if (error.isEmpty()) {
            QVERIFY2(!model.error(), qPrintable(model.error().value_or(QString())));
            QCOMPARE(
                model.status(),
                QStringLiteral("Xcode removed unavailable simulator devices. Scan again to refresh storage totals."));
        } else {
            QCOMPARE(model.error(), std::optional<QString>(error));
            QCOMPARE(model.status(), QStringLiteral("Simulator cleanup did not complete."));
        }
        QVERIFY(!model.cleanupReceipt());
        // Exactly two status texts: the request, then its outcome.
        QCOMPARE(recorder.texts.size(), 2);
    }

    void simulatorToolWritingMoreThanAPipeHolds()
    {
        DeveloperFixture fx;
        // About 40000 lines far exceed what a pipe holds, so the tool can only finish if its
        // output is read while it runs; exit 3 makes the run a failure.
        fx.setSimulatorTool("i=0; while [ $i -lt 40000 ]; do echo \"line $i of the tool's complaint\"; "
                            "i=$((i+1)); done; exit 3\n");
        ScanModel& model = fx.model();
        model.removeUnavailableSimulators();
        QVERIFY(fx.waitForCleanup());
        QVERIFY(model.error());
        // The whole output is kept: the first and last lines are present and the error exceeds a
        // million characters.
        QVERIFY(model.error()->startsWith(kSimulatorError + QStringLiteral("line 0 of")));
        QVERIFY(model.error()->endsWith(QStringLiteral("line 39999 of the tool's complaint")));
        QVERIFY(model.error()->size() > 1000000);
    }

    void simulatorToolMissing()
    {
        DeveloperFixture fx;
        fx.setSimulatorToolPath(QStringLiteral("/nonexistent/usr/bin/xcrun"));
        ScanModel& model = fx.model();
        model.removeUnavailableSimulators();
        QVERIFY(fx.waitForCleanup());
        QVERIFY(model.error());
        // When the tool cannot be started, the error names the missing path after the prefix.
        QVERIFY2(model.error()->startsWith(kSimulatorError) &&
                     model.error()->contains(QStringLiteral("/nonexistent/usr/bin/xcrun")),
                 qPrintable(*model.error()));
        QCOMPARE(model.status(), QStringLiteral("Simulator cleanup did not complete."));
        QVERIFY(!model.cleanupBusy());
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(DeveloperCleanupTest)
#include "DeveloperCleanupTest.moc"
