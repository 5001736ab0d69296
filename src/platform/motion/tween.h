#pragma once

#include <functional>

#include "platform/motion/easing.h"
#include "platform/motion/timeline.h"

namespace brambleroo {

class Node;

// `scale` is both scales at once.
enum class Property { x, y, scaleX, scaleY, scale, rotation, alpha };

struct Motion {
    Property property;
    double from;
    double to;
    double seconds;
    double (*easing)(double) = easing::regularOut;
};

// Moves one property of a node. It is made stopped and touches nothing until it is started; declare it
// after its node, so that it goes first. A finish handler may destroy the tween, or start it again.
class Tween : public Timed {
public:
    Tween(Timeline& timeline, Node& target, const Motion& motion);

    // Applies the start value at once and runs from the beginning. The handler serves this run only.
    void start(std::function<void()> whenFinished = {});

    // The same for another motion, which it keeps from then on.
    void start(const Motion& motion, std::function<void()> whenFinished = {});

    // Runs from the value last applied back to the start value, taking the motion's whole time.
    void playBack(std::function<void()> whenFinished = {});

private:
    void run(double from, double to, std::function<void()> whenFinished);
    void step() override;
    void apply(double value);

    Node& target_;
    Motion motion_;
    double from_ = 0;
    double to_ = 0;
    double value_;
    std::function<void()> whenFinished_;
};

}  // namespace brambleroo
