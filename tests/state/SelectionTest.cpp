// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/KeeperOrder.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

namespace {

// A fixed date years in the past, so the files written with it count as old wherever the rules
// look at age.
const QDateTime kLongAgo(QDate(2020, 1, 1), QTime(0, 0));
// Its long path loses the keeper score to Downloads/old.dmg.
const QByteArray kLongCopy = "Downloads/a-folder-name-long-enough-to-lose-points/copy.dmg";

// A scanned home with every kind of file the selection rules tell apart.
class SelectionFixture {
public:
    // All the files are written before the model is built and scanned, so the single scan sees
    // every one of them; a scan that fails ends the whole test run through qFatal rather than
    // leaving a half-filled model.
    SelectionFixture()
    {
        writeFile(home.file("Downloads/old.dmg"), 3'000, kLongAgo);   // safe, quick win, old
        writeFile(home.file(kLongCopy), 3'000);                       // new: not safe
        writeFile(home.file("Downloads/new.dmg"), 5'000);             // neither safe nor old
        writeFile(home.file("Documents/notes.txt"), 2'000, kLongAgo); // old only
        writeSparse(home.file("Movies/film.mov"), 150'000'000);       // large
        writeFile(home.file("Library/Caches/cache.bin"), 4'000);      // restricted
        // These two share the byte prefix "a/b", but only c.txt lies inside the folder a/b, which
        // the prefix-removal test relies on.
        writeFile(home.file("a/b/c.txt"), 10);
        writeFile(home.file("a/bc.txt"), 10);
        model = std::make_unique<ScanModel>(home.services());
        if (!scanAndWait(*model, home.path()))
            qFatal("the fixture's scan did not complete");
    }

    // Looks the file up by its absolute path in the scanned list, so the items and ids that two
    // calls return for the same path match; a path the scan did not list stops the run instead of
    // giving an empty item.
    FileItem item(const QByteArray& relative) const
    {
        const QByteArray path = home.file(relative);
        for (const FileItem& file : model->files()) {
            if (file.path() == path)
                return file;
        }
        qFatal("no scanned file %s", path.constData());
    }

    // Makes the given files one verified duplicate group, as verification would.
    void verifyGroup(const FileList& group)
    {
        // Appends to the groups already present, so two calls leave two groups;
        // safeCleanupItemsAddVerifiedCopiesOnce uses this.
        ScanModelTestAccess::setDuplicateGroups(*model, model->duplicateGroups() + QList<FileList>{group});
    }

    // Keeps the order of `items` and strips the home path and the slash after it: with home
    // "/tmp/h" (6 bytes), "/tmp/h/a/bc.txt" becomes mid(7), "a/bc.txt".
    QByteArrayList relative(const FileList& items) const
    {
        QByteArrayList out;
        for (const QByteArray& path : pathsOf(items))
            out.append(path.mid(home.path().size() + 1));
        return out;
    }

    // Declared before the model, so the model is destroyed first and never outlives the folder it
    // scanned.
    TestHome home;
    std::unique_ptr<ScanModel> model;
};

} // namespace

// The index and the published ids always describe the same selection.
#define VERIFY_INDEX_MATCHES_IDS(model)                                                                                \
    do {                                                                                                               \
        const QList<QUuid> keys = (model).selectedItemIndex().keys();                                                  \
        QCOMPARE(QSet<QUuid>(keys.begin(), keys.end()), (model).selectedIDs());                                        \
    } while (false)

class SelectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toggleTwiceRestoresTheSelection()
    {
        SelectionFixture f;
        ScanModel& model = *f.model;
        model.toggleSelection(f.item("Documents/notes.txt"));
        QCOMPARE(model.selectedBytes(), 2'000);
        // The 3,000 bytes of old.dmg add to the 2,000 of notes.txt, giving 5,000.
        model.toggleSelection(f.item("Downloads/old.dmg"));
        QCOMPARE(model.selectedBytes(), 5'000);
        VERIFY_INDEX_MATCHES_IDS(model);
        // A second toggle of the same file removes it again, leaving notes.txt alone at 2,000
        // bytes.
        model.toggleSelection(f.item("Downloads/old.dmg"));
        QCOMPARE(model.selectedBytes(), 2'000);
        QCOMPARE(model.selectedIDs(), QSet<QUuid>{f.item("Documents/notes.txt").id()});
        VERIFY_INDEX_MATCHES_IDS(model);
        model.clearSelection();
        QCOMPARE(model.selectedBytes(), 0);
        QVERIFY(model.selectedItemIndex().isEmpty());
    }

    void toggleOfARestrictedFileOnlySetsTheError()
    {
        SelectionFixture f;
        ScanModel& model = *f.model;
        model.toggleSelection(f.item("Documents/notes.txt"));
        const FileItem restricted = f.item("Library/Caches/cache.bin");
        // The spy is made after the first toggle, so it counts only the signals of the restricted
        // toggle.
        QSignalSpy idsSpy(&model, &ScanModel::selectedIDsChanged);
        model.toggleSelection(restricted);
        // A restricted file is not added to the selection; the error becomes the restriction the
        // model reports for it, and the earlier selection of one file is kept.
        QCOMPARE(model.error(), model.cleanupRestriction(restricted));
        QVERIFY(model.error());
        QCOMPARE(idsSpy.count(), 0);
        QCOMPARE(model.selectedIDs().size(), 1);
        VERIFY_INDEX_MATCHES_IDS(model);
    }

    void bulkSelectSkipsRestrictedFilesSilently_data()
    {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<int>("selected");
        // cache.bin is restricted and dropped, so only notes.txt and bc.txt are selected.
        QTest::newRow("mixed") << QByteArrayList{"Library/Caches/cache.bin", "Documents/notes.txt", "a/bc.txt"} << 2;
        QTest::newRow("restricted only") << QByteArrayList{"Library/Caches/cache.bin"} << 0;
        QTest::newRow("empty") << QByteArrayList{} << 0;
    }
    void bulkSelectSkipsRestrictedFilesSilently()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(int, selected);
        SelectionFixture f;
        ScanModel& model = *f.model;
        FileList items;
        for (const QByteArray& file : files)
            items.append(f.item(file));
        QSignalSpy idsSpy(&model, &ScanModel::selectedIDsChanged);
        model.select(items);
        QCOMPARE(idsSpy.count(), 1); // one notification, also when nothing was added
        QCOMPARE(model.selectedIDs().size(), selected);
        // Unlike toggleSelection, a bulk select that skips a restricted file leaves the error
        // unset.
        QVERIFY(!model.error());
        VERIFY_INDEX_MATCHES_IDS(model);
    }

    // A selected file is unsafe unless marked safe or a verified copy; a keeper is no copy.
    void unsafeCount_data()
    {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<int>("unsafe");
        QTest::newRow("safe") << QByteArrayList{"Downloads/old.dmg"} << 0;
        QTest::newRow("safe and plain") << QByteArrayList{"Downloads/old.dmg", "Documents/notes.txt"} << 1;
        // new.dmg is the non-keeper in the verified group, so it counts as a copy and is not
        // unsafe.
        QTest::newRow("copy that is not safe") << QByteArrayList{"Downloads/new.dmg"} << 0;
        // notes.txt is the group's keeper, so being in the group does not make it a copy, and it
        // counts as unsafe.
        QTest::newRow("keeper that is not safe") << QByteArrayList{"Documents/notes.txt"} << 1;
        QTest::newRow("nothing") << QByteArrayList{} << 0;
    }
    void unsafeCount()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(int, unsafe);
        SelectionFixture f;
        // Documents beats Downloads for the keeper.
        f.verifyGroup({f.item("Downloads/new.dmg"), f.item("Documents/notes.txt")});
        FileList items;
        for (const QByteArray& file : files)
            items.append(f.item(file));
        f.model->select(items);
        QCOMPARE(f.model->selectedUnsafeCount(), unsafe);
    }

    void selectDuplicateCopiesLeavesTheKeeperAndRestrictedCopies()
    {
        SelectionFixture f;
        ScanModel& model = *f.model;
        // The group is passed in directly, not verified first: new.dmg is the only copy chosen,
        // cache.bin is skipped as restricted, and notes.txt is taken as the keeper.
        model.selectDuplicateCopies({f.item("Downloads/new.dmg"), f.item("Library/Caches/cache.bin"),
                                     f.item("Documents/notes.txt")});
        QCOMPARE(model.selectedIDs(), QSet<QUuid>{f.item("Downloads/new.dmg").id()});
        VERIFY_INDEX_MATCHES_IDS(model);

        model.selectDuplicateCopies({f.item("a/bc.txt")}); // a lone keeper has no copies
        // The size stays at 1: the call adds nothing and does not clear new.dmg from the earlier
        // call.
        QCOMPARE(model.selectedIDs().size(), 1);
    }

    void removeFromSelectionTestsPlainPrefixes_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArrayList>("kept");
        // With the slash, only a/b/c.txt matches the prefix.
        QTest::newRow("folder with slash") << QByteArray("a/b/") << QByteArrayList{"a/bc.txt", "Documents/notes.txt"};
        // Without the slash the test is a plain byte prefix, so a/bc.txt matches too, and only
        // notes.txt is left.
        QTest::newRow("without slash") << QByteArray("a/b") << QByteArrayList{"Documents/notes.txt"};
    }
    void removeFromSelectionTestsPlainPrefixes()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArrayList, kept);
        SelectionFixture f;
        ScanModel& model = *f.model;
        model.select({f.item("a/b/c.txt"), f.item("a/bc.txt"), f.item("Documents/notes.txt"),
                      f.item("Downloads/old.dmg")});
        // old.dmg goes by its id and the other files by the path prefix, both in one call.
        ScanModelTestAccess::removeFromSelection(model, {f.item("Downloads/old.dmg").id()}, {f.home.file(prefix)});
        QSet<QUuid> expected;
        for (const QByteArray& file : kept)
            expected.insert(f.item(file).id());
        QCOMPARE(model.selectedIDs(), expected);
        VERIFY_INDEX_MATCHES_IDS(model);
    }

    void cleanupCandidatesListEachFileOnceInPlanOrder()
    {
        SelectionFixture f;
        const FileList candidates = f.model->cleanupCandidates();
        // old.dmg is a quick win and old: it stays at its quick-win place, first.
        QCOMPARE(f.relative(candidates),
                 (QByteArrayList{"Downloads/old.dmg", "Movies/film.mov", "Documents/notes.txt"}));
    }

    void safeCleanupItemsAddVerifiedCopiesOnce()
    {
        SelectionFixture f;
        // Before any group is verified, only old.dmg is safe.
        QCOMPARE(f.relative(f.model->safeCleanupItems()), QByteArrayList{"Downloads/old.dmg"});

        // A group of three: the two non-keepers join. A group whose keeper is safe: the keeper
        // stays once, at its safe-list place, and its copy joins after it (equal sizes).
        f.verifyGroup({f.item("Downloads/new.dmg"), f.item("Documents/notes.txt"), f.item("a/bc.txt")});
        // old.dmg is the keeper here, because kLongCopy's long path loses it points.
        f.verifyGroup({f.item(kLongCopy), f.item("Downloads/old.dmg")});
        QCOMPARE(f.relative(f.model->safeCleanupItems()),
                 (QByteArrayList{"Downloads/new.dmg", "Downloads/old.dmg", kLongCopy, "a/bc.txt"}));
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(SelectionTest)
#include "SelectionTest.moc"
