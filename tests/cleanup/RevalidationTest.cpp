// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/FileRevalidation.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The expected reasons are compared word for word with what revalidationFailure returns, so any
// change to that wording has to be made here as well.
const QString kLibrary =
    QStringLiteral("Application data in your home's app folders should be managed by the app that created it. "
                   "Lumivane can reveal it, but will not remove it directly.");
const QString kDotName = QStringLiteral("Name the item itself: a path that ends in \".\" or \"..\" is never moved.");
const QString kTopLevel =
    QStringLiteral("A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.");
const QString kHomeFolder =
    QStringLiteral("Your home folder is never moved whole. Choose the items inside it instead.");
const QString kMountPoint =
    QStringLiteral("Another file system is mounted here. Lumivane moves what it holds, never the mount itself.");
const QString kInTrash = QStringLiteral("Already in a Trash. Restore it or empty the Trash instead.");
const QString kReadOnly = QStringLiteral("It is on a read-only file system, where nothing can be moved.");
const QString kTooLong =
    QStringLiteral("Its path is longer than the system can handle; move a folder that holds it instead.");
const QString kMayNotDelete =
    QStringLiteral("This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. "
                   "Administrator rights do not make system files yours to remove.");

// Creates a symbolic link at `at` that holds `target` unchanged, so a relative target resolves
// against the link's own folder. QVERIFY2 inside a helper marks the test failed and returns only
// from the helper, so the caller keeps going.
void makeLink(const QByteArray& target, const QByteArray& at)
{
    QVERIFY2(::symlink(target.constData(), at.constData()) == 0, at.constData());
}

} // namespace

