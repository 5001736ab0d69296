#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/byte_budget.h"
#include "platform/net/origin_guard.h"

namespace brambleroo {

struct HttpReply {
    static constexpr std::size_t maximumSize = 16 << 20;

    int status = 0;  // 0 when no whole answer came
    std::string body;
    ByteBudget::Share charge;  // what the body holds of its request's budget

    bool succeeded() const { return status / 100 == 2; }
};

// What a request's reply may cost. A reply that goes beyond either fails as soon as it does.
struct ReplyLimits {
    std::size_t largest = HttpReply::maximumSize;
    std::optional<ByteBudget> budget;  // none: the reply is charged to no budget

    ByteBudget::Share share() const { return budget ? budget->share() : ByteBudget::Share(); }
};

struct HttpRequest {
    enum class Method { get, head, post };

    Method method = Method::get;
    std::string address;
    std::string formBody;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
    ReplyLimits limits;
};

// One request as libcurl carries it out.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request);

    void* handle() const { return handle_.get(); }

    // `whole` says whether libcurl ended without an error.
    HttpReply takeReply(bool whole);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* receipt);
    template <class Option, class Value>
    void set(Option option, Value value);
    void confine(const HttpRequest& request);
    void chooseMethod(const HttpRequest& request);

    struct Receipt {
        std::string body;
        std::size_t largest;
        ByteBudget::Share charge;
    };

    std::unique_ptr<Receipt> receipt_;    // libcurl keeps its address
    std::unique_ptr<OriginGuard> guard_;  // for a request with a body
    std::unique_ptr<void, void (*)(void*)> handle_;
};

}  // namespace brambleroo
