#pragma once

#include <functional>

#include "network/look/shapes.h"
#include "platform/display/bitmap.h"
#include "platform/motion/timer.h"
#include "platform/motion/tween.h"

namespace brambleroo {

// The toast for the points of a stretch run: it drops in, the coin slips out from under its "+", the "+"
// catches up, and both rise away.
class BaselineXP : public Node {
public:
    BaselineXP(Node& parent, Timeline& timeline, PicturePtr XPcoin, double offsetX);

    // `whenGone` may destroy it.
    void activate(std::function<void()> whenGone);

private:
    void plusTweenStart();
    void plusReverseTweenStart();

    Bitmap coin_;
    look::Label plus_;
    Tween containerTween_;
    Tween pibbitIconTween_;
    Tween plusTween_;
    Timer plusTimer_;
    std::function<void()> whenGone_;
};

}  // namespace brambleroo
