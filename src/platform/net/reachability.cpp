/*
 * Sends a HEAD probe as soon as a monitor is made and again whenever its timer runs out, each
 * round starting the timer for the next, until the monitor is destroyed.
 */
#include "platform/net/reachability.h"

#include "platform/motion/timer.h"

namespace brambleroo {

class Reachability::Monitor : public Handle::Task {
public:
    Monitor(Reachability& owner, std::chrono::milliseconds interval, std::function<void(bool)> onStatus)
        : owner_(owner), onStatus_(std::move(onStatus)), timer_(owner.timeline_, interval) {
        probe(Http::Priority::foreground);
    }

private:
    void probe(Http::Priority priority) {
        // A probe still under way is left alone, since replacing its handle would give up the
        // request before it reports.
        if (!probe_.pending()) probe_ = owner_.http_.head(owner_.address_, priority, onStatus_);
        if (owner_.address_.empty()) return;  // with no door to knock at, the answer never changes
        timer_.start([this] { probe(Http::Priority::background); });
    }

    Reachability& owner_;
    std::function<void(bool)> onStatus_;
    Timer timer_;
    Handle probe_;
};

Handle Reachability::monitor(std::chrono::milliseconds interval, std::function<void(bool)> onStatus) {
    return Handle(std::make_shared<Monitor>(*this, interval, std::move(onStatus)));
}

}  // namespace brambleroo
