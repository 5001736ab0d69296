#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/picture.h"
#include "platform/display/stage.h"

struct SDL_Renderer;
struct SDL_Window;

namespace brambleroo {

class SdlPainter;

struct WindowSize {
    int width = 1280;
    int height = 720;

    // Reads "WxH". None for anything else, or for a size that no screen has.
    static std::optional<WindowSize> parse(std::string_view text);

    Size shape() const { return {1.0 * width, 1.0 * height}; }
    bool operator==(const WindowSize&) const = default;
};

// A window's picture on the desktop, or the desktop's free area, in the desktop's units.
struct DesktopArea {
    int x = 0;
    int y = 0;
    WindowSize size;

    bool operator==(const DesktopArea&) const = default;
};

// Shows a stage. Its size is in the desktop's units; a high-density screen gets its real pixels.
class Window {
public:
    enum class Mode {
        windowed,
        fullscreen,
        offscreen,  // needs no display, and draws the same pixels
    };

    // Throws std::runtime_error when there is no display or no OpenGL. On a desktop, a size too large for the
    // screen's free area, title bar included, is reduced to the largest of the same shape that fits.
    Window(const std::string& title, WindowSize size, Mode mode);
    ~Window();

    void setIcon(const Picture& icon);
    // Fills the screen, or leaves it for the window the player had before.
    void toggleFullscreen();
    // Told of each move and resize that the desktop reports.
    void noteReshaped();
    // Called between frames. Once the desktop has framed a new window, fits it again with its title bar; once
    // it has framed one that left full screen, gives it back its size and place, fitted the same way.
    void followFraming();

    // Told once, when the screen had no room for the size asked for.
    std::function<void(WindowSize asked, WindowSize given)> reduced;

    Size size() const;

    // Puts the stage on the screen, unless the screen shows it as it is already. Answers whether it drew.
    bool show(const Stage& stage);

    // The desktop has lost what the window showed (it was uncovered, say): the next show draws it all.
    void forgetShown();

    Picture capture(const Stage& stage);

    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    // While the desktop is yet to frame the window.
    struct Framing {
        std::uint32_t givenUpAt = 0;  // in SDL's ticks
        bool reshaped = false;        // by the desktop, since the framing was awaited
    };

    // The window as the player had it before full screen.
    struct Windowed {
        DesktopArea place;
        bool maximised = false;
    };

    void awaitFraming(std::uint32_t patience, bool reshaped);
    void fitToScreen();
    void putBack(const Windowed& before);
    DesktopArea place() const;

    Mode mode_;
    WindowSize wanted_;
    std::optional<Framing> framing_;
    std::optional<Windowed> windowed_;  // until it is given back
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

// Tells the player something in a dialog of the desktop's own, with no window of the game's, and waits until
// it is answered. False where there is no desktop to show it on.
bool showDesktopMessage(const std::string& title, const std::string& message);

}  // namespace brambleroo
