/*
 * Each start sets the two ends, applies the first and joins the timeline; each step then applies
 * an eased value between them, until the time is up and the handler is called.
 */
#include "platform/motion/tween.h"

#include <cmath>
#include <utility>

#include "platform/display/node.h"

namespace brambleroo {

Tween::Tween(Timeline& timeline, Node& target, const Motion& motion)
    : Timed(timeline), target_(target), motion_(motion), value_(motion.from) {}

void Tween::start(std::function<void()> whenFinished) {
    run(motion_.from, motion_.to, std::move(whenFinished));
}

void Tween::start(const Motion& motion, std::function<void()> whenFinished) {
    motion_ = motion;
    start(std::move(whenFinished));
}

void Tween::playBack(std::function<void()> whenFinished) {
    // A tween from 0 to 100 that had reached 60 runs from 60 to 0.
    run(value_, motion_.from, std::move(whenFinished));
}

void Tween::run(double from, double to, std::function<void()> whenFinished) {
    from_ = from;
    to_ = to;
    whenFinished_ = std::move(whenFinished);
    apply(from);
    restart();
}

void Tween::step() {
    // A motion of zero seconds has always run its time, so the division below never meets a zero.
    if (!hasRunFor(motion_.seconds)) {
        apply(std::lerp(from_, to_, motion_.easing(secondsSinceStart() / motion_.seconds)));
        return;
    }
    // Lands exactly on the end, whatever the easing gives there.
    apply(to_);
    stop();
    // The handler is held locally and called last, as it may destroy this tween or set another
    // handler.
    if (const auto whenFinished = std::exchange(whenFinished_, nullptr)) whenFinished();
}

void Tween::apply(double value) {
    value_ = value;
    switch (motion_.property) {
        case Property::x: target_.x = value; break;
        case Property::y: target_.y = value; break;
        case Property::scaleX: target_.scaleX = value; break;
        case Property::scaleY: target_.scaleY = value; break;
        case Property::scale: target_.setScale(value); break;
        case Property::rotation: target_.rotation = value; break;
        case Property::alpha: target_.alpha = value; break;
    }
}

}  // namespace brambleroo