// The rule step of every move, asked of a real tree with real links, mounts and Trash folders.
class RevalidationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Builds the one tree that every data row shares. Mount results go into flags instead of being
    // asserted, so the rows that need no mount still run without privileges.
    void initTestCase()
    {
        // The home trash follows $XDG_DATA_HOME, as the Trash itself does.
        qputenv("XDG_DATA_HOME", m_home.file("data"));
        writeFile(m_home.file("Documents/report.txt"), 10);
        writeFile(m_home.file("elsewhere/report.txt"), 10);
        makeFolder(m_home.file("elsewhere/sub"));
        makeLink("../elsewhere/sub", m_home.file("Documents/link"));
        writeFile(m_home.file("Library/App/important.db"), 10);
        writeFile(m_home.file("Downloads/important.db"), 10);
        // liblink leads to Library/App, so "liblink/.." resolves to Library, not Downloads.
        // Collapsing the text instead gives Downloads/important.db, a plain file, and the row
        // would then expect no reason.
        makeLink("../Library/App", m_home.file("Downloads/liblink"));
        // The link sits beside the home, in m_home.root(), and holds the home's absolute path.
        // Rows with homeThroughLink build both the item and HomePaths from it.
        makeLink(m_home.path(), m_home.root() + "/homelink");
        // This is the home trash only because XDG_DATA_HOME points at home/data.
        writeFile(m_home.file("data/Trash/files/old.txt"), 10);
        // stick is a plain folder. Its .Trash-<number> and .Trash/<number> entries follow trash
        // naming, while .Trash-notes and .Trashcan only look like it.
        writeFile(m_home.file("stick/.Trash-0/files/a.txt"), 10);
        writeFile(m_home.file("stick/.Trash-1000/info/a.txt.trashinfo"), 10);
        writeFile(m_home.file("stick/.Trash/1000/files/b.txt"), 10);
        writeFile(m_home.file("stick/.Trash-notes/c.txt"), 10);
        writeFile(m_home.file("stick/.Trashcan/d.txt"), 10);
        makeFolder(m_home.file("Documents/disk"));
        makeFolder(m_home.file("Documents/bound"));
        // The && stops at the first failure, so the bind mount is tried only after the tmpfs mount
        // works. m_mounted is true only if both succeed.
        m_mounted = ::mount("none", m_home.file("Documents/disk").constData(), "tmpfs", 0, nullptr) == 0 &&
                    ::mount(m_home.file("elsewhere").constData(), m_home.file("Documents/bound").constData(), nullptr,
                            MS_BIND, nullptr) == 0;
        // Written after mounting so the file lands on the tmpfs.
        writeFile(m_home.file("Documents/disk/inside.txt"), 10);
        makeFolder(m_home.file("Documents/readonly"));
        // The order matters: mount a writable tmpfs, create kept.txt, then remount it read-only.
        // After the remount no file could be created.
        m_readOnly = ::mount("none", m_home.file("Documents/readonly").constData(), "tmpfs", 0, nullptr) == 0;
        writeFile(m_home.file("Documents/readonly/kept.txt"), 10);
        m_readOnly = m_readOnly && ::mount(nullptr, m_home.file("Documents/readonly").constData(), nullptr,
                                           MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Unmounts in the reverse order of mounting. Return values are ignored, so a folder that was
    // never mounted only makes umount fail.
    void cleanupTestCase()
    {
        ::umount(m_home.file("Documents/readonly").constData());
        ::umount(m_home.file("Documents/bound").constData());
        ::umount(m_home.file("Documents/disk").constData());
    }

    void judgesThePathTheKernelResolves_data()
    {
        // An empty path stands for the home itself.
        QTest::addColumn<QByteArray>("path"); // below the home unless absolute
        QTest::addColumn<bool>("homeThroughLink");
        QTest::addColumn<QString>("reason"); // empty: the item may be moved

        // viaLink defaults to false, so most rows judge the home by its real path.
        const auto row = [](const char* name, const QByteArray& path, const QString& reason, bool viaLink = false) {
            QTest::newRow(name) << path << viaLink << reason;
        };
        row("plain file", "Documents/report.txt", {});
        // link leads to elsewhere/sub, so ".." gives elsewhere, and elsewhere/report.txt is a
        // plain file.
        row("dot-dot after a link leaves the link's target", "Documents/link/../report.txt", {});
        row("dot-dot after a link into the Library", "Downloads/liblink/../important.db", kLibrary);
        row("file through a link into the Library", "Downloads/liblink/important.db", kLibrary);
        // A link is judged by where it leads. The same kind of link to a plain folder, in the next
        // row, is allowed.
        row("a link itself, leading into the Library", "Downloads/liblink", kLibrary);
        row("a link itself, leading to a plain folder", "Documents/link", {});
        row("last component dot", "Documents/.", kDotName);
        row("last component dot-dot", "Documents/..", kDotName);
        // The trailing slash does not hide the final ".".
        row("dot after a trailing slash", "Documents/./", kDotName);
        row("the root", "/", kTopLevel);
        row("a top-level folder", "/srv", kTopLevel);
        row("another top-level folder", "/mnt", kTopLevel);
        // The kernel resolves this to /media. The row is skipped unless the whole path exists
        // here.
        row("a top-level folder by dot-dot", "/srv/../media", kTopLevel);
        row("the home itself", "", kHomeFolder);
        row("the home itself through its link", "", kHomeFolder, true);
        // The move itself says that it does not exist; no rule of a place applies, while the
        // rules of a path still do.
        row("missing, at the top", "/lumivane-nothing-here", {});
        row("missing, in the Library", "Library/App/gone.db", kLibrary);
        row("a file on a read-only mount", "Documents/readonly/kept.txt", kReadOnly);
        // "deep/" 900 times is 4500 bytes. With "Documents/", "x.txt" and the home prefix, the
        // path is well past Linux's PATH_MAX of 4096. Nothing at that path has to exist.
        row("a path longer than the system handles", "Documents/" + QByteArray("deep/").repeated(900) + "x.txt",
            kTooLong);
        row("home through a link: its Library", "Library/App/important.db", kLibrary, true);
        row("home through a link: a link into the Library", "Downloads/liblink/important.db", kLibrary, true);
        row("home through a link: a plain file", "Documents/report.txt", {}, true);
        row("a file in the home trash", "data/Trash/files/old.txt", kInTrash);
        row("the home trash itself", "data/Trash", kInTrash);
        // The tag contains "mount", so this row is skipped unless both mount flags are set, even
        // though stick is a plain folder.
        row("a mount's own trash", "stick/.Trash-0/files/a.txt", kInTrash);
        row("another user's trash info", "stick/.Trash-1000/info/a.txt.trashinfo", kInTrash);
        row("a shared trash", "stick/.Trash/1000/files/b.txt", kInTrash);
        // Look-alikes are no Trash; hidden in the home, they are application data.
        row("a folder named like a trash", "stick/.Trash-notes/c.txt", kLibrary);
        row("another look-alike", "stick/.Trashcan/d.txt", kLibrary);
        // The file does not exist. As with the missing rows, a rule of the path still applies.
        row("a hidden file in the home", "Documents/.draft.txt", kLibrary);
        row("a mount point", "Documents/disk", kMountPoint);
        row("a bind mount", "Documents/bound", kMountPoint);
        // Only the mount point is refused; what it holds may be moved.
        row("a file on a mount", "Documents/disk/inside.txt", {});
    }

    void judgesThePathTheKernelResolves()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, homeThroughLink);
        QFETCH(QString, reason);
        // Matches all five tags that contain "mount", and it needs both the tmpfs/bind mounts and
        // the read-only remount.
        if (QByteArrayView(QTest::currentDataTag()).contains("mount") && !(m_mounted && m_readOnly))
            QSKIP("mounting a file system needs root and a mount namespace that allows it");
        // Skips absolute rows other than "/" whose path does not exist on this machine.
        if (path.startsWith('/') && path.size() > 1 && !QFile::exists(QFile::decodeName(path)) &&
            !QByteArrayView(QTest::currentDataTag()).startsWith("missing"))
            QSKIP("no such top-level folder here");
        const QByteArray home = homeThroughLink ? m_home.root() + "/homelink" : m_home.path();
        const QByteArray full = path.startsWith('/') ? path : path.isEmpty() ? home : home + '/' + path;
        // The result of HomePaths::from is dereferenced without a check, so it has to yield a
        // value for both the real home and its link.
        const std::optional<QString> failure =
            revalidationFailure(FileItem::make(full, 0, std::nullopt), *HomePaths::from(home));
        // value_or turns "no failure" into an empty string, so it matches the rows whose reason is
        // empty.
        QCOMPARE(failure.value_or(QString()), reason);
    }

    // Flags that keep even the administrator from removing an entry, on the item or on its
    // folder (root is refused nothing else).
    void refusesWhatTheFileSystemKeeps_data()
    {
        // The folder rows flag kept while the file inside it is judged, so they check that a flag
        // on the parent refuses the child.
        QTest::addColumn<QByteArray>("flagged"); // below the home
        QTest::addColumn<QByteArray>("flag");    // as chattr takes it; empty: none
        QTest::addColumn<QString>("reason");
        QTest::newRow("no flag") << QByteArray("kept/file.txt") << QByteArray() << QString();
        QTest::newRow("immutable file") << QByteArray("kept/file.txt") << QByteArray("+i") << kMayNotDelete;
        QTest::newRow("append-only file") << QByteArray("kept/file.txt") << QByteArray("+a") << kMayNotDelete;
        QTest::newRow("immutable folder") << QByteArray("kept") << QByteArray("+i") << kMayNotDelete;
        QTest::newRow("append-only folder") << QByteArray("kept") << QByteArray("+a") << kMayNotDelete;
    }
    void refusesWhatTheFileSystemKeeps()
    {
        QFETCH(QByteArray, flagged);
        QFETCH(QByteArray, flag);
        QFETCH(QString, reason);
        // Each row gets a fresh home, so a flag from one row never reaches the next.
        TestHome home;
        writeFile(home.file("kept/file.txt"), 10);
        const QString target = QFile::decodeName(home.file(flagged));
        // QProcess::execute returns chattr's exit status, or a negative value when it cannot run.
        // Either way a non-zero result means the flag was not set.
        const auto chattr = [&](const QByteArray& change) {
            return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(change), target}) == 0;
        };
        if (!flag.isEmpty() && !chattr(flag))
            QSKIP("chattr is not available here");
        const std::optional<QString> failure =
            revalidationFailure(FileItem::make(home.file("kept/file.txt"), 10, std::nullopt),
                                *HomePaths::from(home.path()));
        // The flag is cleared before QCOMPARE, which returns at once on a mismatch. "+i" becomes
        // "-i".
        if (!flag.isEmpty())
            QVERIFY(chattr("-" + flag.mid(1)));
        QCOMPARE(failure.value_or(QString()), reason);
    }

private:
    // Built once by initTestCase and read by every row of judgesThePathTheKernelResolves.
    TestHome m_home;
    // True only when both the tmpfs mount and the bind mount succeeded.
    bool m_mounted = false;
    // True only when the second tmpfs was mounted and then remounted read-only.
    bool m_readOnly = false;
};

// Uses a console application, since no GUI is needed.
QTEST_GUILESS_MAIN(RevalidationTest)
#include "RevalidationTest.moc"
