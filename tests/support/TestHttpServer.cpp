// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHttpServer.h"

#include <QTcpSocket>

namespace testsupport {

// Accepts TCP connections, collects each connection's bytes and parses whole HTTP requests from
// them into m_requests. When answering is on, it replies to each request with a fixed two-byte
// body and closes the connection. accept() wires each socket to readFrom(), and the per-socket
// buffers are dropped on disconnect.
TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
}

bool TestHttpServer::listen(const QHostAddress& address)
{
    return m_server.listen(address);
}

QUrl TestHttpServer::url(const QString& path, const QString& host) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port());
    url.setPath(path);
    return url;
}

void TestHttpServer::accept()
{
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connections;
        // Parented to the server, so any sockets still open are deleted with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::readFrom(QTcpSocket* socket)
{
    // Bytes collect per socket until a request is complete, because a request can arrive split
    // across several reads.
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    for (;;) {
        // Without a blank line the headers are not all here yet; the data stays buffered for the
        // next read.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.first(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (const QByteArray& line : lines.sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.first(colon).trimmed().toLower(), line.sliced(colon + 1).trimmed());
        }
        // A missing Content-Length means no body.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // Headers ending at offset 100 with a length of 10 need 114 buffered bytes (100 + 4 + 10)
        // before the request counts.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.sliced(headerEnd + 4, length);
        // The consumed request is cut off, so the loop goes on to parse any further request
        // already buffered.
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        // When not answering, the request is still recorded but the socket stays open with no
        // reply.
        if (m_answering) {
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                          " Status\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        }
    }
}

} // namespace testsupport
