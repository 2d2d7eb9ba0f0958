// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TrashHome.h"

#include <QCoreApplication>

namespace testsupport {

// Sets up a Trash whose data folder is inside the home or beside it, and adds that Trash to the
// home's services. model() builds the model only once.
TrashHome::TrashHome(DataFolder where)
    : m_dataHome(where == DataFolder::InHome ? m_home.file(".local/share") : m_home.root() + "/data"),
      m_trash(std::make_shared<FreedesktopTrash>(m_dataHome))
{
}

PlatformServices TrashHome::services() const
{
    PlatformServices services = m_home.services();
    services.trash = m_trash;
    return services;
}

TrashHome::~TrashHome() = default;

ScanModel& TrashHome::model()
{
    // Built on first use, so the services are complete only when the model is first asked for.
    if (!m_model) {
        PlatformServices services = this->services();
        // addServices can extend the services before the model copies them.
        addServices(services);
        m_model = std::make_unique<ScanModel>(services);
    }
    return *m_model;
}

bool TrashHome::waitForCleanup(int timeoutMs)
{
    // Needs model() to have been called first, since m_model is used without a check.
    const bool ended = waitUntil([this] { return !m_model->cleanupBusy(); }, timeoutMs);
    // Runs once more so that results posted as the cleanup ended are delivered.
    QCoreApplication::processEvents();
    return ended;
}

} // namespace testsupport
