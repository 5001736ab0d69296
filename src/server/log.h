#pragma once

#include <cstdio>
#include <string>

namespace brambleroo::server {

// One line for the operator, on standard error. Never give it anything that came in a request.
inline void logLine(const std::string& message) {
    std::fprintf(stderr, "arcade-server: %s\n", message.c_str());
}

}  // namespace brambleroo::server
