// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace testsupport {

// A real HTTP/1.1 server on this machine for tests of outgoing requests. It lives on the
// test's main thread (keep its event loop running while a request is expected), records
// every complete request and answers with `status` — or never answers when `answering` is
// off, to exercise time limits.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;                     // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit TestHttpServer(QObject* parent = nullptr);
    bool listen(const QHostAddress& address = QHostAddress::LocalHost);
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const;

    void setStatus(int status) { m_status = status; }
    void setAnswering(bool answering) { m_answering = answering; }

    const QList<Request>& requests() const { return m_requests; }
    int connections() const { return m_connections; }

private:
    void accept();
    void readFrom(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
    int m_connections = 0;
    int m_status = 200;
    bool m_answering = true;
};

} // namespace testsupport
