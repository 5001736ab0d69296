#pragma once

#include "game/world/world.h"
#include "platform/motion/tween.h"

namespace brambleroo {

// Sets the stage at the start of a visit: the three layers are unseen at first, then fade in one by one.
class WorldIntro {
public:
    WorldIntro(Timeline& timeline, World& world)
        : alphaTweenBackgroundIn_(timeline, world.scenery.bg, {Property::alpha, 0, 1, 1}),
          alphaTweenForegroundIn_(timeline, world.fg, {Property::alpha, 0, 1, 1.5}),
          alphaTweenMidgroundIn_(timeline, world.scenery.mg, {Property::alpha, 0, 1, 1}) {
        world.scenery.bg.alpha = world.fg.alpha = world.scenery.mg.alpha = 0;
        world.scenery.bg.fadesAsOne = world.fg.fadesAsOne = world.scenery.mg.fadesAsOne = true;
    }

    void startBackground() {
        alphaTweenBackgroundIn_.start([this] { startForeground(); });
    }

private:
    void startForeground() {
        alphaTweenForegroundIn_.start([this] { startMidground(); });
    }
    void startMidground() { alphaTweenMidgroundIn_.start(); }

    Tween alphaTweenBackgroundIn_;
    Tween alphaTweenForegroundIn_;
    Tween alphaTweenMidgroundIn_;
};

}  // namespace brambleroo
