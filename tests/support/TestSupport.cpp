// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// Helpers for tests that create, read and list files by raw bytes, since Qt's file classes lose
// names that are not UTF-8. TestHome owns a temporary folder and hands out services with a fixed
// clock and its own preferences. waitUntil and scanAndWait keep the event loop running until a
// condition holds or a scan ends.
void makeFolder(const QByteArray& path)
{
    QByteArray partial;
    for (const QByteArray& part : paths::components(path)) {
        // mkdir errors are ignored, so parts that already exist are simply passed over.
        partial = partial.isEmpty() ? part : paths::append(partial, part);
        ::mkdir(partial.constData(), 0755);
    }
}

void writeScript(const QByteArray& path, const QByteArray& body)
{
    // Creates the parent folders and an empty file before QFile opens it.
    writeFile(path, 0);
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", path.constData());
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Owner-only read, write and execute.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void setModified(const QByteArray& path, const QDateTime& modified)
{
    const qint64 ms = modified.toMSecsSinceEpoch();
    struct timespec times[2];
    // Splits milliseconds into seconds and nanoseconds; 1500 ms gives 1 s and 500000000 ns.
    times[0].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = long(ms % 1000) * 1000000;
    // The access time is set equal to the modification time, and with AT_SYMLINK_NOFOLLOW a link
    // gets its own times changed, not its target's.
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
}

void writeFile(const QByteArray& path, qint64 size, std::optional<QDateTime> modified, char fill)
{
    makeFolder(paths::parent(path));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        qFatal("cannot create %s", path.constData());
    // The chunk is at most 1 MiB; a size of 0 gives an empty chunk and the loop writes nothing.
    const QByteArray chunk(qsizetype(std::min<qint64>(size, 1 << 20)), fill);
    for (qint64 written = 0; written < size;) {
        const qint64 n = std::min<qint64>(chunk.size(), size - written);
        if (::write(fd, chunk.constData(), size_t(n)) != n)
            qFatal("cannot write %s", path.constData());
        written += n;
    }
    ::close(fd);
    if (modified)
        setModified(path, *modified);
}

void writeSparse(const QByteArray& path, qint64 size, std::optional<QDateTime> modified)
{
    makeFolder(paths::parent(path));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Extending with ftruncate leaves a hole rather than written blocks.
    if (fd < 0 || ::ftruncate(fd, size) != 0)
        qFatal("cannot create %s", path.constData());
    ::close(fd);
    if (modified)
        setModified(path, *modified);
}

TestHome::TestHome(QDateTime now)
    : m_now(std::move(now)),
      m_preferences(std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("preferences.ini"))))
{
    makeFolder(path());
}

TestHome::~TestHome()
{
    // Removed by raw bytes so that names which are not UTF-8 go as well.
    removeTree(root());
}

QByteArray TestHome::root() const
{
    return QFile::encodeName(m_dir.path());
}

void removeTree(const QByteArray& path)
{
    ::nftw(
        path.constData(),
        [](const char* entry, const struct stat*, int, struct FTW*) { return ::remove(entry) == 0 ? 0 : 0; }, 64,
        FTW_DEPTH | FTW_PHYS);
}

bool existsNoFollow(const QByteArray& path)
{
    struct stat st;
    // lstat succeeds for a dangling link too.
    return ::lstat(path.constData(), &st) == 0;
}

QByteArray readRaw(const QByteArray& path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[4096];
    ssize_t n;
    // Stops at end of file or at a read error; an error returns what was read so far.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

void writeRaw(const QByteArray& path, const QByteArray& contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, contents.constData(), size_t(contents.size())) != ssize_t(contents.size()))
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

QByteArray seededBytes(qint64 size, quint32 seed)
{
    // Rounds up to whole 32-bit words; a size of 5 fills 2 words and keeps the first 5 bytes.
    QList<quint32> words(qsizetype((size + 3) / 4));
    QRandomGenerator(seed).fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.constData()), qsizetype(size));
}

namespace {

std::optional<QByteArrayList> readEntries(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return std::nullopt;
    QByteArrayList names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    // Sorted so that comparisons do not depend on the file system's listing order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QByteArrayList entriesOf(const QByteArray& folder)
{
    return readEntries(folder).value_or(QByteArrayList());
}

int entryCount(const QByteArray& folder)
{
    const std::optional<QByteArrayList> names = readEntries(folder);
    // -1 tells an unreadable folder apart from an empty one.
    return names ? int(names->size()) : -1;
}

bool swapFolderForLink(const QByteArray& folder, const QByteArray& target)
{
    // The folder is moved aside first; if creating the link then fails, it stays under its
    // ".moved" name.
    return ::rename(folder.constData(), (folder + ".moved").constData()) == 0 &&
           ::symlink(target.constData(), folder.constData()) == 0;
}

QByteArray TestHome::path() const
{
    return paths::standardize(QFile::encodeName(m_dir.path()) + "/home");
}

PlatformServices TestHome::services() const
{
    PlatformServices services;
    services.home = path();
    // Every model built from these services sees the same fixed time.
    services.clock = std::make_shared<FixedClock>(m_now);
    services.preferences = m_preferences;
    return services;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Handles events for up to 20 ms per turn, then sleeps briefly so the loop does not spin.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

bool scanAndWait(ScanModel& model, const QByteArray& folder, int timeoutMs)
{
    model.scan(folder);
    const TaskHandle task = model.scanTask();
    // Either signal ends the wait, as a stopped scan may clear the scanning state before its task
    // reports that it has finished.
    if (!waitUntil([&] { return task.isFinished() || !model.scanning(); }, timeoutMs))
        return false;
    // Let batches already posted drain.
    QCoreApplication::processEvents();
    // Only the status text tells a completed scan from a stopped one.
    return !model.scanning() && model.status().startsWith(QStringLiteral("Scan complete."));
}

QByteArrayList pathsOf(const FileList& items)
{
    QByteArrayList out;
    for (const FileItem& item : items)
        out.append(item.path());
    return out;
}

} // namespace testsupport
