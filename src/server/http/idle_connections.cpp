#include "server/http/idle_connections.h"

#include <sys/socket.h>

#include <algorithm>

namespace brambleroo::server {
namespace {

// Room kept for connections that arrive while the closed ones are still being let go: a sixteenth.
constexpr unsigned spareShare = 16;

}  // namespace

IdleConnections::IdleConnections(unsigned room)
    : crowded_(room - std::min(room, std::max(1U, room / spareShare))) {}

void IdleConnections::opened(const void* connection, int socket) {
    open_.insert_or_assign(connection, Connection{socket, idle_.end()});
    makeRoom();
}

void IdleConnections::waiting(const void* connection) {
    const auto found = open_.find(connection);
    if (found == open_.end() || found->second.closing) return;
    leaveIdle(found->second);
    found->second.idle = idle_.insert(idle_.end(), connection);
    makeRoom();
}

void IdleConnections::asked(const void* connection) {
    if (const auto found = open_.find(connection); found != open_.end()) leaveIdle(found->second);
}

void IdleConnections::closed(const void* connection) {
    const auto found = open_.find(connection);
    if (found == open_.end()) return;
    leaveIdle(found->second);
    closing_ -= found->second.closing;
    open_.erase(found);
}

// The longest idle may be the connection that has only just been answered.
void IdleConnections::makeRoom() {
    while (open_.size() - closing_ > crowded_ && !idle_.empty()) closeLongestIdle();
}

// The socket is shut down rather than closed: the polling thread then sees the connection end, and lets it go
// as it does any other.
void IdleConnections::closeLongestIdle() {
    Connection& longest = open_.at(idle_.front());
    leaveIdle(longest);
    shutdown(longest.socket, SHUT_RDWR);
    longest.closing = true;
    ++closing_;
}

void IdleConnections::leaveIdle(Connection& connection) {
    if (connection.idle == idle_.end()) return;
    idle_.erase(connection.idle);
    connection.idle = idle_.end();
}

}  // namespace brambleroo::server
