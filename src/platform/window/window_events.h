#pragma once

#include <SDL.h>

#include <set>

#include "platform/platform.h"
#include "platform/window/window.h"

namespace brambleroo {

// Hands what happens to a window on to the platform. F11 alone it keeps: it fills the screen or leaves it.
class WindowEvents {
public:
    WindowEvents(Window& window, Platform& platform) : window_(window), platform_(platform) {}

    // Handles all that is waiting, and tells the desktop whether text is wanted.
    void poll();

    bool closed() const { return closed_; }
    bool minimised() const { return minimised_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void press(Pointers::Id id, Point place);
    void move(Pointers::Id id, Point place);
    void release(Pointers::Id id, Point place);
    void paste();
    void setMinimised(bool minimised);
    void followTextEntry();
    Point onStage(double x, double y) const;

    Window& window_;
    Platform& platform_;
    std::set<Pointers::Id> held_;  // pressed on the stage and not yet released
    Rect entryField_;              // in the window, as the desktop was last told
    bool closed_ = false;
    bool minimised_ = false;
};

}  // namespace brambleroo
