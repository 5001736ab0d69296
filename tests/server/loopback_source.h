#pragma once

#include <string>

#include "server/storage/descriptor.h"

namespace brambleroo::server {

// The host and port of an "http://HOST:PORT" url, the host an IPv4 address.
struct LoopbackServer {
    explicit LoopbackServer(const std::string& url);

    std::string host;
    int port;
};

// The address of the `index`th of many clients, `perAddress` on each from 127.0.0.`firstAddress` upwards.
std::string loopbackSource(int index, int perAddress, int firstAddress);

// A connection to `server` from the loopback address `source`, which may be any of 127.0.0.2 onwards.
Descriptor connectFrom(const std::string& source, const LoopbackServer& server);

// As many open files as the system allows this process, for the many connections of an attack. Returns how
// many that is.
long raiseOpenFileLimit();

}  // namespace brambleroo::server
