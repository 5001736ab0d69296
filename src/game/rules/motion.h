#pragma once

#include <cmath>
#include <numbers>

#include "platform/motion/timeline.h"

namespace brambleroo {

// One frame's change of a velocity, by a pull that grows with the frames since the motion began. Velocities
// are whole units a frame, and the fraction lost here gives every jump its shape.
constexpr int accelerated(int velocity, double pull, int frames) {
    return static_cast<int>(velocity + pull * frames / frameRate);
}

// A gentle bobbing. Its steps are added up frame by frame, so what it moves swings about its start.
struct Sway {
    double largestStep;
    double halfPeriod;  // frames

    double sine(int frame) const { return largestStep * std::sin(angle(frame)); }
    double cosine(int frame) const { return largestStep * std::cos(angle(frame)); }
    double angle(int frame) const { return std::numbers::pi * frame / halfPeriod; }
};

}  // namespace brambleroo
