// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPost.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>

namespace http {

namespace {

// The same for every installation: nothing in the request may tell users apart.
constexpr char kUserAgent[] = "Lumivane/" LUMIVANE_VERSION;

QByteArray hostHeader(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

// The whole request, header fields written out by hand: Qt's own HTTP client adds an
// Accept-Language from the user's locale to every request and cannot be told not to.
QByteArray requestBytes(const QUrl& url, const QByteArray& body, const QString& contentType)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    return "POST " + target + " HTTP/1.1\r\n" + "Host: " + hostHeader(url) + "\r\n" + "User-Agent: " + kUserAgent +
           "\r\n" + "Content-Type: " + contentType.toLatin1() + "\r\n" +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + "Connection: close\r\n\r\n" + body;
}

// True once `response` holds a whole answer: its header and as many body bytes as its
// Content-Length says. Without a length the answer ends when the server closes.
bool answerComplete(const QByteArray& response)
{
    const qsizetype headerEnd = response.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    for (const QByteArray& line : response.first(headerEnd).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
            return response.size() - (headerEnd + 4) >= line.sliced(colon + 1).trimmed().toLongLong();
    }
    return false;
}

} // namespace

void postAndWait(const QUrl& url, const QByteArray& body, const QString& contentType, int timeLimitMs)
{
    const QString scheme = url.scheme().toLower();
    const bool encrypted = scheme == QStringLiteral("https");
    if ((!encrypted && scheme != QStringLiteral("http")) || url.host().isEmpty())
        return;
    // The loop first: it gives a thread without one its event dispatcher.
    QEventLoop loop;
    QSslSocket socket;
    const QByteArray request = requestBytes(url, body, contentType);
    QByteArray response;
    const auto send = [&] { socket.write(request); };
    QObject::connect(&socket, &QSslSocket::connected, &loop, [&] {
        if (!encrypted)
            send();
    });
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
        response += socket.readAll();
        if (answerComplete(response))
            loop.quit();
    });
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeLimitMs);
    const quint16 port = quint16(url.port(encrypted ? 443 : 80));
    if (encrypted)
        socket.connectToHostEncrypted(url.host(), port); // verifies the server's certificate and name
    else
        socket.connectToHost(url.host(), port);
    loop.exec();
    deadline.stop();
    socket.abort();
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace http
