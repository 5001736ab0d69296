#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/pinned.h"
#include "platform/display/png.h"
#include "platform/display/stage.h"
#include "platform/net/transfer.h"

namespace brambleroo {

class Courier;

// Requests over http and https. Each handler is called once, between frames and never inside the call
// that made the request, unless its handle is dropped first; that also gives up the request itself.
// A request fails on any status but 2xx, on a reply that is cut off or above 16 MiB, after a minute,
// and when its address is no web address, as happens when the server's address is empty. Redirects are
// followed, but a post's only to the scheme, host and port that it was sent to: elsewhere it fails.
// A request given limits fails too when its reply goes beyond them. Its budget is charged for the reply
// while it arrives, waits and is handled, and for a picture's pixels in place of its bytes once they are
// unpacked; all is given back when the handler has returned, or the request has failed or been dropped.
class Http : Pinned {
public:
    // Given nothing when the request failed.
    using TextHandler = std::function<void(std::optional<std::string>)>;

    // A background request does not count towards `busy`.
    enum class Priority { foreground, background };

    // Answers in place of the network, on the game's thread.
    using StandIn = std::function<HttpReply(const HttpRequest&)>;

    // A picture that comes from outside is shown on the stage. The largest of the arcade's own, a game's
    // inventory sheet, has 1286 x 908 pixels.
    static constexpr PictureBounds pictureBounds{static_cast<std::int64_t>(stageSize.width),
                                                 static_cast<std::int64_t>(stageSize.height), 1280 * 1024};

    explicit Http(StandIn standIn = {});
    ~Http();

    Handle get(std::string address, TextHandler done, ReplyLimits limits = {});
    Handle post(std::string address, std::string formBody, TextHandler done, ReplyLimits limits = {});

    // A PNG, decoded off the game's thread. Null when the request or the decoding failed, or when the
    // picture is larger than the stage or than 1280 x 1024 pixels in all, or its pixels beyond the budget.
    Handle picture(std::string address, std::function<void(PicturePtr)> done, ReplyLimits limits = {});

    // Whether a HEAD request is answered within five seconds, with whatever status.
    Handle head(std::string address, Priority priority, std::function<void(bool)> done);

    // Calls the handlers of the requests that have ended, in the order in which they did.
    void deliver();

    // Whether any handler is still waiting to be called.
    bool busy() const;

    // For virtual clocks: blocks until every foreground request has ended, or for `patience` at most.
    void wait(std::chrono::milliseconds patience);

private:
    struct Outstanding {
        std::function<bool()> abandoned;
        Priority priority;
        std::function<void()> delivery;  // set, under the mutex, when the request has ended
        ByteBudget::Share charge;        // with the delivery: what it holds of the request's budget
    };

    template <class Result, class Convert>
    Handle send(HttpRequest request, Priority priority, Convert convert, std::function<void(Result)> done);
    void arrive(std::shared_ptr<Outstanding> request, ByteBudget::Share charge,
                std::function<void()> delivery);
    static bool isAwaited(const std::shared_ptr<Outstanding>& request);

    StandIn standIn_;
    std::vector<std::shared_ptr<Outstanding>> outstanding_;
    std::mutex mutex_;
    std::condition_variable arrival_;
    std::vector<std::shared_ptr<Outstanding>> arrived_;  // guarded by the mutex
    std::unique_ptr<Courier> courier_;                   // made for the first request; last, to stop first
};

}  // namespace brambleroo
