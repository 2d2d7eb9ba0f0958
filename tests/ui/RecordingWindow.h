// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window started over a temporary home the way the content tests need it: the Trash under
// `dataHome`, the folder chooser answering the home, and every program the window would launch
// recorded instead of started.

#include "LumivaneApp.h"
#include "platform/FolderChooser.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Workspace.h"
#include "support/TestSupport.h"

#include <QTest>

#include <memory>

// Answers the folder dialog: the real one needs a person.
class FixedFolderChooser final : public FolderChooser {
public:
    explicit FixedFolderChooser(QByteArray folder) : m_folder(std::move(folder)) {}
    std::optional<QByteArray> chooseFolder(const QString&) override { return m_folder; }

private:
    QByteArray m_folder;
};

inline std::unique_ptr<LumivaneApp> startRecordingWindow(const testsupport::TestHome& home, const QByteArray& dataHome,
                                                         QList<QStringList>& launched)
{
    PlatformServices services = home.services();
    services.trash = std::make_shared<FreedesktopTrash>(dataHome);
    services.folderChooser = std::make_shared<FixedFolderChooser>(home.path());
    auto app = std::make_unique<LumivaneApp>(std::move(services));
    app->workspace().setUseFileManagerService(false);
    launched.clear();
    app->workspace().setLauncher([&launched](const QString& program, const QStringList& arguments,
                                             Workspace::Finished done) {
        launched.append(QStringList{program} + arguments);
        // A desktop whose folders open in a file manager.
        done(true, program == QLatin1String("xdg-mime") ? "org.example.Files.desktop\n" : QByteArray());
    });
    if (!app->start() || !QTest::qWaitForWindowExposed(app->window()))
        return nullptr;
    return app;
}
