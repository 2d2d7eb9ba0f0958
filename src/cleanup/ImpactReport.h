// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/CleanupRunner.h"
#include "platform/PlatformServices.h"

// Sends the moved byte count with the installation id, and returns when the exchange ended
// or the services' time limit passed. Never fails visibly. Blocks: call it from a
// background task.
void reportAnonymousCleanup(qint64 bytes, const PlatformServices& services);

// Whether the user chose to share the anonymous impact of cleanups; read by each cleanup
// just before it would report.
bool sharesImpact(const PlatformServices& services);

// Reports a cleanup that moved something, when the user shares its impact.
void reportCleanupIfShared(const CleanupResult& result, const PlatformServices& services);
