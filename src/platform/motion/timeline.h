#pragma once

#include <cstdint>

#include "platform/core/pinned.h"
#include "platform/core/roster.h"

namespace brambleroo {

// Frames a second. The physics of the run and the sizes of its pictures are worked out for this rate.
inline constexpr int frameRate = 30;

class Timed;

// The game's own time, counted in frames. Tweens and timers run on it, in the order of their starts.
class Timeline : Pinned {
public:
    void advance();

    std::int64_t frame() const { return frame_; }
    std::size_t runningCount() const { return running_.size(); }

private:
    friend class Timed;

    Roster<Timed> running_;
    std::int64_t frame_ = 0;
};

// Something that steps with the timeline, from the frame after its start until it stops or is destroyed.
class Timed : Pinned {
public:
    bool running() const { return running_; }
    void stop();

protected:
    explicit Timed(Timeline& timeline) : timeline_(timeline) {}
    virtual ~Timed() { stop(); }

    void restart();
    double secondsSinceStart() const {
        return static_cast<double>(timeline_.frame_ - startFrame_) / frameRate;
    }
    bool hasRunFor(double seconds) const;

private:
    friend class Timeline;
    virtual void step() = 0;

    Timeline& timeline_;
    std::int64_t startFrame_ = 0;
    bool running_ = false;
};

}  // namespace brambleroo
