// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/StateContext.h"

StateContext::StateContext(PlatformServices platform, QObject* inboxOwner)
    : services(std::move(platform)), inbox(std::make_shared<ThreadInbox>(inboxOwner)),
      home(HomePaths::from(services.home))
{
    // A missing clock falls back to the system clock; ruleContext reads it without a null check.
    if (!services.clock)
        services.clock = std::make_shared<SystemClock>();
}
