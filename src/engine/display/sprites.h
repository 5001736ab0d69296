#pragma once

#include "engine/display/animation.h"
#include "platform/display/filled_rect.h"

namespace brambleroo {

// An invisible box the size of a sprite's frame 0. It does not follow later frames.
class HitBox : public Node {
public:
    explicit HitBox(Node& sprite);

    void fit(const SheetFrame& frame, Point corner);

    FilledRect hitRect{*this, {}, {0x00FF00}};  // its users may move it; `fit` puts it back
};

// The general sprite: 40 frames a second, anchored, with a hit box.
class Vx_animSprite : public Animation {
public:
    Vx_animSprite(Node& parent, ProcessList& processes, AnimSourcePtr source);

    void activate(AnimSourcePtr source) final;

    HitBox hitBox{*this};
};

// The plain sprite: 40 frames a second, anchored only when asked.
class Vx_animSpriteIndi2 : public Animation {
public:
    Vx_animSpriteIndi2(Node& parent, ProcessList& processes, AnimSourcePtr source);
};

// The coin: 10 frames a second, not anchored, with a hit box and a fly-off.
class Vx_animSpriteCoin : public Animation {
public:
    Vx_animSpriteCoin(Node& parent, ProcessList& processes, AnimSourcePtr source);

    void activate(AnimSourcePtr source) final;

    // Over its next 20 steps it flies up and to the right and fades; then it stays there, unseen.
    void gotCoin();

    HitBox hitBox{*this};
    int iType = 0;          // the run's to set and read; the fly-off clears it
    bool moveCoin = false;  // the fly-off is under way

private:
    void idle() override;

    int moveCycle_ = 0;
};

}  // namespace brambleroo
