#include "app/virtual_desktop.h"

#include <csignal>
#include <cstring>
#include <stdexcept>

#include "platform/files/disk.h"

namespace brambleroo {

VirtualDesktop::VirtualDesktop(WindowSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", frameBuffer_.path(), "-screen",
               "0", std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"}),
      display_(":" + server_.readLine().value()) {}

VirtualDesktop::~VirtualDesktop() {
    server_.stop(SIGTERM);  // so that it takes its socket with it
}

Environment VirtualDesktop::environment() const {
    return {{"DISPLAY", display_},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}};
}

void VirtualDesktop::focusWindow(const std::string& title) {
    xdotool({"search", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
}

void VirtualDesktop::click(Point place) {
    const auto whole = [](double coordinate) { return std::to_string(static_cast<int>(coordinate)); };
    xdotool({"mousemove", whole(place.x), whole(place.y), "click", "1"});
}

void VirtualDesktop::type(const std::string& text) {
    xdotool({"type", text});
}

void VirtualDesktop::pressKey(const std::string& key) {
    xdotool({"key", key});
}

Picture VirtualDesktop::screen() const {
    // The file is a header and a colour map, then the pixels.
    const std::string file = readFile(frameBuffer_.path() / "Xvfb_screen0").value();
    Picture picture(size_.width, size_.height);
    const auto pixels = std::as_writable_bytes(picture.editPixels());
    std::memcpy(pixels.data(), &file.at(file.size() - pixels.size()), pixels.size());
    return picture;
}

void VirtualDesktop::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, environment());
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace brambleroo
