#include "server/slow_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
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

sockaddr_in addressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("not IPv4: " + host);
    return address;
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

SlowClients::SlowClients(const std::string& url, int count, int perAddress, int firstAddress) {
    const std::string authority = url.substr(url.find("//") + 2);
    host_ = authority.substr(0, authority.rfind(':'));
    port_ = std::stoi(authority.substr(authority.rfind(':') + 1));
    connections_.resize(count);
    for (int index = 0; Connection & connection : connections_) {
        const int address = firstAddress + index / perAddress;
        if (address > 254) throw std::runtime_error("too many slow clients for 127.0.0.x");
        connection.source = "127.0.0." + std::to_string(address);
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
    Descriptor socket(checked(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "cannot make a socket"));
    const sockaddr_in source = addressOf(connection.source, 0);
    const sockaddr_in server = addressOf(host_, port_);
    checked(bind(socket.get(), reinterpret_cast<const sockaddr*>(&source), sizeof source),
            "cannot bind to " + connection.source);
    checked(connect(socket.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server),
            "cannot connect from " + connection.source);
    sendAll(socket.get(), opening(host_, connection.trickledBody));
    connection.socket.emplace(std::move(socket));
}

long raiseOpenFileLimit() {
    rlimit files{};
    checked(getrlimit(RLIMIT_NOFILE, &files), "cannot read the open-file limit");
    files.rlim_cur = files.rlim_max;
    checked(setrlimit(RLIMIT_NOFILE, &files), "cannot raise the open-file limit");
    return static_cast<long>(files.rlim_cur);
}

}  // namespace brambleroo::server
