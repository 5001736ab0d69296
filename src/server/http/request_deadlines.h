#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace brambleroo::server {

// Gives each request on a connection a fixed time to arrive whole, head and body, however its bytes trickle
// in. A connection that overruns is shut down, which its polling thread then sees as the client leaving.
class RequestDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    explicit RequestDeadlines(Clock::duration window);

    // The connection's socket is waiting for a request from now on.
    void expect(const void* connection, int socket);
    // The request has arrived; its answer is not held to the deadline.
    void arrived(const void* connection);
    // The connection is closing, and its socket is still open.
    void forget(const void* connection);

private:
    struct Watch {
        int socket;
        Clock::time_point deadline;  // max() while a request is being answered
    };

    void shutDownOverdue(std::stop_token stop);

    const Clock::duration window_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::unordered_map<const void*, Watch> watches_;
    std::jthread reaper_;
};

}  // namespace brambleroo::server
