// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <stop_token>

// Allocated bytes of every regular file below `folder` (hidden ones included, bundle
// contents not), each file once however many of its names lie there, as du counts; stops
// early with the sum so far when `stop` is requested. Blocks while it walks: call it from a
// background task.
qint64 allocatedSize(const QByteArray& folder, std::stop_token stop = {});
