/*
 * Calls the arcade's scripts over HTTP with libcurl and turns the replies into forms. call() seals
 * the variables, sends them and insists on status 200; the account and award methods are built on
 * it. sendAll() runs a batch side by side on one multi handle, with a Transfer for each request
 * that owns its easy handle and headers.
 */
#include "support/arcade_caller.h"

#include <curl/curl.h>

#include <deque>
#include <stdexcept>

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr long patienceSeconds = 300;
constexpr int pollMilliseconds = 1000;

class Transfer {
public:
    Transfer(CURLM* connections, const std::string& url, const ArcadeCaller::Request& request)
        : connections_(connections) {
        for (const std::string& header : request.headers)
            headers_ = curl_slist_append(headers_, header.c_str());
        curl_easy_setopt(handle_, CURLOPT_URL, (url + request.path).c_str());
        // Keeps libcurl from tidying dot segments out of the path, so the request goes out as
        // given.
        curl_easy_setopt(handle_, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle_, CURLOPT_PROXY, "");
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, patienceSeconds);
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &response_.body);
        // Makes the request a POST. libcurl keeps the pointer and does not copy the body, so the
        // request must outlive the transfer.
        if (request.body) curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request.body->c_str());
        curl_multi_add_handle(connections_, handle_);
    }
    // libcurl holds the address of response_.body, so a Transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the headers go last
        // because the easy handle refers to them.
        curl_multi_remove_handle(connections_, handle_);
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    ArcadeCaller::Response takeResponse() {
        // The status is 0 if no answer arrived. The body is moved out, so this can be called only
        // once.
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response_.status);
        return std::move(response_);
    }

private:
    static size_t append(char* bytes, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        // Any other count would make libcurl abort the transfer.
        return size * count;
    }

    CURLM* connections_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    ArcadeCaller::Response response_;
};

}  // namespace

ArcadeCaller::ArcadeCaller(std::string url, const protocol::CipherSettings& cipher)
    : url_(std::move(url)), cipher_(cipher), connections_(curl_multi_init(), curl_multi_cleanup) {}

ArcadeCaller::Request ArcadeCaller::seal(std::string_view script, const protocol::Form& variables) {
    return {
        std::string(protocol::scriptFolder).append(script),
        cipher_.sealRequest(variables, [this](int count) { return static_cast<int>(random_() % count); })};
}

std::vector<ArcadeCaller::Response> ArcadeCaller::sendAll(const std::vector<Request>& requests) {
    // A deque builds its elements in place and never moves them as it grows, which Transfer
    // depends on.
    std::deque<Transfer> transfers;
    for (const Request& request : requests) transfers.emplace_back(connections_.get(), url_, request);
    int running = 0;
    while (curl_multi_perform(connections_.get(), &running) == CURLM_OK && running > 0) {
        // Sleeps until a connection has something to do, for a second at most, instead of
        // spinning.
        curl_multi_poll(connections_.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    std::vector<Response> responses;
    // In the order of the requests, whichever finished first.
    for (Transfer& transfer : transfers) responses.push_back(transfer.takeResponse());
    return responses;
}

protocol::Form ArcadeCaller::call(std::string_view script, const protocol::Form& variables) {
    const Response response = send(seal(script, variables));
    if (response.status == 200) return response.variables();
    // A server that cannot be reached ends here too, with status 0.
    throw std::runtime_error(std::string(script) + " answered " + std::to_string(response.status));
}

std::string ArcadeCaller::createAccount(const std::string& name, const std::string& password) {
    const protocol::Form reply = call(protocol::script::newAccount, {{"email", name},
                                                                     {"email2", "example.org"},
                                                                     {"userName", name},
                                                                     {"password", password},
                                                                     {"password2", password}});
    // A refusal arrives with status 200 and is told apart only by its result, whose text becomes
    // the exception's message.
    if (reply.find("result") != protocol::result::success) throw std::runtime_error(reply.text("result"));
    return reply.text("userID");
}

protocol::Form ArcadeCaller::signIn(const std::string& name, const std::string& password) {
    // The reply is returned unjudged, unlike in createAccount(), so the caller must look at its
    // result.
    return call(protocol::script::login, {{"userName", name}, {"password", password}});
}

protocol::Form ArcadeCaller::earn(const std::string& userID, const std::string& gameID,
                                  const std::string& awardID) {
    return call(protocol::script::gameTransaction,
                {{"userID", userID}, {"gameID", gameID}, {"awardID", awardID}});
}

}  // namespace brambleroo
