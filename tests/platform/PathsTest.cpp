// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QTest>

#include <unistd.h>

// Checks the byte-level path helpers against fixed inputs and a scratch home folder. Standardizing
// is pure text work: it drops "." and empty components, folds ".." into its parent, and keeps
// every other byte, even non-UTF-8 bytes and newlines. Symlink resolution reads the file system,
// so those checks first create real folders and links, both absolute and relative, in a TestHome.
class PathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void standardize_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("dot and dot-dot") << QByteArray("/Users/ann/./web/../web/") << QByteArray("/Users/ann/web");
        QTest::newRow("repeated slashes") << QByteArray("//a///b//") << QByteArray("/a/b");
        // A ".." at the root has nowhere to go, so "/../a" keeps only "/a".
        QTest::newRow("above the root") << QByteArray("/../a") << QByteArray("/a");
        QTest::newRow("root") << QByteArray("/") << QByteArray("/");
        // Without a root a leading ".." cannot be folded, so it survives while "." goes.
        QTest::newRow("relative keeps leading dot-dot") << QByteArray("../a/./b") << QByteArray("../a/b");
        QTest::newRow("bytes kept") << QByteArray("/x/caf\xe9/./y") << QByteArray("/x/caf\xe9/y");
        QTest::newRow("newline kept") << QByteArray("/x/a\nb/") << QByteArray("/x/a\nb");
    }
    void standardize()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, expected);
        QCOMPARE(paths::standardize(path), expected);
    }

    void pieces()
    {
        QCOMPARE(paths::lastComponent("/a/b.tar.gz"), QByteArrayView("b.tar.gz"));
        // The root has no last component, so the result is an empty view.
        QCOMPARE(paths::lastComponent("/"), QByteArrayView());
        QCOMPARE(paths::extension("b.tar.gz"), QByteArrayView("gz"));
        // A name whose only dot is its first character counts as having no extension.
        QCOMPARE(paths::extension(".profile"), QByteArrayView());
        QCOMPARE(paths::extension("README"), QByteArrayView());
        QCOMPARE(paths::parent("/a/b"), QByteArray("/a"));
        QCOMPARE(paths::parent("/a"), QByteArray("/"));
        QCOMPARE(paths::components("/Users/ann/web"), (QByteArrayList{"/", "Users", "ann", "web"}));
        QVERIFY(paths::isInside("/a/b/c", "/a/b"));
        // Containment is by whole components: "/a/bc" only shares a text prefix with "/a/b".
        QVERIFY(!paths::isInside("/a/bc", "/a/b"));
    }

    void resolveSymlinks()
    {
        testsupport::TestHome home;
        const QByteArray real = home.file("Library/Caches");
        testsupport::makeFolder(real);
        ::symlink(real.constData(), home.file("cache-link").constData());
        ::symlink("Library", home.file("relative-link").constData());
        QCOMPARE(paths::resolveSymlinks(home.file("cache-link/x.bin")), real + "/x.bin");
        // The link's target "Library" is read relative to the link's own folder, so the path lands
        // on real.
        QCOMPARE(paths::resolveSymlinks(home.file("relative-link/Caches")), real);
        // Parts that do not exist stay as they are.
        QCOMPARE(paths::resolveSymlinks(home.file("missing/../x")), home.file("x"));
        QCOMPARE(paths::resolveSymlinks(home.file("cache-link/missing/y")), real + "/missing/y");
        ::symlink("loop", home.file("loop").constData());
        // A link that names itself cannot be resolved, so the path comes back unchanged.
        QCOMPARE(paths::resolveSymlinks(home.file("loop")), home.file("loop"));
        // ".." after a link leaves the link's target, as the kernel resolves it.
        testsupport::makeFolder(home.file("elsewhere/sub"));
        ::symlink("elsewhere/sub", home.file("sub-link").constData());
        QCOMPARE(paths::resolveSymlinks(home.file("sub-link/../x")), home.file("elsewhere/x"));
        // Traced: sub-link becomes elsewhere/sub, ".." gives elsewhere, the next ".." gives the
        // home, and cache-link then resolves to real.
        QCOMPARE(paths::resolveSymlinks(home.file("sub-link/./../../cache-link/.")), real);
        // The item itself: its folder resolved, a link at the end named, not followed.
        QCOMPARE(paths::resolvedItem(home.file("cache-link")), home.file("cache-link"));
        QCOMPARE(paths::resolvedItem(home.file("sub-link/../sub")), home.file("elsewhere/sub"));
        QCOMPARE(paths::resolvedItem(home.file("relative-link/Caches/")), real);
        // Paths that end at the root, ".", or ".." name no item, so resolvedItem gives a result
        // that tests false.
        for (const QByteArray& noItem : {QByteArray("/"), home.file("x/."), home.file("x/.."), home.file("x/./")})
            QVERIFY2(!paths::resolvedItem(noItem), noItem.constData());
        // Made absolute, nothing tidied away; "" stays "" (it names nothing).
        QVERIFY(paths::absoluteAsGiven("a/../.").endsWith("/a/../."));
        QCOMPARE(paths::absoluteAsGiven("/x/./y"), QByteArray("/x/./y"));
        QCOMPARE(paths::absoluteAsGiven(""), QByteArray());
    }
};

QTEST_GUILESS_MAIN(PathsTest)
#include "PathsTest.moc"
