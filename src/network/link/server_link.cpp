#include "network/link/server_link.h"

#include <algorithm>

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr std::chrono::milliseconds pollInterval{3000};

template <class Handler, class... Args>
void callIfGiven(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

ServerLink::ServerLink(Platform& platform)
    : platform_(platform), cipher_(platform.settings.cipher), keys_(platform.random.fork()) {}

void ServerLink::checkInternetStatus() {
    monitor_ =
        platform_.reachability.monitor(pollInterval, [this](bool answered) { hasInternet_ = answered; });
}

Handle ServerLink::call(std::string_view script, const protocol::Form& variables, ReplyHandler onReply,
                        FailureHandler onFailure, ReplyLimits limits) {
    const auto done = [onReply, onFailure](const std::optional<std::string>& body) {
        const auto reply = body ? ServerReply::decode(*body) : std::nullopt;
        reply ? callIfGiven(onReply, *reply) : callIfGiven(onFailure);
    };
    // A request to nowhere fails between frames, like any other.
    if (!canCarryAll(variables)) return platform_.http.get("", done);
    const auto draw = [this](int count) { return keys_.below(count); };
    return platform_.http.post(addressOf(protocol::scriptFolder, script),
                               cipher_.sealRequest(variables, draw), done, std::move(limits));
}

Handle ServerLink::fetchText(const std::string& path, TextHandler onText, FailureHandler onFailure,
                             ReplyLimits limits) {
    const auto done = [onText, onFailure](std::optional<std::string> text) {
        text ? onText(std::move(*text)) : callIfGiven(onFailure);
    };
    return platform_.http.get(addressOf(protocol::arcadeFolder, path), done, std::move(limits));
}

Handle ServerLink::fetchPicture(const std::string& path, PictureHandler onPicture, FailureHandler onFailure,
                                ReplyLimits limits) {
    const auto done = [onPicture, onFailure](const PicturePtr& picture) {
        picture ? onPicture(picture) : callIfGiven(onFailure);
    };
    return platform_.http.picture(addressOf(protocol::arcadeFolder, path), done, std::move(limits));
}

std::string ServerLink::addressOf(std::string_view folder, std::string_view path) const {
    return std::string(platform_.settings.serverAddress).append(folder).append(path);
}

bool succeeded(const ServerReply& reply) {
    return reply.find("result") == protocol::result::success;
}

bool answered(const ServerReply& reply) {
    return !reply.text("result").empty();
}

bool canCarryAll(const protocol::Form& variables) {
    return std::ranges::all_of(variables,
                               [](const auto& variable) { return protocol::canCarry(variable.second); });
}

}  // namespace brambleroo
