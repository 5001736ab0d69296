#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/http/idle_connections.h"
#include "server/http/listener.h"
#include "server/http/message.h"
#include "server/http/request_deadlines.h"

struct MHD_Daemon;

namespace brambleroo::server {

// A request and the response to it. The response is sent when the last holder lets go, on whatever thread, so
// an exchange that is dropped unanswered tells its client that the server is busy.
struct Exchange {
    HttpRequest request;
    HttpResponse response{HttpStatus::unavailable, "The server is busy"};
};

// What one client, or all of them together, may hold of the server.
struct HttpLimits {
    unsigned connections = 16384;  // fewer when the open-file limit cannot be raised that far
    // Room for a burst of a few hundred requests from one address; at most an eighth of the connections.
    unsigned connectionsPerAddress = 1024;
    std::chrono::seconds idle{30};
    std::chrono::seconds wholeRequest{30};  // for its head and body to arrive, however slowly
};

// HTTP on one polling thread. It caps bodies and connections, and hands each complete request over.
class HttpServer {
public:
    // Runs on the polling thread: it must pass the exchange on rather than work on it.
    using Handler = std::function<void(std::shared_ptr<Exchange>)>;

    HttpServer(Listener listener, Handler handler, const HttpLimits& limits = {});
    // Every exchange must have been let go by now. Their responses get a moment to leave.
    ~HttpServer();

    const std::string& url() const { return url_; }

private:
    class Call;

    std::string url_;
    Handler handler_;
    unsigned connections_;  // at once, at the most
    std::atomic<int> openCalls_ = 0;
    RequestDeadlines deadlines_;
    IdleConnections idle_;
    MHD_Daemon* daemon_;
};

}  // namespace brambleroo::server
