// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ClosedFolders.h"

#include <QStandardPaths>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {
constexpr uid_t kNobody = 65534;

bool asRoot()
{
    return ::geteuid() == 0;
}
} // namespace

ClosedFolders::ClosedFolders(const QByteArray& openFrom) : m_openFrom(openFrom) {}

ClosedFolders::~ClosedFolders()
{
    // Each closed folder gets mode 0755 back, so that the temporary tree can be removed.
    for (const QByteArray& folder : m_closed)
        ::chmod(folder.constData(), 0755);
}

void ClosedFolders::close(const QByteArray& folder, Closed how)
{
    if (asRoot()) {
        // Walks up one slash at a time, opening each parent, down to and including m_openFrom:
        // with openFrom "/t" and folder "/t/a/b", "/t/a" and then "/t" become 0755, and the walk
        // stops when only "/t" is left.
        for (QByteArray above = folder; above.startsWith(m_openFrom) && above.size() > m_openFrom.size();) {
            above.truncate(above.lastIndexOf('/'));
            ::chmod(above.constData(), 0755);
        }
    }
    // As root, the owner keeps full access and others get no access (0700), or reading without
    // searching (0704); as another user, the owner itself loses access (0000) or keeps only
    // reading (0400).
    const mode_t closedToOthers = how == Closed::Unreadable ? 0700 : 0704;
    const mode_t closedToOwner = how == Closed::Unreadable ? 0000 : 0400;
    ::chmod(folder.constData(), asRoot() ? closedToOthers : closedToOwner);
    m_closed.append(folder);
}

ClosedFolders::Reader::Reader()
{
    if (!asRoot())
        return;
    // The group first: once the user is nobody, the group may no longer be changed.
    m_switched = ::setegid(kNobody) == 0;
    // When the group switch fails, m_switched stays false and the user is not changed either.
    if (m_switched && ::seteuid(kNobody) != 0)
        qWarning("could not take the user nobody: the folders stay readable");
}

ClosedFolders::Reader::~Reader()
{
    if (!m_switched)
        return;
    // The user goes back to root before the group, since as nobody the group could not be changed.
    [[maybe_unused]] const int user = ::seteuid(0);
    [[maybe_unused]] const int group = ::setegid(0);
}

std::optional<QStringList> ClosedFolders::readerWrapper()
{
    if (!asRoot())
        return QStringList();
    // As root, a child can be switched only through setpriv; without it on the PATH there is no
    // wrapper.
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return std::nullopt;
    // Sets both the real and the effective user and group to the nobody ids and drops the
    // supplementary groups.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")};
}

} // namespace testsupport
