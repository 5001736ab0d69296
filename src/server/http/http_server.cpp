#include "server/http/http_server.h"

#include <microhttpd.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include "protocol/form.h"
#include "server/log.h"

namespace brambleroo::server {
namespace {

using namespace std::chrono_literals;

constexpr size_t bodyLimit = 16 * 1024;  // a registration takes about 1,200 bytes
// What a connection holds while it waits, all of it, since a kept-alive one is cleared after each request. It
// bounds a request's head, of a few hundred bytes from the game; the body streams through it.
constexpr size_t connectionMemory = 4 * 1024;
constexpr auto partingTime = 1s;
// Descriptors kept for the database, the files being served and the mail, beyond one for each connection.
constexpr rlim_t spareDescriptors = 128;
// One address may hold at most an eighth of the server's connections.
constexpr unsigned addressShare = 8;

// Raises the open-file limit as far as the system allows, and tells how many connections that leaves room
// for.
unsigned connectionRoom() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t room = files.rlim_cur - std::min(files.rlim_cur, spareDescriptors);
    return static_cast<unsigned>(std::min<rlim_t>(room, UINT_MAX));
}

std::string_view header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value != nullptr ? value : "";
}

std::string originOf(MHD_Connection* connection) {
    const std::string host(header(connection, MHD_HTTP_HEADER_HOST));
    const std::string hostCharacters = std::string(protocol::unreservedCharacters) + ":[]";
    if (host.empty() || host.find_first_not_of(hostCharacters) != std::string::npos) return "";
    return (header(connection, "X-Forwarded-Proto") == "https" ? "https://" : "http://") + host;
}

MHD_Result send(MHD_Connection* connection, HttpResponse response) {
    MHD_Response* queued =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (queued == nullptr) return MHD_NO;
    MHD_add_response_header(queued, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(response.status), queued);
    MHD_destroy_response(queued);
    return result;
}

}  // namespace

// One request's way through libmicrohttpd, which calls back for its headers, for each piece of its body, at
// the body's end, and once more when the suspended connection has been resumed.
class HttpServer::Call {
public:
    static MHD_Result onProgress(void* server, MHD_Connection* connection, const char* path,
                                 const char* method, const char* /*version*/, const char* piece,
                                 size_t* pieceSize, void** call) try {
        if (*call == nullptr) {
            *call = new Call(*static_cast<HttpServer*>(server), {method, path, originOf(connection)});
            return MHD_YES;
        }
        if (*pieceSize == 0) return static_cast<Call*>(*call)->answer(connection);
        static_cast<Call*>(*call)->receive({piece, std::exchange(*pieceSize, 0)});
        return MHD_YES;
    } catch (const std::exception& error) {
        logLine(error.what());
        return MHD_NO;
    }

    // A request's first line has come, and the rest of its head is on its way.
    static void* onRequestLine(void* server, const char* /*path*/, MHD_Connection* connection) {
        static_cast<HttpServer*>(server)->idle_.asked(connection);
        return nullptr;
    }

    // After this the connection may wait for another request, unless this one failed and it is closing.
    static void onEnd(void* server, MHD_Connection* connection, void** call, MHD_RequestTerminationCode end) {
        delete static_cast<Call*>(std::exchange(*call, nullptr));
        auto& self = *static_cast<HttpServer*>(server);
        self.deadlines_.expect(connection, socketOf(connection));
        if (end == MHD_REQUEST_TERMINATED_COMPLETED_OK) self.idle_.waiting(connection);
    }

    static void onConnection(void* server, MHD_Connection* connection, void** /*socketContext*/,
                             MHD_ConnectionNotificationCode change) {
        auto& self = *static_cast<HttpServer*>(server);
        if (change == MHD_CONNECTION_NOTIFY_STARTED) {
            self.deadlines_.expect(connection, socketOf(connection));
            self.idle_.opened(connection, socketOf(connection));
        } else {
            self.deadlines_.forget(connection);
            self.idle_.closed(connection);
        }
    }

private:
    Call(HttpServer& server, HttpRequest request) : server_(server), exchange_{std::move(request)} {
        ++server_.openCalls_;
    }
    ~Call() { --server_.openCalls_; }

    // An oversized body is read to its end but not kept: a client that is still sending would miss the
    // answer.
    void receive(std::string_view piece) {
        bodySize_ += piece.size();
        if (bodySize_ <= bodyLimit) exchange_.request.body += piece;
    }

    static int socketOf(MHD_Connection* connection) {
        return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    }

    MHD_Result answer(MHD_Connection* connection) {
        server_.deadlines_.arrived(connection);
        if (bodySize_ > bodyLimit)
            return send(connection, {HttpStatus::contentTooLarge, "The body is too large"});
        if (std::exchange(handedOver_, true)) return send(connection, std::move(exchange_.response));
        MHD_suspend_connection(connection);
        server_.handler_({&exchange_, [connection](Exchange*) { MHD_resume_connection(connection); }});
        return MHD_YES;
    }

    HttpServer& server_;
    Exchange exchange_;
    size_t bodySize_ = 0;
    bool handedOver_ = false;
};

HttpServer::HttpServer(Listener listener, Handler handler, const HttpLimits& limits)
    : url_(std::move(listener.url)),
      handler_(std::move(handler)),
      connections_(std::min(limits.connections, connectionRoom())),
      deadlines_(limits.wholeRequest),
      idle_(connections_) {
    // Where few files may be open, one address still may not take the room of all the others.
    const unsigned perAddress =
        std::min(limits.connectionsPerAddress, std::max(1U, connections_ / addressShare));
    // clang-format off
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
                               &Call::onProgress, this,
                               MHD_OPTION_NOTIFY_COMPLETED, &Call::onEnd, this,
                               MHD_OPTION_NOTIFY_CONNECTION, &Call::onConnection, this,
                               MHD_OPTION_URI_LOG_CALLBACK, &Call::onRequestLine, this,
                               MHD_OPTION_LISTEN_SOCKET, listener.socket.release(),
                               MHD_OPTION_CONNECTION_LIMIT, connections_,
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory,
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress,
                               MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.idle.count()),
                               MHD_OPTION_END);
    // clang-format on
    if (daemon_ == nullptr) throw std::runtime_error("cannot start serving " + url_);
}

HttpServer::~HttpServer() {
    const auto deadline = std::chrono::steady_clock::now() + partingTime;
    while (openCalls_ > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    MHD_stop_daemon(daemon_);
}

}  // namespace brambleroo::server
