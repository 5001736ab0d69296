#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/loopback_source.h"

namespace brambleroo::server {

// Connections that each send a request so slowly that it never ends: another header line, or another byte of
// a body, at every step. They come from 127.0.0.`firstAddress` upwards, a few on each address.
class SlowClients {
public:
    SlowClients(const std::string& url, int count, int perAddress, int firstAddress = 2);

    // Sends each its next piece, after opening again those that the server has closed.
    void step();

    int count() const { return static_cast<int>(connections_.size()); }
    // Times that the server had closed a connection, or refused it, by the start of a step.
    int closedSoFar() const { return closed_; }
    // Connections that it has closed or refused at least once.
    int closedAtLeastOnce() const;

private:
    struct Connection {
        std::optional<Descriptor> socket;
        std::string source;
        bool trickledBody;
        bool closedOnce = false;
    };

    void open(Connection& connection);

    LoopbackServer server_;
    std::vector<Connection> connections_;
    int closed_ = 0;
};

}  // namespace brambleroo::server
