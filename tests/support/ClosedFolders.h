// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

#include <optional>

namespace testsupport {

// Folders closed to whoever walks them, for tests of what a walk cannot read. Root reads any
// folder, so as root the folders are closed to others and the walk runs as nobody: in this
// process inside a Reader's life (the effective user and group), in a child through
// readerWrapper() (setpriv). As any other user they are closed to their owner, and the walk
// runs as it is.
class ClosedFolders {
public:
    enum class Closed {
        Unreadable,   // may not be listed
        Unsearchable, // may be listed, but nothing inside it looked at
    };

    // `openFrom`: a folder above every closed one, which the walk can reach; it and every
    // folder between it and a closed one are opened to everyone (a temporary folder is
    // private to its owner).
    explicit ClosedFolders(const QByteArray& openFrom);
    ~ClosedFolders(); // opens the closed folders again, so that they can be removed
    ClosedFolders(const ClosedFolders&) = delete;
    ClosedFolders& operator=(const ClosedFolders&) = delete;

    void close(const QByteArray& folder, Closed how = Closed::Unreadable);

    // The walk in this process sees the folders closed while a Reader lives.
    class Reader {
    public:
        Reader();
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

    private:
        bool m_switched = false;
    };

    // The program and arguments that run a child as the walker: empty when no switch is
    // needed. Absent (a test skips) when running as root without setpriv.
    static std::optional<QStringList> readerWrapper();

private:
    QByteArray m_openFrom;
    QByteArrayList m_closed;
};

} // namespace testsupport
