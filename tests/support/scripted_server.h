#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace brambleroo {

// An HTTP server on a free loopback port that answers as a test tells it to, well or badly, and records
// what it is asked. A path with no script and no file gets 404.
class ScriptedServer {
public:
    struct Request {
        std::size_t number = 0;  // from 0, in the order of arrival
        std::string method;
        std::string path;  // unescaped, without the query
        std::string head;  // the request line and the headers, as sent
        std::string body;
    };

    enum class Fault {
        none,
        hangUp,   // the connection closes without a word
        cutOff,   // it closes half way through the body
        garbage,  // the body is sent bare, as if by something that speaks no HTTP
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string location;  // of a redirect
        Fault fault = Fault::none;
        bool held = false;  // sent only after `release`: late, out of order or never
    };

    // Runs on a server thread, one call at a time. It must not call the server.
    using Script = std::function<Reply(const Request&)>;

    ScriptedServer();
    ~ScriptedServer();

    // "http://127.0.0.1:PORT"
    const std::string& address() const { return address_; }

    // Each replaces the path's earlier script.
    void on(const std::string& path, Reply reply);
    void onEach(const std::string& path, Script script);

    // Answers unscripted paths that begin with `prefix` ("/QuillomarArcade/") from the files of `folder`.
    void serveFolder(std::string prefix, std::filesystem::path folder);

    // Lets the held reply to that request go.
    void release(const Request& request);

    // Those for `path`, or all of them.
    std::vector<Request> requests(const std::string& path = "") const;

    // The same, once there are at least `count`. Throws when they have not come in 30 seconds.
    std::vector<Request> awaitRequests(const std::string& path, std::size_t count) const;

    // Blocks until every connection is closed, and so has let go of its copies of what it was sent and
    // answered: a client that hangs up does not wait for that. Throws when some are open after 30 seconds.
    void awaitClosedConnections() const;

private:
    void acceptConnections();
    void converse(int connection);
    std::optional<Reply> answer(Request request);
    Reply replyFor(const Request& request) const;
    std::vector<Request> matching(const std::string& path) const;

    int listener_;
    std::string address_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Script> scripts_;
    std::map<std::string, std::filesystem::path> folders_;
    std::vector<Request> requests_;
    std::set<std::size_t> released_;
    std::set<int> connections_;
    bool closing_ = false;
    std::thread acceptor_;
};

}  // namespace brambleroo
