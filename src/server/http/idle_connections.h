#pragma once

#include <list>
#include <unordered_map>

namespace brambleroo::server {

// Keeps room for new clients when kept-alive ones sit idle in it. While the connections are nearly all taken,
// each that comes in or goes idle closes those that have waited longest for their next request, as any client
// of a kept-alive connection must expect, until some room is free again: a house filled before any of it went
// idle is thinned as it does. A connection whose request is on its way or being answered is left alone. For
// the polling thread only, which alone closes sockets.
class IdleConnections {
public:
    explicit IdleConnections(unsigned room);

    void opened(const void* connection, int socket);
    // It has been answered, and may wait for another request from now on.
    void waiting(const void* connection);
    // Its next request has begun.
    void asked(const void* connection);
    void closed(const void* connection);

private:
    struct Connection {
        int socket;
        std::list<const void*>::iterator idle;  // idle_.end() unless it waits for a request
        bool closing = false;
    };

    void makeRoom();
    void closeLongestIdle();
    void leaveIdle(Connection& connection);

    const unsigned crowded_;  // so many connections, not counting those being closed, are nearly all
    std::unordered_map<const void*, Connection> open_;
    std::list<const void*> idle_;  // longest idle first
    unsigned closing_ = 0;
};

}  // namespace brambleroo::server
