#include "server/slow_clients.h"

#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

#include "protocol/arcade.h"

namespace brambleroo::server {
namespace {

// What a connection sends first: a head that never ends, or one that promises a body that never comes.
std::string opening(const std::string& host, bool trickledBody) {
    std::string head = "POST " + std::string(protocol::scriptFolder) +
                       std::string(protocol::script::syncGame) + " HTTP/1.1\r\nHost: " + host + "\r\n";
    return trickledBody ? head + "Content-Length: 4000\r\n\r\n" : head;
}

bool sendAll(int socket, const std::string& bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           static_cast<ssize_t>(bytes.size());
}

// Closed, or answered: either way the request is over.
bool isOver(int socket) {
    char byte = 0;
    const ssize_t read = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return read >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace

SlowClients::SlowClients(const std::string& url, int count, int perAddress, int firstAddress) : server_(url) {
    connections_.resize(count);
    for (int index = 0; Connection & connection : connections_) {
        connection.source = loopbackSource(index, perAddress, firstAddress);
        connection.trickledBody = index++ % 2 == 1;
        open(connection);
    }
}

void SlowClients::step() {
    for (Connection& connection : connections_) {
        if (isOver(connection.socket->get())) {
            ++closed_;
            connection.closedOnce = true;
            open(connection);
        }
        sendAll(connection.socket->get(), connection.trickledBody ? "x" : "X-Slow: 1\r\n");
    }
}

int SlowClients::closedAtLeastOnce() const {
    return static_cast<int>(std::ranges::count(connections_, true, &Connection::closedOnce));
}

void SlowClients::open(Connection& connection) {
    connection.socket.reset();
    Descriptor socket = connectFrom(connection.source, server_);
    sendAll(socket.get(), opening(server_.host, connection.trickledBody));
    connection.socket.emplace(std::move(socket));
}

}  // namespace brambleroo::server
