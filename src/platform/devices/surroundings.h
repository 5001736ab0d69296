#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/stage.h"
#include "platform/motion/timeline.h"
#include "platform/net/browser.h"
#include "platform/settings.h"
#include "platform/store/local_store.h"

namespace brambleroo {

// What the stand-ins of the device services use of the platform, all of which outlives them.
struct Surroundings {
    const Settings& settings;
    Timeline& timeline;
    Stage& stage;
    LocalStores& stores;
    Browser& browser;
    std::function<std::int64_t()> now;  // milliseconds since 1970
};

}  // namespace brambleroo
