// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/ImpactReport.h"

#include "platform/HttpPost.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

QString newUuidText()
{
    // Uppercase UUID text without braces.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The installation id, created on first use and written back every time.
QString installationId(Preferences& preferences)
{
    // An absent or empty stored id is replaced by a new one; the id is stored back on every call.
    QString id = preferences.stringValue(Preferences::kImpactInstallationId).value_or(QString());
    if (id.isEmpty())
        id = newUuidText();
    preferences.setString(Preferences::kImpactInstallationId, id);
    return id;
}

// Reports travel over https only; plain http is accepted for a server on this machine.
bool isAcceptableEndpoint(const QUrl& url)
{
    // An invalid URL or one without a host is rejected.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    // The scheme is compared lowercased, so "HTTPS" is accepted too.
    return scheme == QStringLiteral("https") || (scheme == QStringLiteral("http") && http::isLoopbackHost(url.host()));
}

} // namespace

void reportAnonymousCleanup(qint64 bytes, const PlatformServices& services)
{
    // Without preferences nothing is sent and no id is created.
    if (!services.preferences)
        return;
    // The id is created and stored before the endpoint is checked, so it persists even when
    // nothing is sent.
    const QString id = installationId(*services.preferences);
    const QUrl endpoint = services.metricsEndpoint;
    if (!isAcceptableEndpoint(endpoint))
        return;
    // Each report gets a fresh event id beside the stable installation id.
    const QJsonObject report{{QStringLiteral("eventId"), newUuidText()},
                             {QStringLiteral("installationId"), id},
                             {QStringLiteral("bytesCleaned"), bytes}};
    const QByteArray body = QJsonDocument(report).toJson(QJsonDocument::Compact);
    if (body.isEmpty())
        return;
    // The outcome of the post is ignored.
    http::postAndWait(endpoint, body, QStringLiteral("application/json"), int(services.impactReportTimeLimit.count()));
}

bool sharesImpact(const PlatformServices& services)
{
    return services.preferences && services.preferences->boolValue(Preferences::kShareAnonymousImpact);
}

void reportCleanupIfShared(const CleanupResult& result, const PlatformServices& services)
{
    // A cleanup that moved nothing is never reported.
    if (result.movedCount > 0 && sharesImpact(services))
        reportAnonymousCleanup(result.movedBytes, services);
}
