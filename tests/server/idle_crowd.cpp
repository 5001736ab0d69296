#include "server/idle_crowd.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

constexpr auto quiet = 2s;

// Whether `received` holds a whole response: its head, and as much body as that announces.
bool isWhole(const std::string& received) {
    constexpr std::string_view length = "Content-Length: ";
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const size_t field = received.find(length);
    const size_t bodySize = field < headEnd ? std::stoul(received.substr(field + length.size())) : 0;
    return received.size() >= headEnd + 4 + bodySize;
}

// False once the peer has closed the connection. Takes what has arrived without waiting.
bool readWaiting(int socket, std::string& received) {
    std::array<char, 4096> buffer{};
    while (true) {
        const ssize_t read = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (read > 0) {
            received.append(buffer.data(), static_cast<size_t>(read));
        } else {
            return read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
}

}  // namespace

IdleCrowd::IdleCrowd(const std::string& url, const std::string& path, int count, int perAddress,
                     int firstAddress, Gathering gathering) {
    const LoopbackServer server(url);
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: " + server.host + "\r\n\r\n";
    const auto ask = [&](const Connection& connection) {
        send(connection.socket.get(), request.data(), request.size(), MSG_NOSIGNAL);
    };
    connections_.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        connections_.push_back({connectFrom(loopbackSource(index, perAddress, firstAddress), server)});
        if (gathering == Gathering::askingOnArrival) ask(connections_.back());
    }
    if (gathering == Gathering::connectingAllFirst) std::ranges::for_each(connections_, ask);
    readAnswers();
}

int IdleCrowd::answered() const {
    return static_cast<int>(std::ranges::count(connections_, true, &Connection::answered));
}

int IdleCrowd::closedSoFar() {
    for (Connection& connection : connections_) {
        std::string late;
        connection.closed = connection.closed || !readWaiting(connection.socket.get(), late);
    }
    return static_cast<int>(std::ranges::count(connections_, true, &Connection::closed));
}

// Each connection that the server takes in is answered soon; the rest wait for room, and are not waited for
// once the answers have stopped coming.
void IdleCrowd::readAnswers() {
    auto lastAnswer = std::chrono::steady_clock::now();
    std::vector<Connection*> waiting;
    std::vector<pollfd> polled;
    do {
        waiting.clear();
        polled.clear();
        for (Connection& connection : connections_) {
            if (connection.answered || connection.closed) continue;
            waiting.push_back(&connection);
            polled.push_back({.fd = connection.socket.get(), .events = POLLIN});
        }
        poll(polled.data(), polled.size(), 100);
        for (size_t index = 0; index < polled.size(); ++index) {
            if (polled[index].revents == 0) continue;
            Connection& connection = *waiting[index];
            connection.closed = !readWaiting(connection.socket.get(), connection.received);
            connection.answered = isWhole(connection.received);
            if (connection.answered) lastAnswer = std::chrono::steady_clock::now();
        }
    } while (!waiting.empty() && std::chrono::steady_clock::now() < lastAnswer + quiet);
}

}  // namespace brambleroo::server
