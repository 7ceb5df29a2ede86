// A real HTTP server on this machine, inside the test's own event loop. Each path is given what it does.
#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <stdexcept>

namespace brimlake {

// Answers HTTP requests on a loopback port that the system picks. A request is recorded once it
// has arrived whole, then answered by its path: with the stored bytes, with a 404, or, after
// `stall`, not until `serve` is called. Each reply closes its connection. The work is done in Qt
// signal handlers, so the event loop must be running for a request to arrive.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string head;
        std::string body;
    };

    // What arrived, in order.
    std::vector<Request> requests;

    LoopbackServer() {
        if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error("Cannot listen on the loopback");
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { receive(*socket); });
            }
        });
    }

    std::string address(const std::string& path = {}) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

    // `headers` are whole lines.
    static std::string reply(const std::string& body, int status = 200, const std::string& headers = {}) {
        // An extra header must bring its own line end, because the length line follows it
        // directly.
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    // The path is answered with exactly these bytes, also for requests that are being kept waiting. Others get 404.
    void serve(const std::string& path, const std::string& bytes) {
        routes_[path] = bytes;
        // The list is emptied as it is taken, so no waiting request is answered twice. The route
        // is already set, so `respond` writes instead of queueing again.
        for (const auto& socket : std::exchange(waiting_[path], {})) {
            if (socket) respond(*socket, path);
        }
    }
    // Requests for the path wait until it is served.
    void stall(const std::string& path) { routes_[path] = std::nullopt; }

    std::size_t count(const std::string& path) const { return std::ranges::count(requests, path, &Request::path); }

private:
    void receive(QTcpSocket& socket) {
        // Peeking leaves the bytes in the socket, so a request that comes in pieces is looked at
        // again from its start on the next `readyRead`.
        const QByteArray bytes = socket.peek(socket.bytesAvailable());
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QByteArray head = bytes.left(headEnd), body = bytes.mid(headEnd + 4);
        const QRegularExpression length("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
        // With a stated length of 10 and 4 bytes of body so far, it waits for more. A head without
        // that line counts as length 0, so the request is complete at once.
        if (body.size() < length.match(head).captured(1).toInt()) return;
        socket.readAll();
        const auto words = head.split(' ');
        requests.push_back(
            {words[0].toStdString(), words.value(1).toStdString(), head.toStdString(), body.toStdString()});
        respond(socket, requests.back().path);
    }

    void respond(QTcpSocket& socket, const std::string& path) {
        const auto route = routes_.find(path);
        if (route != routes_.end() && !route->second) {
            waiting_[path].emplace_back(&socket);
            return;
        }
        socket.write(QByteArray::fromStdString(route == routes_.end() ? reply("not here", 404) : *route->second));
        socket.disconnectFromHost();
    }

    std::map<std::string, std::optional<std::string>> routes_;
    // These pointers turn null when their socket is deleted, and `serve` then skips them.
    std::map<std::string, std::vector<QPointer<QTcpSocket>>> waiting_;
    QTcpServer server_;
};

}  // namespace brimlake
