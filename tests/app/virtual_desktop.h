#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/picture.h"
#include "platform/window/window.h"
#include "platform/window/window_fit.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brambleroo {

// An X server in memory, with a real pointer and keyboard. Places are in its pixels.
class VirtualDesktop {
public:
    explicit VirtualDesktop(WindowSize size);
    ~VirtualDesktop();

    // Puts a program on this desktop, and keeps it from the user's own loudspeakers and keyring.
    Environment environment() const;

    // Starts a window manager, which frames, places and sizes windows in its own time as a desktop's does.
    // False where none is installed.
    bool manageWindows();

    void focusWindow(const std::string& title);
    // As a player drags the window's frame. The place is the frame's.
    void moveWindow(const std::string& title, int x, int y);
    void resizeWindow(const std::string& title, WindowSize size);
    // The window's picture, without its frame. None while no such window is shown.
    std::optional<DesktopArea> windowPlace(const std::string& title) const;
    // What the window manager has put around it.
    WindowBorders windowFrame(const std::string& title) const;
    void click(Point place);
    void type(const std::string& text);
    void pressKey(const std::string& key);

    Picture screen() const;

private:
    void xdotool(std::vector<std::string> arguments);
    // What a program run on this desktop prints, or none when it fails.
    std::optional<std::string> outputOf(const std::vector<std::string>& command) const;

    WindowSize size_;
    TempFolder frameBuffer_;
    ChildProcess server_;
    std::string display_;
    std::optional<ChildProcess> windowManager_;
};

}  // namespace brambleroo
