/*
 * Serves scripted replies over loopback sockets. An acceptor thread gives each connection a
 * detached thread, which reads one request, records it, picks the reply, waits if that is held,
 * then sends it and closes. The mutex guards scripts, folders, requests and open connections, and
 * changed_ wakes whoever waits for any of these to move on. The destructor has to outlast the
 * detached threads, since they use the server's members.
 */
#include "support/scripted_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "support/http_wire.h"

namespace brambleroo {
namespace {

constexpr int notFound = 404;

// Returns the port.
int listenOnLoopback(int listener) {
    // The port stays 0, so bind picks a free one and getsockname writes it back into `place`.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback");
    return ntohs(place.sin_port);
}

ScriptedServer::Reply fileReply(const std::filesystem::path& file) {
    if (!is_regular_file(file)) return {.status = notFound};
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return {bytes.str()};
}

}  // namespace

// Members are initialised in the order of their declaration. acceptor_ is declared last, so its
// thread finds the mutex, the maps and the listener ready.
ScriptedServer::ScriptedServer()
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      address_("http://127.0.0.1:" + std::to_string(listenOnLoopback(listener_))),
      acceptor_([this] { acceptConnections(); }) {}

ScriptedServer::~ScriptedServer() {
    // The shutdown makes the blocked accept4 fail, which ends the acceptor's loop. Once it is
    // joined, no connection can be added behind the steps below.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);

    std::unique_lock lock(mutex_);
    closing_ = true;
    // This wakes threads blocked in recv, while the notification wakes those that hold a reply
    // back.
    for (const int connection : connections_) shutdown(connection, SHUT_RDWR);
    changed_.notify_all();
    changed_.wait(lock, [this] { return connections_.empty(); });
}

void ScriptedServer::on(const std::string& path, Reply reply) {
    onEach(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void ScriptedServer::onEach(const std::string& path, Script script) {
    const std::lock_guard lock(mutex_);
    scripts_[path] = std::move(script);
}

void ScriptedServer::serveFolder(std::string prefix, std::filesystem::path folder) {
    const std::lock_guard lock(mutex_);
    folders_[std::move(prefix)] = std::move(folder);
}

void ScriptedServer::release(const Request& request) {
    const std::lock_guard lock(mutex_);
    // The number is remembered, so a release that comes before the connection's thread starts to
    // wait still counts.
    released_.insert(request.number);
    changed_.notify_all();
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(const std::string& path) const {
    // A count of 0 is met at once, so this doesn't wait for requests.
    return awaitRequests(path, 0);
}

std::vector<ScriptedServer::Request> ScriptedServer::awaitRequests(const std::string& path,
                                                                   std::size_t count) const {
    std::unique_lock lock(mutex_);
    // Requests are recorded before they are answered, so one whose reply is held counts too.
    if (!changed_.wait_for(lock, std::chrono::seconds(30), [&] { return matching(path).size() >= count; }))
        throw std::runtime_error("fewer than " + std::to_string(count) + " requests came for " + path);
    return matching(path);
}

void ScriptedServer::awaitClosedConnections() const {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(30), [this] { return connections_.empty(); }))
        throw std::runtime_error(std::to_string(connections_.size()) + " connections are still open");
}

void ScriptedServer::acceptConnections() {
    for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        // Inserted before its thread starts, so that the destructor and awaitClosedConnections can
        // see it from the outset.
        connections_.insert(connection);
        std::thread([this, connection] { converse(connection); }).detach();
    }
}

void ScriptedServer::converse(int connection) {
    if (const auto request = receiveRequest(connection)) {
        if (const auto reply = answer(*request)) sendReply(connection, *request, *reply);
    }
    // Close and erase share one lock: the system may give the freed number to the next connection,
    // which must not be inserted while the old entry remains. Notifying under the lock also keeps
    // the destructor from finishing before notify_all returns.
    const std::lock_guard lock(mutex_);
    close(connection);
    connections_.erase(connection);
    changed_.notify_all();
}

// Nothing when the server closes first.
std::optional<ScriptedServer::Reply> ScriptedServer::answer(Request request) {
    std::unique_lock lock(mutex_);
    if (closing_) return std::nullopt;
    // The number is the request's index in requests_: 0 for the first, 1 for the second.
    request.number = requests_.size();
    requests_.push_back(request);
    // The script runs with the mutex held, which is why calls come one at a time and why a call
    // back into the server would deadlock.
    const Reply reply = replyFor(request);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !reply.held || released_.contains(request.number) || closing_; });
    return closing_ ? std::nullopt : std::optional(reply);
}

ScriptedServer::Reply ScriptedServer::replyFor(const Request& request) const {
    if (scripts_.contains(request.path)) return scripts_.at(request.path)(request);
    // Prefixes are tried in sorted order and the first match decides, even if its file is missing.
    // With the prefix "/a/", a request for "/a/x.png" reads "x.png" in that folder.
    for (const auto& [prefix, folder] : folders_) {
        if (request.path.starts_with(prefix)) return fileReply(folder / request.path.substr(prefix.size()));
    }
    return {.status = notFound};
}

// The caller must hold the mutex. The result is a copy, so it stays valid after the lock is
// released.
std::vector<ScriptedServer::Request> ScriptedServer::matching(const std::string& path) const {
    std::vector<Request> found;
    for (const Request& request : requests_) {
        if (path.empty() || request.path == path) found.push_back(request);
    }
    return found;
}

}  // namespace brambleroo
