/*
 * Steps a sprite through the frames of its source. `play` registers it as a process, and each
 * `idle` shows the frame at `idleCycle_` and then advances that position by a fraction set by the
 * frame rate. `activate` must come first, since the other methods read the source it stores.
 */
#include "engine/display/animation.h"

#include <algorithm>

#include "platform/motion/timeline.h"

namespace brambleroo {

Animation::Animation(Node& parent, ProcessList& processes, Kind kind)
    : Node(parent), processes_(processes), kind_(kind) {}

void Animation::activate(AnimSourcePtr source) {
    stopAnim();
    animSource_ = std::move(source);
    currentFrameNumber_ = 0;
    idleCycle_ = 0;
    anchor_ = {};
    playOnceBool_ = animComplete_ = false;
    loopAnim_.reset();
    setTargetFrameRate(kind_.frameRate);
    bitmap_.picture = animSource_->frameArray.front();
    bitmap_.moveTo({1.0 * firstFrame().offsetX, 1.0 * firstFrame().offsetY});
}

void Animation::center() {
    const SheetFrame& frame = animSource_->sheetData[currentFrameNumber_];
    anchor_ = {frame.untrimmedWidth / 2.0, frame.untrimmedHeight / 2.0};
}

void Animation::setTargetFrameRate(double framesPerSecond) {
    // Frames to advance per step: at half the timeline's rate this is 0.5, and each frame shows
    // for two steps.
    idleCycleDelta_ = framesPerSecond / frameRate;
}

void Animation::gotoFrame(int frameNumber) {
    // Limits the upper end only, so the number must not be negative. The playing position in
    // `idleCycle_` is untouched.
    currentFrameNumber_ = std::min(frameNumber, animSource_->numberFrames() - 1);
    const SheetFrame& frame = animSource_->sheetData[currentFrameNumber_];
    bitmap_.picture = animSource_->frameArray[currentFrameNumber_];
    bitmap_.moveTo(
        {frame.offsetX * kind_.offsetScale - anchor_.x, frame.offsetY * kind_.offsetScale - anchor_.y});
}

void Animation::resumeAnim() {
    if (!(playOnceBool_ && animComplete_)) play(playOnceBool_);
}

void Animation::stopAnim() {
    processes_.removeProcess(*this);
}

void Animation::goToAndLoopAnim(int startingFrame, int endingFrame) {
    loopAnim_ = Loop{startingFrame, endingFrame};
    currentFrameNumber_ = std::min(startingFrame, animSource_->numberFrames() - 1);
    playAnim();
}

void Animation::play(bool once) {
    stopAnim();  // a sprite that is started again moves to the end of the list
    playOnceBool_ = once;
    processes_.addProcess(*this);
}

// Shows first and advances afterwards, so a play-once leaves its last frame on view. Three frames
// at 0.5 a step show as 0, 0, 1, 1, 2, 2; the position then reaches 3 and goes back to 0.
void Animation::idle() {
    const int numberFrames = animSource_->numberFrames();
    gotoFrame(static_cast<int>(idleCycle_));
    idleCycle_ += idleCycleDelta_;
    if (idleCycle_ >= numberFrames) {
        idleCycle_ = 0;
        animComplete_ |= playOnceBool_;
        if (playOnceBool_) stopAnim();
    }
    // A loop from 2 to 5 at one frame a step shows 2, 3, 4 and then 2 again.
    if (loopAnim_ && idleCycle_ >= loopAnim_->endingFrameNumber) idleCycle_ = loopAnim_->startingFrameNumber;
    // Catches a loop whose starting frame lies beyond the end of the source.
    if (idleCycle_ >= numberFrames) idleCycle_ = 0;
}

}  // namespace brambleroo
