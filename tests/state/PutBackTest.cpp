// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"
#include "platform/Translations.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "support/TrashHome.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace testsupport;

namespace {

// A home scanned with a real Trash beside it (so the scan never sees the Trash).
class PutBackHome : public TrashHome {
public:
    // Placing the data folder beside the home keeps Trash/files and Trash/info outside the scanned
    // tree.
    PutBackHome() : TrashHome(DataFolder::BesideHome) {}
    // This is where the .trashinfo records of the Trash live. Each one pairs with an entry under
    // trashFiles().
    QByteArray info() const { return dataHome() + "/Trash/info"; }

    // Files are matched by bare name, not by path. A name that occurs in several folders therefore
    // picks up every copy.
    FileList filesNamed(const QByteArrayList& names)
    {
        FileList out;
        for (const FileItem& item : model().files()) {
            if (names.contains(item.name().toByteArray()))
                out.append(item);
        }
        return out;
    }

    // Moves the files named through the model, as the selection bar does.
    bool cleanUp(const QByteArrayList& names)
    {
        // Selecting and then calling trashSelected follows the same path as a user cleanup.
        // waitForCleanup blocks until the move and its receipt are done.
        model().select(filesNamed(names));
        model().trashSelected();
        return waitForCleanup();
    }

    bool putBack()
    {
        // putBack acts on the items listed in the model's current cleanup receipt.
        model().putBack();
        return waitForCleanup();
    }

    // Whether trash-list lists exactly `paths` of this home (true without trash-cli).
    bool trashListShows(const QByteArrayList& paths) const
    {
        bool installed = false;
        // trashList reports whether the trash-list tool exists. Without it the check passes, so
        // these tests still run on systems that lack the tool.
        const QByteArray list = trashList(dataHome(), &installed);
        if (!installed)
            return true;
        // Each listed line under this home is counted as " <home>/". The count must equal
        // paths.size(), and each path must end a line. For example, {taken} requires exactly one
        // such line, and it must name Music/song.ogg.
        return list.count(" " + home().path() + "/") == paths.size() &&
               std::all_of(paths.begin(), paths.end(),
                           [&](const QByteArray& p) { return list.contains(" " + p + "\n"); });
    }
};

} // namespace

class PutBackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English texts as the programs show them, counted ones included.
    void initTestCase() { installTranslations(TextLanguage::English); }

    // Three files are moved, with 4000 + 9000 + 2000 = 15000 bytes in the receipt. Then one
    // original folder is deleted and one original place is taken before the put back.
    void putsBackACleanupAndTheResultsGainTheItems()
    {
        PutBackHome fx;
        const QByteArray kept = fx.file("Documents/kept.txt");
        const QByteArray fine = fx.file("Documents/report.pdf");
        const QByteArray folderGone = fx.file("Downloads/setups/tool.zip");
        const QByteArray taken = fx.file("Music/song.ogg");
        writeFile(kept, 1000);
        writeFile(fine, 4000, std::nullopt, 'r');
        writeFile(folderGone, 9000, std::nullopt, 'z');
        writeFile(taken, 2000, std::nullopt, 's');
        QVERIFY(fx.scanHome());
        const FileList before = fx.filesNamed({"report.pdf", "tool.zip", "song.ogg"});
        QVERIFY(fx.cleanUp({"report.pdf", "tool.zip", "song.ogg"}));
        ScanModel& model = fx.model();
        QCOMPARE(model.files().size(), 1);
        QVERIFY(model.canPutBack());
        QCOMPARE(model.cleanupReceipt()->inTrash.size(), 3);
        qint64 receiptBytes = 0;
        for (const ReceiptItem& item : model.cleanupReceipt()->inTrash)
            receiptBytes += item.bytes;
        QCOMPARE(receiptBytes, 15000);

        // With Downloads/setups gone, tool.zip must still come back. existsNoFollow(folderGone)
        // later shows that its folder is created again.
        removeTree(fx.file("Downloads/setups"));
        // A new 5-byte file now sits where song.ogg was. That item cannot return and must stay in
        // the Trash.
        writeFile(taken, 5, std::nullopt, 'n');
        // The receipt view is hidden here, and it is checked to be shown again after the put back.
        // So the put back re-opens its receipt.
        model.setShowingCleanupReceipt(false);
        QVERIFY(fx.putBack());

        const CleanupReceipt receipt = *model.cleanupReceipt();
        QCOMPARE(receipt.kind, CleanupReceipt::Kind::PutBack);
        QCOMPARE(receipt.movedCount, 2);
        // 4000 (report.pdf) + 9000 (tool.zip) = 13000. song.ogg is the one failure and stays in
        // inTrash.
        QCOMPARE(receipt.movedBytes, 13000);
        QCOMPARE(receipt.failedCount, 1);
        QCOMPARE(receipt.inTrash.size(), 1);
        QCOMPARE(receipt.inTrash[0].trashed.originalPath, taken);
        QVERIFY(receipt.inTrash[0].stayedReason.contains(QStringLiteral("stays in the Trash")));
        QVERIFY(model.showingCleanupReceipt());
        QVERIFY(!model.cleanupBusy());
        QCOMPARE(model.status(), QStringLiteral("2 items put back, 1 stayed in the Trash."));

        // Back in their folders, and in the results again as new records, in size order.
        QVERIFY(existsNoFollow(fine) && existsNoFollow(folderGone));
        // The files come back in size order: tool.zip 9000, report.pdf 4000, kept.txt 1000. The
        // total is 14000. The 5-byte file written by hand is not in the results.
        QCOMPARE(pathsOf(model.files()), (QByteArrayList{folderGone, fine, kept}));
        QCOMPARE(model.totalBytes(), 14000);
        // Returned items get new ids. None matches the ids the files had before the cleanup.
        for (const FileItem& item : model.files())
            QVERIFY(std::none_of(before.begin(), before.end(), [&](const FileItem& b) { return b.id() == item.id(); }));
        QVERIFY(pathsOf(model.largestFiles()).contains(folderGone));
        QVERIFY(fx.trashListShows({taken}));

        // The receipt of the put back can put back what stayed, once its place is free.
        QVERIFY(model.canPutBack());
        // Removing the 5-byte file frees song.ogg's place. The receipt of the put back can then
        // return it, which leaves nothing more to put back.
        QVERIFY(::unlink(taken.constData()) == 0);
        QVERIFY(fx.putBack());
        QCOMPARE(model.cleanupReceipt()->movedCount, 1);
        QVERIFY(!model.canPutBack());
        // kept, report, tool and song are all present, and the Trash lists nothing from this home.
        QCOMPARE(model.files().size(), 4);
        QVERIFY(fx.trashListShows({}));
    }

    // Another tool put the item back, it was moved to Music/ and trashed again under the same
    // name: the receipt's entry is gone, and the one there now belongs to Music/.
    void leavesAnEntryThatNowNamesAnotherPlace()
    {
        // The file is restored by hand, moved to Music/ and trashed again. The Trash then holds an
        // entry with the same name and inode, but its info now names Music/letter.txt.
        PutBackHome fx;
        const QByteArray letter = fx.file("Documents/letter.txt");
        const QByteArray moved = fx.file("Music/letter.txt");
        writeFile(letter, 3000, std::nullopt, 'l');
        makeFolder(fx.file("Music"));
        QVERIFY(fx.scanHome());
        QVERIFY(fx.cleanUp({"letter.txt"}));
        const TrashedItem remembered = fx.model().cleanupReceipt()->inTrash.value(0).trashed;
        const QByteArray inTrash = fx.trashFiles() + "/letter.txt";
        const QByteArray infoFile = fx.info() + "/letter.txt.trashinfo";
        QCOMPARE(remembered.trashedName, QByteArray("letter.txt"));

        // The next three steps stand in for another tool: they move the file out of the Trash,
        // delete its info record and then move the file into Music/.
        QVERIFY(::rename(inTrash.constData(), letter.constData()) == 0); // restored by hand
        QVERIFY(::unlink(infoFile.constData()) == 0);
        QVERIFY(::rename(letter.constData(), moved.constData()) == 0);
        // The name is free again, so the trash picks "letter.txt" once more. The equal inode
        // confirms that the entry really is the same file.
        const TrashOutcome again = fx.trash().moveToTrash(moved);
        QVERIFY2(again.moved, qPrintable(again.error));
        QCOMPARE(again.trashed->trashedName, remembered.trashedName);
        QCOMPARE(again.trashed->inode, remembered.inode); // the same item, now from elsewhere
        // Both the info record and the Trash content are compared after the put back, to show that
        // the refused entry is left untouched.
        const QByteArray infoNow = readRaw(infoFile);

        fx.model().setShowingCleanupReceipt(false);
        QVERIFY(fx.putBack());
        const CleanupReceipt receipt = *fx.model().cleanupReceipt();
        // Nothing moves. The one failure gives a reason that names Music/letter.txt, so the user
        // sees where the entry now points.
        QCOMPARE(receipt.movedCount, 0);
        QCOMPARE(receipt.failedCount, 1);
        const QString reason = receipt.inTrash.value(0).stayedReason;
        QVERIFY2(reason.contains(QFile::decodeName(moved)), qPrintable(reason));
        QVERIFY(!existsNoFollow(letter));
        QCOMPARE(readRaw(inTrash), QByteArray(3000, 'l'));
        QCOMPARE(readRaw(infoFile), infoNow);
        QVERIFY(fx.trashListShows({moved}));
    }

    void closingTheWindowHalfWayLosesNothing()
    {
        PutBackHome fx;
        QByteArrayList names;
        for (int i = 0; i < 60; ++i) {
            names.append("file " + QByteArray::number(i) + ".txt");
            writeFile(fx.file("Documents/" + names.back()), 100 + i);
        }
        QVERIFY(fx.scanHome());
        QVERIFY(fx.cleanUp(names));
        QCOMPARE(fx.model().files().size(), 0);

        // Each put back waits a little, so the model goes while the items are handled.
        std::atomic<int> started{0};
        // The hook runs before each item is put back. It counts the item and sleeps 15 ms, so the
        // 60 items take at least 900 ms. That leaves time to close the model partway through.
        fx.trash().setBeforePutBackHook([&](const TrashedItem&) {
            ++started;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        });
        fx.model().putBack();
        // At least ten items have completed before the model is closed. This sets the lower bound
        // checked below.
        QVERIFY(waitUntil([&] { return fx.model().cleanupCompleted() >= 10; }));
        fx.closeModel();
        // Work that is already running continues after the model is gone. This waits up to 20 s
        // for it to end.
        QVERIFY(waitForBackgroundTasks(20000));

        int back = 0;
        for (const QByteArray& name : names) {
            const bool atHome = existsNoFollow(fx.file("Documents/" + name));
            const bool inTrash = existsNoFollow(fx.trashFiles() + '/' + name);
            const bool info = existsNoFollow(fx.info() + '/' + name + ".trashinfo");
            // Each file is in exactly one place. Its info record exists exactly when the file is
            // in the Trash, so no entry is left without its record or the other way round.
            QVERIFY2(atHome != inTrash, name.constData()); // never lost, never in both places
            QCOMPARE(info, inTrash);
            back += atHome ? 1 : 0;
        }
        // The count lies between the ten seen complete and all 60. This shows that the close
        // really stopped the work partway.
        QVERIFY2(back >= 10 && back < 60, QByteArray::number(back).constData());
        // Every item the hook started on also finished. No item was begun and then abandoned.
        QCOMPARE(back, started.load());
        bool installed = false;
        const QByteArray list = trashList(fx.dataHome(), &installed);
        // The lines trash-list still shows under Documents/ equal the files that were not put
        // back.
        QVERIFY(!installed || list.count(" " + fx.file("Documents/")) == 60 - back);
    }
};

QTEST_GUILESS_MAIN(PutBackTest)
#include "PutBackTest.moc"
