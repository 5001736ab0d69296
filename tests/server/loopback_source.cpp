#include "server/loopback_source.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <stdexcept>

namespace brambleroo::server {
namespace {

sockaddr_in addressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("not IPv4: " + host);
    return address;
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& url) {
    const std::string authority = url.substr(url.find("//") + 2);
    host = authority.substr(0, authority.rfind(':'));
    port = std::stoi(authority.substr(authority.rfind(':') + 1));
}

std::string loopbackSource(int index, int perAddress, int firstAddress) {
    const int address = firstAddress + index / perAddress;
    if (address > 254) throw std::runtime_error("too many clients for 127.0.0.x");
    return "127.0.0." + std::to_string(address);
}

Descriptor connectFrom(const std::string& source, const LoopbackServer& server) {
    Descriptor socket(checked(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "cannot make a socket"));
    const sockaddr_in from = addressOf(source, 0);
    const sockaddr_in to = addressOf(server.host, server.port);
    checked(bind(socket.get(), reinterpret_cast<const sockaddr*>(&from), sizeof from),
            "cannot bind to " + source);
    checked(connect(socket.get(), reinterpret_cast<const sockaddr*>(&to), sizeof to),
            "cannot connect from " + source);
    return socket;
}

long raiseOpenFileLimit() {
    rlimit files{};
    checked(getrlimit(RLIMIT_NOFILE, &files), "cannot read the open-file limit");
    files.rlim_cur = files.rlim_max;
    checked(setrlimit(RLIMIT_NOFILE, &files), "cannot raise the open-file limit");
    return static_cast<long>(files.rlim_cur);
}

}  // namespace brambleroo::server
