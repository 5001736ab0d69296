/*
 * Reads one request from a connected socket and writes one scripted reply to it. Reading gathers
 * bytes until the blank line that ends the head, then until the body has its announced length. The
 * reply is built whole in memory, with its fault worked in, before it is sent. Closing the
 * connection is left to the caller.
 */
#include "support/http_wire.h"

#include <sys/socket.h>

#include <sstream>

#include "protocol/form.h"

namespace brambleroo {
namespace {

using Fault = ScriptedServer::Fault;

constexpr std::string_view endOfHead = "\r\n\r\n";

// False both when the peer has closed and when recv fails, so callers stop in either case.
bool receiveMore(int connection, std::string& bytes) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

std::size_t announcedLength(const std::string& head) {
    constexpr std::string_view header = "\r\nContent-Length: ";
    const std::size_t at = head.find(header);
    // Without the header the body counts as empty. stoul stops at the line end after the digits.
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + header.size()));
}

std::string replyBytes(const ScriptedServer::Reply& reply, bool withBody) {
    if (reply.fault == Fault::hangUp) return {};
    if (reply.fault == Fault::garbage) return reply.body;
    std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close";
    if (!reply.location.empty()) bytes += "\r\nLocation: " + reply.location;
    // The full size is announced even for a HEAD request or a cut-off body: of 10 bytes, cutOff
    // sends 5 after promising 10.
    bytes += "\r\nContent-Length: " + std::to_string(reply.body.size());
    bytes += endOfHead;
    if (withBody) bytes.append(reply.body, 0, reply.body.size() / (reply.fault == Fault::cutOff ? 2 : 1));
    return bytes;
}

}  // namespace

std::optional<ScriptedServer::Request> receiveRequest(int connection) {
    std::string bytes;
    while (bytes.find(endOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes)) return std::nullopt;
    }
    const std::size_t bodyAt = bytes.find(endOfHead) + endOfHead.size();
    // The recv that completed the head may have brought the start of the body too.
    ScriptedServer::Request request{.head = bytes.substr(0, bodyAt), .body = bytes.substr(bodyAt)};
    while (request.body.size() < announcedLength(request.head)) {
        if (!receiveMore(connection, request.body)) return std::nullopt;
    }
    std::string target;
    std::istringstream(request.head) >> request.method >> target;
    // A target that can't be unescaped is kept raw, query included.
    request.path = protocol::percentUnescape(target.substr(0, target.find('?'))).value_or(target);
    return request;
}

void sendReply(int connection, const ScriptedServer::Request& request, const ScriptedServer::Reply& reply) {
    const std::string bytes = replyBytes(reply, request.method != "HEAD");
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
    // process.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace brambleroo
