// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// One HTTP exchange whose outcome nobody needs.
namespace http {

// POSTs `body` with the given content type and returns when the exchange ended (any status),
// failed, or `timeLimitMs` passed since the start — a deadline for the whole exchange, not
// an inactivity timeout. Runs its own event loop, so it may be called on any thread Qt can
// adopt, a plain std::thread included; everything it creates lives on the calling thread.
// The request carries nothing that tells users apart: its only header fields are Host, a
// fixed User-Agent "Lumivane/<version>", Content-Type, Content-Length and Connection. Only
// http and https are spoken; https verifies the server's certificate and name.
void postAndWait(const QUrl& url, const QByteArray& body, const QString& contentType, int timeLimitMs);

// True for "localhost" and for addresses of the loopback network.
bool isLoopbackHost(const QString& host);

} // namespace http
