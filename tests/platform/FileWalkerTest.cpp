#include "platform/FileWalker.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// Records what a sink hears, checking that folders nest: a folder's files arrive while it
// is the innermost open folder, and each folder is left once, after everything inside it.
class RecordingSink final : public WalkSink {
public:
    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override
    {
        Q_UNUSED(meta);
        if (!folder.sinkData) {
            folder.sinkData = reinterpret_cast<void*>(++m_entered);
            m_open.push_back(folder.path);
        }
        if (m_open.empty() || m_open.back() != folder.path)
            m_faults.append("file outside the innermost folder: " + folder.path);
        events.append(folder.path + '/' + name.toByteArray());
        ++files;
        if (stopAfter > 0 && files == stopAfter)
            stop.request_stop();
    }

    void leaveFolder(WalkFolder& folder) override
    {
        if (folder.sinkData) {
            if (m_open.empty() || m_open.back() != folder.path)
                m_faults.append("left out of order: " + folder.path);
            else
                m_open.pop_back();
        }
        folder.sinkData = nullptr;
    }

    QByteArrayList faults() const
    {
        QByteArrayList all = m_faults;
        for (const QByteArray& path : m_open)
            all.append("never left: " + path);
        return all;
    }

    QByteArrayList events;
    qint64 files = 0;
    qint64 stopAfter = 0;
    std::stop_source stop;

private:
    std::vector<QByteArray> m_open;
    QByteArrayList m_faults;
    quintptr m_entered = 0;
};

// The order the walk promises, from a plain one-thread listing: a folder's files in
// directory order, then each subfolder's, in directory order. Hidden names are skipped.
void expectedOrder(const QByteArray& folder, QByteArrayList& out)
{
    DIR* dir = ::opendir(folder.constData());
    QVERIFY(dir);
    QByteArrayList subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        struct stat st;
        QCOMPARE(::lstat(path.constData(), &st), 0);
        if (S_ISREG(st.st_mode))
            out.append(path);
        else if (S_ISDIR(st.st_mode))
            subfolders.append(path);
    }
    ::closedir(dir);
    for (const QByteArray& subfolder : subfolders)
        expectedOrder(subfolder, out);
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Three levels of folders, uneven, some empty, so that both listing threads get work and
// finish out of order.
QByteArray makeTree(const QTemporaryDir& dir)
{
    const QByteArray root = QFile::encodeName(dir.path());
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < (a * 7) % 13; ++b) {
            const QByteArray folder = root + "/a" + QByteArray::number(a) + "/b" + QByteArray::number(b);
            makeFolder(folder + "/empty");
            for (int c = 0; c < (a + b) % 5; ++c)
                writeFile(folder + "/c" + QByteArray::number(c) + "/f", 1);
            for (int f = 0; f < (b * 3) % 7; ++f)
                writeFile(folder + "/file" + QByteArray::number(f), 1);
        }
        writeFile(root + "/a" + QByteArray::number(a) + "/top", 1);
    }
    writeFile(root + "/root-file", 1);
    return root;
}

} // namespace

class FileWalkerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sinkHearsFoldersInTreeOrderEveryTime()
    {
        QTemporaryDir dir;
        const QByteArray root = makeTree(dir);
        QByteArrayList expected;
        expectedOrder(root, expected);
        QVERIFY(expected.size() > 300);
        const int descriptorsBefore = openDescriptors();
        for (int run = 0; run < 20; ++run) {
            RecordingSink sink;
            const WalkStats stats = walkTree(root, WalkOptions{}, {}, sink);
            QVERIFY(stats.rootOpened);
            QVERIFY(!stats.stopped);
            QCOMPARE(sink.faults(), QByteArrayList{});
            QCOMPARE(sink.events, expected);
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // A stop ends the walk at once; every folder entered is left, nothing leaks.
    void stopEndsTheWalkAndLeavesEveryFolder()
    {
        QTemporaryDir dir;
        const QByteArray root = makeTree(dir);
        const int descriptorsBefore = openDescriptors();
        for (const qint64 stopAfter : {1, 40, 200}) {
            RecordingSink sink;
            sink.stopAfter = stopAfter;
            const WalkStats stats = walkTree(root, WalkOptions{}, sink.stop.get_token(), sink);
            QVERIFY(stats.stopped);
            QCOMPARE(sink.files, stopAfter);
            QCOMPARE(sink.faults(), QByteArrayList{});
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    void aRootThatCannotBeOpened()
    {
        RecordingSink sink;
        const WalkStats stats = walkTree("/nonexistent/lumivane-walk", WalkOptions{}, {}, sink);
        QVERIFY(!stats.rootOpened);
        QVERIFY(sink.events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FileWalkerTest)
#include "FileWalkerTest.moc"
