#pragma once

#include <string>
#include <vector>

#include "server/loopback_source.h"

namespace brambleroo::server {

// Connections that each ask for `path` once, read the answer, and then sit idle, kept alive. They come from
// 127.0.0.`firstAddress` upwards, a few on each address. The server's room for connections is what they take.
class IdleCrowd {
public:
    // Each may ask as soon as it has connected, or only once the whole crowd has, so that the server is full
    // of connections that have not yet asked.
    enum class Gathering { askingOnArrival, connectingAllFirst };

    IdleCrowd(const std::string& url, const std::string& path, int count, int perAddress,
              int firstAddress = 2, Gathering gathering = Gathering::askingOnArrival);

    int count() const { return static_cast<int>(connections_.size()); }
    // Those whose request was answered while the crowd gathered.
    int answered() const;
    // Those that the server has closed by now, answered or not.
    int closedSoFar();

private:
    struct Connection {
        Descriptor socket;
        std::string received;
        bool answered = false;
        bool closed = false;
    };

    void readAnswers();

    std::vector<Connection> connections_;
};

}  // namespace brambleroo::server
