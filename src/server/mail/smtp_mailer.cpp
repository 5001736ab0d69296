#include "server/mail/smtp_mailer.h"

#include <curl/curl.h>

#include <array>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "protocol/environment.h"

namespace brambleroo::server {
namespace {

constexpr long timeoutSeconds = 15;

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// Empty when `url` is malformed.
std::string hostOf(const std::string& url) {
    const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    const Owned<void> owner(host, curl_free);
    return host;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string mailDate(std::chrono::milliseconds time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).count();
    std::tm calendar{};
    std::array<char, 64> text{};
    std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S +0000", gmtime_r(&seconds, &calendar));
    return text.data();
}

size_t readMessage(char* buffer, size_t size, size_t count, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const size_t copied = unsent.copy(buffer, size * count);
    unsent.remove_prefix(copied);
    return copied;
}

void aimAtServer(CURL* curl, const SmtpSettings& settings) {
    curl_easy_setopt(curl, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    if (!isLoopback(hostOf(settings.url))) curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (settings.user.empty()) return;
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
}

CURLcode upload(CURL* curl, const std::string& from, const std::string& to, std::string_view message) {
    const Owned<curl_slist> recipients(curl_slist_append(nullptr, to.c_str()), curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &message);
    return curl_easy_perform(curl);
}

}  // namespace

std::optional<SmtpSettings> SmtpSettings::fromEnvironment() {
    const auto url = protocol::environmentValue("BRAMBLEROO_SMTP_URL");
    if (!url) return std::nullopt;
    if (!(url->starts_with("smtp://") || url->starts_with("smtps://")) || hostOf(*url).empty()) {
        throw std::invalid_argument("BRAMBLEROO_SMTP_URL must be smtp://HOST[:PORT] or smtps://HOST[:PORT]");
    }
    const auto setting = [](const char* name) { return protocol::environmentValue(name).value_or(""); };
    SmtpSettings settings{*url, setting("BRAMBLEROO_SMTP_FROM"), setting("BRAMBLEROO_SMTP_USER"),
                          setting("BRAMBLEROO_SMTP_PASSWORD")};
    if (!isMailAddress(settings.from))
        throw std::invalid_argument("BRAMBLEROO_SMTP_FROM must be an e-mail address");
    return settings;
}

void SmtpMailer::deliver(const Letter& letter) {
    const Owned<CURL> curl(curl_easy_init(), curl_easy_cleanup);
    aimAtServer(curl.get(), settings_);
    const CURLcode code = upload(curl.get(), settings_.from, letter.to, compose(letter));
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("cannot send mail: ") + curl_easy_strerror(code));
}

std::string SmtpMailer::compose(const Letter& letter) const {
    const std::string text = "Date: " + mailDate(clock_()) + "\nFrom: " + settings_.from +
                             "\nTo: " + letter.to + "\nSubject: " + letter.subject +
                             "\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8"
                             "\nContent-Transfer-Encoding: 8bit\n\n" +
                             letter.body;
    std::string message;
    for (const char c : text) message += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return message;
}

}  // namespace brambleroo::server
