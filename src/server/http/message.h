#pragma once

#include <stdexcept>
#include <string>

namespace brambleroo::server {

enum class HttpStatus : unsigned {
    ok = 200,
    badRequest = 400,
    notFound = 404,
    methodNotAllowed = 405,
    contentTooLarge = 413,
    internalError = 500,
    unavailable = 503,
};

struct HttpRequest {
    std::string method;
    std::string path;    // unescaped, without its query
    std::string origin;  // "scheme://host:port" as the client reached us; empty without a plausible host
    std::string body;
};

struct HttpResponse {
    HttpStatus status = HttpStatus::ok;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

// A request that is the client's mistake.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpStatus status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    HttpResponse response() const { return {status_, what()}; }

private:
    HttpStatus status_;
};

}  // namespace brambleroo::server
