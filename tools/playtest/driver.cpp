/*
 * Plays the app through its platform: touches and typing become pointer and keyboard events, and
 * frames run only when asked for. A tap by name or text looks for a showing node, takes the center
 * of its bounds and ends as a drag that goes nowhere. Callers let the app react with frames() or
 * settle() before they look at the result.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "playtest/showing.h"

namespace brambleroo {
namespace {

constexpr Pointers::Id finger = 0;

}  // namespace

// The size is read before the setup is moved from. Members are built in the order the class
// declares them, so the platform exists before the app that is built on it, and outlives it.
Driver::Driver(PlatformSetup setup, const EngineSettings& engineSettings)
    : windowSize_{static_cast<int>(setup.screenShape.width), static_cast<int>(setup.screenShape.height)},
      platform(std::move(setup)),
      app(platform, engineSettings) {}

void Driver::frames(int count) {
    platform.fastForward(count);
}

void Driver::settle() {
    // Long enough that a reply nearly always takes one frame, however busy the machine is.
    constexpr std::chrono::seconds patience{1};
    // The test comes first, so a settled app runs no frame.
    while (unsettled()) {
        platform.awaitArrivals(patience);
        platform.runFrame();
    }
}

bool Driver::unsettled() const {
    const LoadingScreen& screens = app.root.loadingScreen;
    // These two states count as outstanding even when nothing loads, so settle() does not stop on
    // them.
    const bool onTheWay =
        screens.currentState() == LoadState::none || screens.currentState() == LoadState::tempstate;
    return platform.busy() || screens.switching() || onTheWay;
}

void Driver::tap(Point place) {
    drag(place, place);
}

void Driver::tap(std::string_view controlName) {
    tapCenter(findControl(controlName), "control " + std::string(controlName));
}

void Driver::tapText(std::string_view text) {
    tapCenter(findText(text), "text \"" + std::string(text) + "\"");
}

// The press goes to a place, not to the node: whatever lies on top at that center may take it.
void Driver::tapCenter(const Node* node, const std::string& description) {
    if (!node) throw std::runtime_error("no " + description + " is showing");
    tap(node->stageBounds().center());
}

void Driver::drag(Point from, Point to) {
    constexpr double stride = 20;  // units between two reports of a moving finger
    // A drag of 50 units makes 2.5 strides: moves at 20 and 40 units, then the release at 50. The
    // cap limits the number of moves, so a very long drag takes wider strides. A tap has zero
    // strides and thus no moves.
    const double strides = std::min(std::hypot(to.x - from.x, to.y - from.y), stageSize.width * 2) / stride;
    platform.pointers.press(finger, from);
    for (int step = 1; step < strides; ++step) {
        platform.pointers.move(
            finger, {std::lerp(from.x, to.x, step / strides), std::lerp(from.y, to.y, step / strides)});
    }
    platform.pointers.release(finger, to);
    platform.pointers.leave(finger);
}

void Driver::type(std::string_view text) {
    platform.keyboard.typed.emit(text);
}

Picture Driver::shot() {
    if (!window_) window_.emplace("playtest", windowSize_, Window::Mode::offscreen);
    return window_->capture(platform.stage);
}

const Node* Driver::findControl(std::string_view name) const {
    return findTopmost([&](const Node& node) { return node.name == name; });
}

const Node* Driver::findText(std::string_view text) const {
    // The whole text must match, not a part of it.
    return findTopmost([&](const Node& node) { return node.shownText() == text; });
}

const Node* Driver::findTopmost(const std::function<bool(const Node&)>& matches) const {
    const std::vector<const Node*> nodes = showingNodes(platform.stage);
    // The nodes come bottom first, so the search from the back meets the topmost match first.
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return matches(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Node* node : showingNodes(platform.stage)) {
        if (std::string text = node->shownText(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace brambleroo
