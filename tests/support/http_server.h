#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>

// A small HTTP server on the loopback address and a free port, inside the test
// process: each path answers with the raw bytes it is given (status line,
// headers and body), then closes the connection. A path given no answer
// keeps the connection open and says nothing.
class TestHttpServer : public QObject {
public:
    TestHttpServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }

    // The answer to a GET of `path`.
    void answer(const QByteArray& path, const QByteArray& raw) { answers_[path] = raw; }
    // A complete answer: status, a Content-Length that matches the body (or the
    // one given), extra header lines.
    static QByteArray reply(const QByteArray& status, const QByteArray& body,
                            const QByteArray& headers = {}, qint64 length = -1) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " +
               QByteArray::number(length < 0 ? body.size() : length) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    quint16 port() const { return server_.serverPort(); }
    int requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& got = pending_[socket];
            got += socket->readAll();
            if (!got.contains("\r\n\r\n"))
                return;
            ++requests_;
            const QByteArray path = got.split(' ').value(1);
            pending_.remove(socket);
            if (!answers_.contains(path))
                return; // silent: the client waits
            socket->write(answers_[path]);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server_;
    QMap<QByteArray, QByteArray> answers_;
    QMap<QTcpSocket*, QByteArray> pending_;
    int requests_ = 0;
};
