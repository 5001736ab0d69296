/*
 * Steps a Timeline by hand, frame by frame, and watches what the tweens and timers started on it
 * do to a node and when their end handlers run. Handlers write a label and the frame number to a
 * log, so one comparison checks both order and time. The frame pacer is tested apart, with made-up
 * clock times.
 */
#include <gmock/gmock.h>

#include "platform/display/node.h"
#include "platform/motion/timer.h"
#include "platform/motion/tween.h"
#include "platform/window/frame_pacer.h"

namespace brambleroo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Moving : public testing::Test {
protected:
    void advance(int frames) {
        while (frames-- > 0) timeline.advance();
    }
    std::function<void()> note(const std::string& label) {
        return [this, label] { log.push_back(label + "@" + std::to_string(timeline.frame())); };
    }

    Timeline timeline;
    Node node;
    std::vector<std::string> log;
};

TEST_F(Moving, ATweenAppliesItsStartFollowsItsCurveAndPlaysBack) {
    Tween slide(timeline, node, {Property::x, 100, 500, 1});
    slide.start();
    EXPECT_EQ(node.x, 100);
    advance(15);
    // One second is 30 frames. Halfway, the curve has covered 1 - 0.5 * 0.5 = 0.75 of the way: 100
    // + 0.75 * 400 = 400.
    EXPECT_DOUBLE_EQ(node.x, 400);

    slide.playBack(note("back"));
    advance(15);
    // Playing back sets out from the 400 reached, not from 500, and takes a full second: 400 -
    // 0.75 * 300 = 175, with the end at frame 15 + 30 = 45.
    EXPECT_DOUBLE_EQ(node.x, 175);
    advance(100);
    EXPECT_EQ(node.x, 100);
    EXPECT_THAT(log, ElementsAre("back@45"));
}

TEST_F(Moving, EndsComeOnTimeInTheOrderOfTheirStarts) {
    Tween shrink(timeline, node, {Property::scale, 1, 0.5, 0.1});
    Tween restarted(timeline, node, {Property::alpha, 1, 0, 0.1});
    Timer soon(timeline, 100ms);
    Timer hold(timeline, 750ms);
    Timer stopped(timeline, 200ms);

    restarted.start(note("replaced"));
    soon.start(note("soon"));
    hold.start(note("hold"));
    stopped.start(note("stopped"));
    shrink.start([&] {
        note("shrink")();
        stopped.stop();
        shrink.playBack(note("regrow"));
    });
    advance(2);
    restarted.start(note("restarted"));
    advance(100);

    // Both 0.1 s and 100 ms are 3 frames, and 750 ms is 22.5, rounded up to 23. At frame 3 soon
    // goes before shrink because it was started first, though it was made later.
    EXPECT_THAT(log, ElementsAre("soon@3", "shrink@3", "restarted@5", "regrow@6", "hold@23"));
    EXPECT_EQ(timeline.runningCount(), 0U);
}

TEST_F(Moving, AHandlerMayDestroyItsOwnTweenAndOnesStillDue) {
    auto first = std::make_unique<Tween>(timeline, node, Motion{Property::x, 0, 1, 0.1});
    auto second = std::make_unique<Timer>(timeline, 100ms);
    first->start([&, done = note("first")] {
        // This destroys the tween whose handler is running, yet done, held inside that handler,
        // still has to work afterwards. The second is due in this same frame and must stay silent.
        first.reset();
        second.reset();
        done();
    });
    second->start(note("second"));
    advance(10);
    EXPECT_THAT(log, ElementsAre("first@3"));
}

TEST(FramePacing, KeepsTheBeatButNeverMakesUpForAStall) {
    const auto start = FramePacer::Clock::time_point(1h);
    FramePacer pacer;
    pacer.frameBegan(start);
    pacer.frameBegan(start + FramePacer::period + 3ms);
    // The second frame came 3 ms late, but the third is still due on the original beat.
    EXPECT_EQ(pacer.nextFrame(), start + 2 * FramePacer::period);
    pacer.frameBegan(start + 5s);
    EXPECT_EQ(pacer.nextFrame(), start + 5s + FramePacer::period);
}

}  // namespace
}  // namespace brambleroo
