/*
 * Runs a virtual X screen in a child process and acts as its user: command-line tools move, click,
 * type and ask about windows, and the picture is read from the server's frame-buffer file. Each
 * tool is a short child process given environment(), which carries the display name learned in the
 * constructor. Actions go through xdotool(), which throws when the tool fails, while questions go
 * through outputOf(), which gives nothing instead.
 */
#include "app/virtual_desktop.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/files/disk.h"
#include "support/wait_until.h"

namespace brambleroo {

// With -displayfd 1 the server picks a free display number and prints it once it can take clients,
// so reading that line is also the wait for it. The members must be declared in the order
// frameBuffer_, server_, display_, as each is built from the one before.
VirtualDesktop::VirtualDesktop(WindowSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", frameBuffer_.path(), "-screen",
               "0", std::to_string(size.width) + "x" + std::to_string(size.height) + "x24"}),
      display_(":" + server_.readLine().value()) {}

VirtualDesktop::~VirtualDesktop() {
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    if (windowManager_) windowManager_->stop(SIGTERM);
    server_.stop(SIGTERM);  // so that it takes its socket with it
}

Environment VirtualDesktop::environment() const {
    return {{"DISPLAY", display_},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}};
}

bool VirtualDesktop::manageWindows() {
    if (ChildProcess({"openbox", "--version"}).wait() != 0) return false;
    windowManager_.emplace(std::vector<std::string>{"openbox"}, environment());
    waitUntil("the window manager", [this] {
        // xprop can succeed before the property is set, so its words are checked, not only its
        // status.
        const auto answer = outputOf({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
        return answer && answer->find("window id") != std::string::npos;
    });
    return true;
}

void VirtualDesktop::focusWindow(const std::string& title) {
    xdotool({"search", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
}

void VirtualDesktop::moveWindow(const std::string& title, int x, int y) {
    xdotool({"search", "--onlyvisible", "--name", title, "windowmove", "--sync", std::to_string(x),
             std::to_string(y)});
}

void VirtualDesktop::resizeWindow(const std::string& title, WindowSize size) {
    xdotool({"search", "--onlyvisible", "--name", title, "windowsize", "--sync", std::to_string(size.width),
             std::to_string(size.height)});
}

std::optional<DesktopArea> VirtualDesktop::windowPlace(const std::string& title) const {
    const auto answer = outputOf({"xwininfo", "-name", title});
    if (!answer) return std::nullopt;
    // stoi skips the blanks after a label and stops at the line's end.
    const auto number = [&](const std::string& label) {
        const std::size_t at = answer->find(label);
        if (at == std::string::npos) throw std::runtime_error("xwininfo says no " + label + ": " + *answer);
        return std::stoi(answer->substr(at + label.size()));
    };
    return DesktopArea{number("Absolute upper-left X:"),
                       number("Absolute upper-left Y:"),
                       {number("Width:"), number("Height:")}};
}

WindowBorders VirtualDesktop::windowFrame(const std::string& title) const {
    const std::string answer = outputOf({"xprop", "-name", title, "_NET_FRAME_EXTENTS"}).value_or("");
    WindowBorders frame;
    const std::size_t values = answer.find('=');
    // "= 1, 1, 20, 5" gives left 1, right 1, top 20, bottom 5. Anything short of four numbers
    // yields a fresh result, never a half-filled frame.
    if (values == std::string::npos || std::sscanf(answer.c_str() + values, "= %d, %d, %d, %d", &frame.left,
                                                   &frame.right, &frame.top, &frame.bottom) != 4)
        return {};
    return frame;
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
    // Counting back from the end skips the header whatever its length. For a file shorter than the
    // picture the subtraction wraps round and at() throws.
    std::memcpy(pixels.data(), &file.at(file.size() - pixels.size()), pixels.size());
    return picture;
}

void VirtualDesktop::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, environment());
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

std::optional<std::string> VirtualDesktop::outputOf(const std::vector<std::string>& command) const {
    ChildProcess tool(command, environment());
    if (tool.wait() != 0) return std::nullopt;
    return tool.output();
}

}  // namespace brambleroo
