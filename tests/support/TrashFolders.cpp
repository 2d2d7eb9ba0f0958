// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TrashFolders.h"

#include "support/TestSupport.h"

#include <QFile>

namespace testsupport {

// Creates the home folder inside a temporary folder. m_dir is declared before trash, so dataHome()
// names a real path by then.
TrashFolders::TrashFolders() : trash(dataHome())
{
    makeFolder(home());
}

TrashFolders::~TrashFolders()
{
    removeTree(root());
}

QByteArray TrashFolders::root() const
{
    return QFile::encodeName(m_dir.path());
}

} // namespace testsupport
