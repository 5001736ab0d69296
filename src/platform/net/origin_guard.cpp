#include "platform/net/origin_guard.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace brambleroo {
namespace {

using Url = std::unique_ptr<CURLU, void (*)(CURLU*)>;

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool setAddress(CURLU* url, const std::string& address) {
    return curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

// The status of a line such as "HTTP/1.1 307 Temporary Redirect", or 0.
int statusOf(std::string_view line) {
    if (!line.starts_with("HTTP/")) return 0;
    const std::size_t space = line.find(' ');
    int status = 0;
    if (space != std::string_view::npos)
        std::from_chars(line.data() + space + 1, line.data() + line.size(), status);
    return status;
}

// "scheme://host:port" of `reference` read against `base`, with the port spelt out and the host in lower
// case. Empty when either is no address.
std::string originOf(const std::string& base, const std::string& reference) {
    const Url url(curl_url(), curl_url_cleanup);
    // A reference that is relative is read against the address already set.
    if (!url || !setAddress(url.get(), base) || !setAddress(url.get(), reference)) return {};
    std::string origin;
    for (const auto& [part, after] : {std::pair(CURLUPART_SCHEME, "://"), std::pair(CURLUPART_HOST, ":"),
                                      std::pair(CURLUPART_PORT, "")}) {
        char* text = nullptr;
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        origin.append(text).append(after);
        curl_free(text);
    }
    return lowered(origin);
}

}  // namespace

OriginGuard::OriginGuard(std::string address)
    : address_(std::move(address)), origin_(originOf(address_, address_)) {}

std::size_t OriginGuard::hear(char* bytes, std::size_t size, std::size_t count, void* guard) {
    const std::size_t length = size * count;
    return static_cast<OriginGuard*>(guard)->allows({bytes, length}) ? length : 0;
}

// Each reply of a chain of redirects begins with its status line.
bool OriginGuard::allows(std::string_view header) {
    if (const int status = statusOf(header)) redirecting_ = status / 100 == 3;
    const std::size_t colon = header.find(':');
    if (!redirecting_ || colon == std::string_view::npos || lowered(header.substr(0, colon)) != "location")
        return true;
    const std::string target(trimmed(header.substr(colon + 1)));
    return !origin_.empty() && originOf(address_, target) == origin_;
}

}  // namespace brambleroo
