#include "server/http/listener.h"

#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace brambleroo::server {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

bool isPort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc{} && end == text.end();
}

Addresses resolve(std::string host, const std::string& port) {
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
        throw std::runtime_error("cannot find the host \"" + host + "\": " + gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

std::string boundPort(const Descriptor& socket) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    std::array<char, NI_MAXSERV> port{};
    checked(getsockname(socket.get(), address, &size), "cannot tell which port was taken");
    getnameinfo(address, size, nullptr, 0, port.data(), port.size(), NI_NUMERICSERV);
    return port.data();
}

Descriptor bindSocket(const addrinfo& address, const std::string& failure) {
    Descriptor socket(
        checked(::socket(address.ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0), failure));
    const int on = 1;  // a restart need not wait for the last run's connections to time out
    checked(setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on), failure);
    checked(bind(socket.get(), address.ai_addr, address.ai_addrlen), failure);
    checked(listen(socket.get(), SOMAXCONN), failure);
    return socket;
}

}  // namespace

Listener listenOn(const std::string& authority) {
    const std::string failure = "cannot listen on " + authority;
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos || !isPort(authority.substr(colon + 1))) {
        throw std::runtime_error(failure + ": expected HOST:PORT");
    }
    const std::string host = authority.substr(0, colon);
    Descriptor socket = bindSocket(*resolve(host, authority.substr(colon + 1)), failure);
    std::string url = "http://" + host + ":" + boundPort(socket);
    return {std::move(socket), std::move(url)};
}

}  // namespace brambleroo::server
