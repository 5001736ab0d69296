#include "platform/window/window.h"

#include <SDL.h>

#include <charconv>
#include <stdexcept>
#include <utility>

#include "platform/window/sdl_painter.h"
#include "platform/window/window_fit.h"

namespace brambleroo {
namespace {

constexpr std::uint32_t framingPatience = 1000;  // milliseconds

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video, running for as long as anyone holds it.
class Video {
public:
    explicit Video(Window::Mode mode) {
        if (mode == Window::Mode::offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");  // a vain try at Wayland prints complaints
        }
        // The software renderer has neither premultiplied blending nor places between pixels.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // one event per touch
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Left without a display, SDL falls back on a driver that shows nothing.
    static bool isInvisible() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy" || driver == "evdev";
    }
};

// The screen less its panels and docks, in the desktop's units.
std::optional<DesktopArea> usableArea(int display) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
    return DesktopArea{area.x, area.y, {area.w, area.h}};
}

// Nothing where there is no window manager, or one that does not say.
WindowBorders bordersOf(SDL_Window* window) {
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    return borders;
}

// Its windowed size is kept for leaving full screen. The title bar is not known before the window is made.
std::shared_ptr<SDL_Window> openWindow(const std::string& title, WindowSize size, Window::Mode mode) {
    const auto video = std::make_shared<Video>(mode);
    if (mode != Window::Mode::offscreen && Video::isInvisible()) {
        throw std::runtime_error("no display: the game needs an X11 or Wayland desktop");
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (const auto area = usableArea(0); area && mode != Window::Mode::offscreen)
        size = fitWindow(size, area->size, {});
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) fail("cannot open an OpenGL window");
    return {window, [video](SDL_Window* closing) { SDL_DestroyWindow(closing); }};
}

RendererPtr openRenderer(const std::shared_ptr<SDL_Window>& window, Window::Mode mode) {
    const Uint32 pacing = mode == Window::Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | pacing);
    if (!renderer) fail("the game needs OpenGL");
    RendererPtr owned(renderer, [window](SDL_Renderer* closing) { SDL_DestroyRenderer(closing); });
    if (SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending()) != 0) fail("the game needs OpenGL");
    return owned;
}

std::optional<int> parseSide(std::string_view text) {
    constexpr int shortest = 120;
    constexpr int longest = 8192;
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc{} || end != text.end() || side < shortest || side > longest) return std::nullopt;
    return side;
}

}  // namespace

std::optional<WindowSize> WindowSize::parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

Window::Window(const std::string& title, WindowSize size, Mode mode)
    : mode_(mode),
      wanted_(size),
      window_(openWindow(title, size, mode)),
      renderer_(openRenderer(window_, mode)),
      painter_(std::make_unique<SdlPainter>(renderer_)) {
    // The frame of a new window is awaited only where it could matter.
    constexpr WindowBorders thickest{.top = 80, .left = 16, .bottom = 16, .right = 16};
    if (mode != Mode::windowed) return;
    const auto area = usableArea(SDL_GetWindowDisplayIndex(window_.get()));
    if (!area) return;
    const bool roomToSpare = fitWindow(wanted_, area->size, thickest) == wanted_;
    awaitFraming(roomToSpare ? 0 : framingPatience, true);
}

Window::~Window() = default;

void Window::setIcon(const Picture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Picture::Pixel*>(icon.pixels().data()), icon.width(),
                                           icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

// A window manager gives a window back in its own time, and SDL may have taken the full screen's size for the
// windowed one meanwhile: the window is put back only once the desktop has framed it again.
void Window::toggleFullscreen() {
    const bool leaving = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!leaving && !windowed_)
        windowed_ = {place(), (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0};
    SDL_SetWindowFullscreen(window_.get(), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (leaving) awaitFraming(mode_ == Mode::offscreen ? 0 : framingPatience, false);
}

void Window::noteReshaped() {
    if (framing_) framing_->reshaped = true;
}

void Window::followFraming() {
    if (!framing_) return;
    const bool framed = framing_->reshaped && bordersOf(window_.get()).top > 0;
    if (!framed && SDL_GetTicks() < framing_->givenUpAt) return;
    framing_.reset();
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) return;  // F11 came first
    if (const auto before = std::exchange(windowed_, std::nullopt)) {
        putBack(*before);
        return;
    }
    fitToScreen();
    WindowSize given;
    SDL_GetWindowSize(window_.get(), &given.width, &given.height);
    if (given != wanted_ && reduced) reduced(wanted_, given);
}

// A desktop frames a window a moment after it shows, and one without a window manager never does.
void Window::awaitFraming(std::uint32_t patience, bool reshaped) {
    framing_ = Framing{.givenUpAt = SDL_GetTicks() + patience, .reshaped = reshaped};
}

void Window::fitToScreen() {
    SDL_Window* window = window_.get();
    const auto area = usableArea(SDL_GetWindowDisplayIndex(window));
    if (!area) return;
    const WindowBorders borders = bordersOf(window);
    const WindowSize fitted = fitWindow(wanted_, area->size, borders);
    if (fitted == place().size) return;
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    const int roomWidth = area->size.width - borders.left - borders.right;
    const int roomHeight = area->size.height - borders.top - borders.bottom;
    SDL_SetWindowPosition(window, area->x + borders.left + (roomWidth - fitted.width) / 2,
                          area->y + borders.top + (roomHeight - fitted.height) / 2);
}

void Window::putBack(const Windowed& before) {
    SDL_Window* window = window_.get();
    if (before.maximised) {
        SDL_MaximizeWindow(window);
        return;
    }
    const auto area = usableArea(SDL_GetWindowDisplayIndex(window));
    if (!area) return;
    const DesktopArea fitted = fitWindowPlace(before.place, *area, bordersOf(window));
    const DesktopArea now = place();
    if (fitted.size != now.size) SDL_SetWindowSize(window, fitted.size.width, fitted.size.height);
    if (fitted.x != now.x || fitted.y != now.y) SDL_SetWindowPosition(window, fitted.x, fitted.y);
}

DesktopArea Window::place() const {
    DesktopArea area;
    SDL_GetWindowPosition(window_.get(), &area.x, &area.y);
    SDL_GetWindowSize(window_.get(), &area.size.width, &area.size.height);
    return area;
}

Size Window::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size.shape();
}

bool Window::show(const Stage& stage) {
    if (!painter_->paint(stage)) return false;
    SDL_RenderPresent(renderer_.get());
    return true;
}

void Window::forgetShown() {
    painter_->forgetPainted();
}

// What is read is not shown, so the next show draws again.
Picture Window::capture(const Stage& stage) {
    painter_->paint(stage, SdlPainter::Redraw::always);
    painter_->forgetPainted();
    WindowSize pixels;
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height);
    Picture picture(pixels.width, pixels.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.editPixels().data(),
                             pixels.width * 4) != 0) {
        fail("cannot read the window's pixels");
    }
    return picture;
}

bool showDesktopMessage(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace brambleroo
