/*
 * Sets up a libcurl handle for one request and turns what it received into a reply. While the
 * transfer runs, libcurl passes each piece of the body to `receive`, which gathers it in the
 * receipt within the request's limits. `takeReply` moves the body and its charge out, so it is
 * meant to be called once, after the transfer has ended.
 */
#include "platform/net/transfer.h"

#include <curl/curl.h>

namespace brambleroo {
namespace {

constexpr const char* webProtocols = "http,https";
constexpr long maximumRedirects = 5;

// The colon ends the host name, so a longer name that merely begins with localhost does not match.
bool isOnThisMachine(const std::string& address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
}

}  // namespace

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& receipt = *static_cast<Receipt*>(target);
    // Checked before the piece is added: with `largest` at 100 and 90 bytes held, 10 more are
    // accepted, but 11 end the transfer.
    if (receipt.body.size() + count > receipt.largest || !receipt.charge.grow(count))
        return CURL_WRITEFUNC_ERROR;
    receipt.body.append(bytes, count);
    return count;
}

template <class Option, class Value>
void Transfer::set(Option option, Value value) {
    curl_easy_setopt(handle(), option, value);
}

Transfer::Transfer(const HttpRequest& request)
    : receipt_(std::make_unique<Receipt>(Receipt{{}, request.limits.largest, request.limits.share()})),
      handle_(curl_easy_init(), curl_easy_cleanup) {
    set(CURLOPT_URL, request.address.c_str());
    set(CURLOPT_USERAGENT, "Brambleroo");
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, receipt_.get());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name server
    if (isOnThisMachine(request.address)) set(CURLOPT_PROXY, "");
    confine(request);
    chooseMethod(request);
}

HttpReply Transfer::takeReply(bool whole) {
    if (!whole) {
        receipt_->charge = {};  // before the failure is reported
        return {};
    }
    // libcurl writes a long through this pointer, so the variable must not be an int.
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(receipt_->body), std::move(receipt_->charge)};
}

// Certificates and host names are verified by default.
void Transfer::confine(const HttpRequest& request) {
    set(CURLOPT_PROTOCOLS_STR, webProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    set(CURLOPT_MAXREDIRS, maximumRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
}

void Transfer::chooseMethod(const HttpRequest& request) {
    set(request.method == HttpRequest::Method::head ? CURLOPT_NOBODY : CURLOPT_FOLLOWLOCATION, 1L);
    // For a post, the size is set before the fields, because libcurl copies them at once and needs
    // the size to know how many bytes to take.
    if (request.method != HttpRequest::Method::post) return;
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.formBody.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.formBody.c_str());
    guard_ = std::make_unique<OriginGuard>(request.address);
    set(CURLOPT_HEADERFUNCTION, OriginGuard::hear);
    set(CURLOPT_HEADERDATA, guard_.get());
    // libcurl sends a request again when a reused connection dies, which could spend points twice.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
}

}  // namespace brambleroo
