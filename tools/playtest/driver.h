#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "platform/window/window.h"

namespace brambleroo {

// Plays the real app with no window, on a clock that runs as fast as it can. Presses go through real
// hit-testing and advance no frame. What cannot be done throws std::runtime_error.
class Driver {
public:
    // The setup's screen shape is also the size of screenshots, in pixels.
    explicit Driver(PlatformSetup setup, const EngineSettings& engineSettings = {});

    // A file takes one frame to load or write; a request takes the real time that it takes.
    void frames(int count);

    // Runs frames until no load, request or screen switch is outstanding.
    void settle();

    void tap(Point place);
    void tap(std::string_view controlName);
    void tapText(std::string_view text);
    void drag(Point from, Point to);
    void type(std::string_view text);

    Picture shot();

    // The topmost showing node with that name or text, or null.
    const Node* findControl(std::string_view name) const;
    const Node* findText(std::string_view text) const;

    // Every showing text, bottom first.
    std::vector<std::string> texts() const;

private:
    WindowSize windowSize_;
    std::optional<Window> window_;  // opened for the first screenshot

public:
    Platform platform;
    App app;

private:
    const Node* findTopmost(const std::function<bool(const Node&)>& matches) const;
    void tapCenter(const Node* node, const std::string& description);
    bool unsettled() const;
};

}  // namespace brambleroo
