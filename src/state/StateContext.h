// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ItemRules.h"
#include "platform/PlatformServices.h"
#include "platform/ThreadInbox.h"
#include "state/Publisher.h"
#include "state/ResultsSnapshot.h"
#include "state/StatusLine.h"

#include <QUuid>

#include <memory>

// What the state objects of one ScanModel share: the services, the inbox that background work
// reports through, the one publisher, the results snapshot and the status line, the home the
// rules judge by and the generation of the current work. Owned by the ScanModel; main thread.
struct StateContext {
    StateContext(PlatformServices platform, QObject* inboxOwner);

    PlatformServices services;
    ThreadInboxPtr inbox;
    Publisher publisher;
    ResultsSnapshot results;
    StatusLine messages;
    // Read once per scan: a renamed Downloads counts from the next scan.
    std::shared_ptr<const HomePaths> home;
    // Renewed only by a Stop: work started before it finds its result stale.
    QUuid generation = QUuid::createUuid();

    RuleContext ruleContext() const { return {home, ScanCutoffs::at(services.clock->now())}; }
};
