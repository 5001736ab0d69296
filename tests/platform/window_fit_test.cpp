#include "platform/window/window_fit.h"

#include <gmock/gmock.h>

#include "support/desktop_area_printer.h"

namespace brambleroo {
namespace {

TEST(WindowFit, ASizeTooLargeForTheFreeAreaShrinksToTheLargestOfItsShapeThatFits) {
    const struct {
        WindowSize wanted;
        WindowSize usable;
        WindowBorders borders;
        WindowSize fitted;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {}, {1280, 720}},              // no frame: it fills the screen
        {{1280, 720}, {1920, 1050}, {37, 0, 0, 0}, {1280, 720}},  // room to spare
        {{1280, 720}, {1024, 600}, {}, {1024, 576}},              // the width decides
        {{1280, 720}, {1024, 600}, {30, 2, 2, 2}, {1009, 568}},   // the title bar decides
        {{1280, 720}, {1366, 740}, {28, 0, 0, 0}, {1265, 712}},   // a panel below, a title bar above
        {{2000, 2000}, {1280, 720}, {20, 4, 4, 4}, {696, 696}},   // a --window keeps its own shape
        {{800, 600}, {10, 10}, {40, 40, 40, 40}, {1, 1}},         // no room at all: still a window
    };
    for (const auto& [wanted, usable, borders, fitted] : cases) {
        const WindowSize got = fitWindow(wanted, usable, borders);
        EXPECT_EQ(got, fitted) << wanted.width << "x" << wanted.height << " in " << usable.width << "x"
                               << usable.height << ": " << got.width << "x" << got.height;
    }
}

TEST(WindowFit, AWindowGivenBackKeepsItsPlaceUnlessItsFrameWouldLeaveTheFreeArea) {
    constexpr DesktopArea usable{0, 24, {1280, 696}};  // a panel above
    constexpr WindowBorders frame{20, 1, 5, 1};
    const struct {
        DesktopArea before;
        DesktopArea given;
    } cases[] = {
        {{301, 220, {800, 450}}, {301, 220, {800, 450}}},  // it fits where it was
        {{601, 420, {900, 500}}, {379, 215, {900, 500}}},  // half off the screen: it comes back in
        {{-50, 0, {400, 300}}, {1, 44, {400, 300}}},       // above and left of the free area
        {{0, 0, {1280, 720}}, {1, 44, {1192, 671}}},       // the full screen's size: fitted as at start
    };
    for (const auto& [before, given] : cases)
        EXPECT_EQ(fitWindowPlace(before, usable, frame), given) << "from " << testing::PrintToString(before);
}

}  // namespace
}  // namespace brambleroo
