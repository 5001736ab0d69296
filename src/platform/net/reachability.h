#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/motion/timeline.h"
#include "platform/net/http.h"

namespace brambleroo {

// Tells whether the network answers, by HEAD probes of one address. Any answer counts.
class Reachability {
public:
    Reachability(Http& http, Timeline& timeline, std::string address)
        : http_(http), timeline_(timeline), address_(std::move(address)) {}

    // Probes at once and then at every `interval`, one probe at a time, and reports each outcome for as
    // long as the handle lives. Only the first probe counts as an outstanding request.
    Handle monitor(std::chrono::milliseconds interval, std::function<void(bool available)> onStatus);

private:
    class Monitor;

    Http& http_;
    Timeline& timeline_;
    std::string address_;
};

}  // namespace brambleroo
