#pragma once

#include <optional>

#include "engine/assets/asset_sources.h"
#include "engine/display/art_bitmap.h"
#include "engine/process_list.h"

namespace brambleroo {

// What the three kinds of animated sprite share: it shows one frame of a source at a time and, while
// playing, steps by itself at the animation's own frame rate.
class Animation : public Node, private Process {
public:
    // Stops and shows frame 0 of the source, at the kind's own frame rate. The source must be loaded.
    virtual void activate(AnimSourcePtr source);

    // Anchors on half the current frame's size from the next frame shown. The anchor is in sheet pixels
    // while frames show 10/3 as large, so the origin lies 0.15 of the way into the frame, not at its middle.
    void center();
    Point anchor() const { return anchor_; }

    void setTargetFrameRate(double framesPerSecond);
    void gotoFrame(int frameNumber);

    // All three go on from where the animation stands.
    void playAnim() { play(false); }
    void playOnceAnim() { play(true); }
    void resumeAnim();  // as it was last played; a play-once that has completed stays so
    void stopAnim();

    // Plays on, and until the next `activate` goes back to the first frame instead of showing the second.
    void goToAndLoopAnim(int startingFrame, int endingFrame);

    bool playing() const { return registered(); }
    bool animComplete() const { return animComplete_; }  // a play-once has ended since `activate`
    int currentFrameNumber() const { return currentFrameNumber_; }
    const AnimSourcePtr& animSource() const { return animSource_; }

protected:
    struct Kind {
        double frameRate;
        double offsetScale;  // of a trimmed frame's offset
    };

    Animation(Node& parent, ProcessList& processes, Kind kind);

    void idle() override;
    const SheetFrame& firstFrame() const { return animSource_->sheetData.front(); }

    ArtBitmap bitmap_{*this};

private:
    struct Loop {
        int startingFrameNumber;
        int endingFrameNumber;
    };

    void play(bool once);

    ProcessList& processes_;
    Kind kind_;
    AnimSourcePtr animSource_;
    int currentFrameNumber_ = 0;
    double idleCycle_ = 0;  // the next step shows the frame that this rounds down to
    double idleCycleDelta_ = 0;
    Point anchor_;
    bool playOnceBool_ = false;
    bool animComplete_ = false;
    std::optional<Loop> loopAnim_;
};

}  // namespace brambleroo
