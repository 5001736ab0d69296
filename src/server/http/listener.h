#pragma once

#include <string>

#include "server/storage/descriptor.h"

namespace brambleroo::server {

struct Listener {
    Descriptor socket;
    std::string url;  // "http://HOST:PORT", with the port that was really taken
};

// `authority` is HOST:PORT, an IPv6 host in brackets; port 0 picks a free one. Throws when it cannot be had.
Listener listenOn(const std::string& authority);

}  // namespace brambleroo::server
