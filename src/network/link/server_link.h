#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "protocol/cipher.h"
#include "protocol/form.h"

namespace brambleroo {

// The plain variables that a script answers with.
using ServerReply = protocol::Form;

// The way to the arcade's server: its scripts, its files, and whether it can be reached. Every handler runs
// at most once, between frames, and only while the returned handle lives.
class ServerLink : Pinned {
public:
    using ReplyHandler = std::function<void(const ServerReply&)>;
    using TextHandler = std::function<void(std::string)>;
    using PictureHandler = std::function<void(PicturePtr)>;
    using FailureHandler = std::function<void()>;

    explicit ServerLink(Platform& platform);

    // Starts probing. The link counts as offline until the first answer.
    void checkInternetStatus();
    bool hasInternet() const { return hasInternet_; }

    // Posts the variables, each value enciphered, whatever `hasInternet` says. The call fails when no reply
    // comes, when the reply is no form, and when a value is not one that `protocol::canCarry`.
    Handle call(std::string_view script, const protocol::Form& variables, ReplyHandler onReply = {},
                FailureHandler onFailure = {}, ReplyLimits limits = {});

    // `path` lies under the arcade's folder ("General/XPcoin.png"). Whatever part of it came from the server
    // must have gone through `protocol::percentEscape`. A picture that is handed over is never null.
    Handle fetchText(const std::string& path, TextHandler onText, FailureHandler onFailure = {},
                     ReplyLimits limits = {});
    Handle fetchPicture(const std::string& path, PictureHandler onPicture, FailureHandler onFailure = {},
                        ReplyLimits limits = {});

private:
    std::string addressOf(std::string_view folder, std::string_view path) const;

    Platform& platform_;
    protocol::Cipher cipher_;
    Random keys_;  // a stream of its own, so that the network's timing never changes a run
    bool hasInternet_ = false;
    Handle monitor_;
};

// Whether the reply's "result" is "success".
bool succeeded(const ServerReply& reply);

// Whether the reply has a "result" at all. An error page, or a hotspot's, has none and is no refusal.
bool answered(const ServerReply& reply);

// Whether the cipher can carry every value.
bool canCarryAll(const protocol::Form& variables);

// What a page says of a reply that is not `answered`.
inline constexpr std::string_view unansweredMessage = "Try again later";

// What a page says, in place of sending it, of typed text that the cipher cannot carry.
inline constexpr std::string_view uncarriableTextMessage = "Some of these characters cannot be used";

}  // namespace brambleroo
