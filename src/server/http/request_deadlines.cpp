#include "server/http/request_deadlines.h"

#include <sys/socket.h>

#include <algorithm>
#include <functional>

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

// How late past its deadline a connection may be cut: a fraction of the window, or less.
constexpr auto roundInterval = 250ms;

}  // namespace

RequestDeadlines::RequestDeadlines(Clock::duration window)
    : window_(window), reaper_(std::bind_front(&RequestDeadlines::shutDownOverdue, this)) {}

void RequestDeadlines::expect(const void* connection, int socket) {
    const std::lock_guard lock(mutex_);
    watches_.insert_or_assign(connection, Watch{socket, Clock::now() + window_});
}

void RequestDeadlines::arrived(const void* connection) {
    const std::lock_guard lock(mutex_);
    if (const auto found = watches_.find(connection); found != watches_.end())
        found->second.deadline = Clock::time_point::max();
}

void RequestDeadlines::forget(const void* connection) {
    const std::lock_guard lock(mutex_);
    watches_.erase(connection);
}

// The lock is held while a socket is shut down, so that its connection cannot close it meanwhile and another
// take its number.
void RequestDeadlines::shutDownOverdue(std::stop_token stop) {
    const auto interval = std::min<Clock::duration>(roundInterval, window_ / 4);
    std::unique_lock lock(mutex_);
    while (!changed_.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); })) {
        const auto now = Clock::now();
        for (auto& [connection, watch] : watches_) {
            if (watch.deadline > now) continue;
            shutdown(watch.socket, SHUT_RDWR);
            watch.deadline = Clock::time_point::max();
        }
    }
}

}  // namespace brambleroo::server
