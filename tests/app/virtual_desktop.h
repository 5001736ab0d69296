#pragma once

#include <string>
#include <vector>

#include "platform/display/picture.h"
#include "platform/window/window.h"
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

    void focusWindow(const std::string& title);
    void click(Point place);
    void type(const std::string& text);
    void pressKey(const std::string& key);

    Picture screen() const;

private:
    void xdotool(std::vector<std::string> arguments);

    WindowSize size_;
    TempFolder frameBuffer_;
    ChildProcess server_;
    std::string display_;
};

}  // namespace brambleroo
