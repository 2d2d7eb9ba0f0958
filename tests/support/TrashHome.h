// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FreedesktopTrash.h"
#include "platform/PlatformServices.h"
#include "state/ScanModel.h"
#include "support/TestSupport.h"

#include <memory>

namespace testsupport {

// A temporary home with a real Trash in a data folder of its own, and a model over both,
// made on first use. Fixtures add their files and their own services on top.
class TrashHome {
public:
    enum class DataFolder {
        InHome,     // ~/.local/share, as on a real system
        BesideHome, // next to the home: a scan of the home never sees the Trash
    };
    explicit TrashHome(DataFolder where = DataFolder::InHome);
    virtual ~TrashHome();
    TrashHome(const TrashHome&) = delete;
    TrashHome& operator=(const TrashHome&) = delete;

    const TestHome& home() const { return m_home; }
    QByteArray file(const QByteArray& relative) const { return m_home.file(relative); }
    QByteArray dataHome() const { return m_dataHome; }
    QByteArray trashFiles() const { return m_dataHome + "/Trash/files"; }
    FreedesktopTrash& trash() { return *m_trash; }
    void optIn() { m_home.preferences()->setBool(Preferences::kShareAnonymousImpact, true); }

    // The home's services with this Trash.
    PlatformServices services() const;
    // The model over services() and what the fixture adds to them, made on the first call.
    ScanModel& model();
    const ScanModel& model() const { return *m_model; } // once made
    bool scan(const QByteArray& folder) { return scanAndWait(model(), folder); }
    bool scanHome() { return scan(m_home.path()); }
    // Waits for the running cleanup to end and lets its last updates arrive.
    bool waitForCleanup(int timeoutMs = 30000);
    // Destroys the model, as closing the window does; model() makes a new one.
    void closeModel() { m_model.reset(); }

protected:
    // What a fixture adds to services() for its model.
    virtual void addServices(PlatformServices&) const {}

private:
    TestHome m_home;
    QByteArray m_dataHome;
    std::shared_ptr<FreedesktopTrash> m_trash;
    std::unique_ptr<ScanModel> m_model;
};

} // namespace testsupport
