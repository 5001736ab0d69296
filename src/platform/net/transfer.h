#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/origin_guard.h"

namespace brambleroo {

struct HttpRequest {
    enum class Method { get, head, post };

    Method method = Method::get;
    std::string address;
    std::string formBody;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
};

struct HttpReply {
    static constexpr std::size_t maximumSize = 16 << 20;

    int status = 0;  // 0 when no whole answer came
    std::string body;

    bool succeeded() const { return status / 100 == 2; }
};

// One request as libcurl carries it out.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request);

    void* handle() const { return handle_.get(); }

    // `whole` says whether libcurl ended without an error.
    HttpReply takeReply(bool whole);

private:
    template <class Option, class Value>
    void set(Option option, Value value);
    void confine(const HttpRequest& request);
    void chooseMethod(const HttpRequest& request);

    std::unique_ptr<std::string> body_ = std::make_unique<std::string>();  // libcurl keeps its address
    std::unique_ptr<OriginGuard> guard_;                                   // for a request with a body
    std::unique_ptr<void, void (*)(void*)> handle_;
};

}  // namespace brambleroo
