/*
 * Bundles a platform, a selection and an engine wired to both, so that a test can start the
 * engine, step whole frames and change load states.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/vandrix.h"
#include "support/game_setup.h"

namespace brambleroo {

// An engine that has not been started yet.
struct EngineRig {
    explicit EngineRig(PlatformSetup setup = gameSetup(), const EngineSettings& settings = {})
        : platform(std::move(setup)), vx(platform, platform.stage, selection, settings) {}

    void frames(int count) { platform.fastForward(count); }

    void start() {
        vx.init({});
        frames(1);
    }

    void load(LoadState state) {
        vx.changeLoadState(state);
        frames(1);
    }

    // Declared before vx, as is platform, because vx is constructed from both.
    Selection selection = defaultSelection;
    Platform platform;
    Vandrix vx;
};

}  // namespace brambleroo
