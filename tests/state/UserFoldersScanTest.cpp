// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace testsupport;

namespace {
constexpr qint64 MB = 1'000'000;

void writeUserDirs(const TestHome& home, const QByteArray& text)
{
    makeFolder(home.file(".config"));
    QFile file(QFile::decodeName(home.file(".config/user-dirs.dirs")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}
QByteArrayList sorted(QByteArrayList paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}
} // namespace

// A home whose desktop gives Downloads and Videos other names: the rules find the user's
// folders under those names, read at the start of each scan.
class UserFoldersScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renamedFoldersCountFromTheNextScan()
    {
        TestHome home;
        const QDateTime old = home.now().addDays(-90);
        writeUserDirs(home, "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\nXDG_VIDEOS_DIR=\"$HOME/V\xc3\xad"
                            "deos\"\nXDG_MUSIC_DIR=\"$HOME/\"\n");
        writeSparse(home.file("Descargas/code_amd64.deb"), 90 * MB, old);
        writeSparse(home.file("Descargas/Krita.AppImage"), 180 * MB, old);
        writeSparse(home.file("V\xc3\xad"
                              "deos/Reunion.mkv"),
                    300 * MB, old);
        writeSparse(home.file("Videos/Other.mkv"), 200 * MB, old);
        writeSparse(home.file("big.iso"), 400 * MB, old); // directly in the home: Music is switched off

        ScanModel model(home.services());
        QVERIFY(scanAndWait(model, home.path()));
        QCOMPARE(pathsOf(model.safeFiles()), QByteArrayList{home.file("Descargas/code_amd64.deb")});
        QCOMPARE(sorted(pathsOf(model.planLargeFiles())), sorted({home.file("V\xc3\xad"
                                                                            "deos/Reunion.mkv"),
                                                                  home.file("Descargas/Krita.AppImage")}));
        QCOMPARE(pathsOf(model.planQuickWins()), QByteArrayList{home.file("Descargas/code_amd64.deb")});

        // Back to the desktop's defaults: the next scan sees ~/Downloads and ~/Videos again.
        writeUserDirs(home, "");
        QVERIFY(scanAndWait(model, home.path()));
        QVERIFY(model.safeFiles().isEmpty());
        QCOMPARE(pathsOf(model.planLargeFiles()), QByteArrayList{home.file("Videos/Other.mkv")});
    }
};

QTEST_GUILESS_MAIN(UserFoldersScanTest)
#include "UserFoldersScanTest.moc"
