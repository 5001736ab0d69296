/*
 * Feeds presses, moves and releases to a Pointers object above a small tree of nodes, and checks
 * which nodes hear of them and where a dragged node ends up. A press goes to the topmost visible
 * node at that place and then up through its parents. Each call carries a finger's number, and a
 * drag belongs to the finger that began it.
 */
#include "platform/input/pointers.h"

#include <gmock/gmock.h>

#include "platform/display/filled_rect.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointing : public testing::Test {
protected:
    void record(Signal<>& signal, const std::string& label) {
        listeners.add(signal.connect([this, label] { heard.push_back(label); }));
    }
    void tap(Point place) {
        pointers.press(0, place);
        pointers.release(0, place);
        pointers.leave(0);
    }

    Node stage;
    Pointers pointers{stage};
    Handles listeners;
    std::vector<std::string> heard;
};

TEST_F(Pointing, TheTopmostVisibleNodeTakesThePressListeningOrNot) {
    Node page(stage);
    FilledRect button(page, {0, 0, 100, 100});
    FilledRect cover(stage, {0, 0, 100, 100});
    record(page.pressed, "page");
    record(button.pressed, "button");

    // Fully faded still counts as visible, so the cover takes the press although it has no
    // listener and nothing of it can be seen.
    cover.alpha = 0;
    tap({50, 50});
    EXPECT_THAT(heard, IsEmpty());

    cover.visible = false;
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("button", "page"));
}

TEST_F(Pointing, HitsFollowScaleAndMasks) {
    FilledRect rect(stage, {0, 0, 100, 100});
    // A negative scale turns the rectangle over to the left, so it covers x from -200 to 0.
    rect.scaleX = -2;
    EXPECT_EQ(stage.nodeAt({-190, 50}), &rect);
    EXPECT_EQ(stage.nodeAt({50, 50}), nullptr);

    rect.mask = RoundedRect{{0, 0, 100, 100}, 100};
    EXPECT_EQ(stage.nodeAt({-100, 50}), &rect);
    // Divided by the scale of -2, this is 95,5 in the node's own coordinates, inside the rectangle
    // but in the corner that the mask rounds off.
    EXPECT_EQ(stage.nodeAt({-190, 5}), nullptr);

    // Scaled to nothing, the node covers no point, and there is no dividing by the scale to find
    // one.
    rect.setScale(0);
    EXPECT_EQ(stage.nodeAt({0, 0}), nullptr);
}

TEST_F(Pointing, BoundsCountInvisibleChildren) {
    Node group(stage);
    group.x = 1000;
    FilledRect shown(group, {0, 0, 10, 10});
    // The negative height reaches up from 100 to -200. Together with the other child that spans 0
    // to 150 across and -200 to 100 down, moved right by the group's 1000.
    FilledRect hidden(group, {100, 100, 50, -300});
    hidden.visible = false;
    EXPECT_EQ(group.stageBounds(), (Rect{1000, -200, 150, 300}));
}

TEST_F(Pointing, ALandingFingerEntersAndAClickNeedsBothEndsOnTheNode) {
    FilledRect button(stage, {0, 0, 100, 100});
    record(button.pointerEntered, "entered");
    record(button.clicked, "clicked");
    record(button.pointerLeft, "left");

    tap({50, 50});
    // The log is emptied as it is read, so the next check sees new entries alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("entered", "clicked", "left"));

    pointers.press(0, {500, 50});
    pointers.release(0, {50, 50});
    EXPECT_THAT(heard, ElementsAre("entered"));
}

TEST_F(Pointing, AHandlerMayDestroyItsOwnPage) {
    struct Page {
        Node node;
        FilledRect button{node, {0, 0, 100, 100}};
        Handle closing;
    };
    auto page = std::make_unique<Page>();
    stage.addChild(page->node);
    // This listener is connected first and destroys the button and its page in the middle of the
    // press. The later listeners on both must stay silent, while the stage, which lives on, still
    // gets its turn.
    page->closing = page->button.pressed.connect([&page] { page.reset(); });
    record(page->button.pressed, "button");
    record(page->node.pressed, "page");
    record(stage.pressed, "stage");

    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("stage"));
}

TEST_F(Pointing, ADragKeepsItsGripAndItsLimitsAndFollowsOneFinger) {
    FilledRect strip(stage, {0, 0, 100, 100});
    pointers.press(1, {50, 20});
    Handle drag = pointers.startDrag(strip, {0, -50, 0, 350});

    pointers.move(1, {90, 120});
    pointers.move(2, {0, 0});
    // The grip is 20 below the strip's top, so a finger at 120 puts it at 100. The limits have no
    // width, which holds x at 0, and end at -50 + 350 = 300. The second finger changes nothing.
    EXPECT_EQ((Point{strip.x, strip.y}), (Point{0, 100}));
    pointers.move(1, {90, 900});
    EXPECT_EQ(strip.y, 300);

    drag.reset();
    pointers.move(1, {0, 0});
    EXPECT_EQ(strip.y, 300);
}

TEST_F(Pointing, AShakyTapOnADraggedNodeClicksButAScrollDoesNot) {
    FilledRect strip(stage, {0, 0, 100, 100});
    record(strip.clicked, "click");
    // The scroll comes first, as the log is not emptied between the rounds: it has to hold 0
    // clicks and then 1.
    for (const auto& [travel, clicks] : {std::pair{200.0, 0U}, {10.0, 1U}}) {
        strip.y = 0;
        pointers.press(0, {50, 50});
        const Handle drag = pointers.startDrag(strip, {0, 0, 0, 500});
        pointers.release(0, {50, 50 + travel});
        EXPECT_EQ(heard.size(), clicks);
    }
}

}  // namespace
}  // namespace brambleroo
