// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TmpfsMount.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/mount.h>

namespace testsupport {

// Mounts a tmpfs or a bindfs view for one test and detaches it in the destructor, but only if the
// mount succeeded. trashList runs trash-list with XDG_DATA_HOME pointing at a given folder and
// returns its output.
TmpfsMount::TmpfsMount(QByteArray at, bool readOnly, const char* size) : m_at(std::move(at))
{
    makeFolder(m_at);
    // `size` is passed as the mount's option string, such as "size=4m".
    m_mounted = ::mount("tmpfs", m_at.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, size) == 0;
}

TmpfsMount::~TmpfsMount()
{
    // MNT_DETACH unmounts even while files on the mount are still open.
    if (m_mounted)
        ::umount2(m_at.constData(), MNT_DETACH);
}

bool TmpfsMount::remountReadOnly()
{
    // Changes the flags of the existing mount without unmounting it.
    return ::mount(nullptr, m_at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

BindfsMount::BindfsMount(const QByteArray& source, QByteArray at) : m_at(std::move(at))
{
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (bindfs.isEmpty()) {
        m_why = "bindfs is not installed";
        return;
    }
    makeFolder(source);
    makeFolder(m_at);
    QProcess process;
    process.start(bindfs, {QFile::decodeName(source), QFile::decodeName(m_at)});
    // Counts as mounted only when bindfs exits normally with code 0 within 30 seconds.
    m_mounted =
        process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!m_mounted)
        m_why = "no FUSE mount is possible here";
}

BindfsMount::~BindfsMount()
{
    if (m_mounted)
        ::umount2(m_at.constData(), MNT_DETACH);
}

QByteArray trashList(const QByteArray& dataHome, bool* installed)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("trash-list"));
    // `installed` is optional; it is written only when a pointer is given.
    if (installed)
        *installed = !program.isEmpty();
    if (program.isEmpty())
        return {};
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points trash-list at the test's data folder instead of the user's.
    env.insert(QStringLiteral("XDG_DATA_HOME"), QFile::decodeName(dataHome));
    process.setProcessEnvironment(env);
    process.start(program, {});
    // Standard input is closed so the program cannot wait on it.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    // If the 30-second wait runs out, whatever was printed by then is returned.
    return process.readAllStandardOutput();
}

} // namespace testsupport
