// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ImmutableFolder.h"

#include <QFile>
#include <QProcess>

namespace testsupport {

// Sets the immutable flag with chattr when the guard is built; clear() or the destructor removes
// it once.
ImmutableFolder::ImmutableFolder(const QByteArray& folder) : m_folder(QFile::decodeName(folder))
{
    m_active = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_folder}) == 0;
}

ImmutableFolder::~ImmutableFolder()
{
    clear();
}

void ImmutableFolder::clear()
{
    // The flag is only removed if this guard set it, and the reset below makes a later clear or
    // the destructor a no-op.
    if (m_active)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
    m_active = false;
}

} // namespace testsupport
