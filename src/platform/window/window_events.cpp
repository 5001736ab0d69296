/*
 * Turns SDL's events into the platform's signals for pointers, keyboard and activation, and passes
 * window changes to the window. Each poll empties the event queue, then lets the window and the
 * text field catch up with what the events changed. Mouse and fingers share one path, in which
 * positions are mapped to the stage and the set of held pointers decides whether moves and
 * releases outside the shown area still count.
 */
#include "platform/window/window_events.h"

#include <memory>
#include <optional>
#include <utility>

namespace brambleroo {
namespace {

// Shares the set of held pointers with the fingers, so it must differ from each finger's id.
constexpr Pointers::Id mouse = -1;  // fingers count from 0

std::optional<EditKey> editKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return EditKey::left;
        case SDLK_RIGHT: return EditKey::right;
        case SDLK_HOME: return EditKey::home;
        case SDLK_END: return EditKey::end;
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE: return EditKey::deleteForward;
        case SDLK_TAB: return key.mod & KMOD_SHIFT ? EditKey::backTab : EditKey::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::enter;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

}  // namespace

// The events come first: followFraming() needs the reshaping they report, and the text field's
// place depends on the window size that results.
void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    window_.followFraming();
    followTextEntry();
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION: move(mouse, onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: platform_.keyboard.typed.emit(event.text.text); break;
        default: break;
    }
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setMinimised(false); break;
        case SDL_WINDOWEVENT_LEAVE: platform_.pointers.leave(mouse); break;
        case SDL_WINDOWEVENT_EXPOSED: window_.forgetShown(); break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.noteReshaped(); break;
        default: break;
    }
}

void WindowEvents::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        press(mouse, onStage(event.x, event.y));
    } else {
        release(mouse, onStage(event.x, event.y));
    }
}

void WindowEvents::handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL numbers an unknown device -1, a touch screen 0 and the touchpad kinds above that, so a
    // device of unknown kind still counts as a touch screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;  // a touchpad moves the mouse
    const Size window = window_.size();
    // SDL gives a finger's place as a fraction of the window: 0.25 across a window 1280 wide is
    // 320, the same units as the mouse's.
    const Point place = onStage(event.x * window.width, event.y * window.height);
    if (event.type == SDL_FINGERDOWN) {
        press(event.fingerId, place);
    } else if (event.type == SDL_FINGERMOTION) {
        move(event.fingerId, place);
    } else {
        release(event.fingerId, place);
        // A lifted finger points at nothing any more, whereas the mouse stays where it is after
        // its button is released. This is sent even if the press was ignored.
        platform_.pointers.leave(event.fingerId);
    }
}

void WindowEvents::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (key.sym == SDLK_F11) {
        if (!event.repeat) window_.toggleFullscreen();  // held down, it would flicker
        return;
    }
    if (isPaste(key)) paste();
    if (const auto edit = editKey(key)) platform_.keyboard.keyPressed.emit(*edit);
}

// What lies under the black bars is not there for the player, but a drag may run on over them.
void WindowEvents::press(Pointers::Id id, Point place) {
    // A press refused here never enters the held set, so its release is dropped as well, and
    // dragging it onto the stage acts as a plain move.
    if (!platform_.stage.shownArea().contains(place)) return;
    held_.insert(id);
    platform_.pointers.press(id, place);
}

void WindowEvents::move(Pointers::Id id, Point place) {
    if (held_.contains(id) || platform_.stage.shownArea().contains(place)) {
        platform_.pointers.move(id, place);
    } else {
        // An unheld pointer over the bars counts as gone from the stage, so nothing there keeps
        // treating it as present.
        platform_.pointers.leave(id);
    }
}

void WindowEvents::release(Pointers::Id id, Point place) {
    // Erasing tells whether the press was passed on. If it was, the release follows wherever the
    // pointer is now, so a drag that ends over the bars is still finished.
    if (held_.erase(id) > 0) platform_.pointers.release(id, place);
}

void WindowEvents::paste() {
    // SDL allocates the clipboard's text and the caller must give it back through SDL_free, which
    // the pointer does on leaving.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) platform_.keyboard.typed.emit(text.get());
}

void WindowEvents::setMinimised(bool minimised) {
    // Maximising and restoring also happen to a window that was not minimised; only a real change
    // of state sends a signal.
    if (std::exchange(minimised_, minimised) == minimised) return;
    (minimised ? platform_.deactivated : platform_.activated).emit();
}

// The field's place changes too: with the focus, and with the window's size.
void WindowEvents::followTextEntry() {
    const bool wanted = platform_.keyboard.entryRequested();
    const Rect field = platform_.stage.fitInto(window_.size()).map(platform_.keyboard.entryField());
    // The order of the test matters: the remembered field is replaced only while entry is wanted,
    // and SDL is told only when the field differs from the one it was last given.
    if (wanted && std::exchange(entryField_, field) != field) {
        const SDL_Rect area{static_cast<int>(field.x), static_cast<int>(field.y),
                            static_cast<int>(field.width), static_cast<int>(field.height)};
        SDL_SetTextInputRect(&area);
    }
    // SDL itself is asked for the current state, so text input is started or stopped only on a
    // change, though this runs at each poll.
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

// Undoes the fit that places the stage in the window, computed from the present size so that a
// resize needs no stored state. If the fit has no inverse, a default matrix is used instead.
Point WindowEvents::onStage(double x, double y) const {
    return platform_.stage.fitInto(window_.size()).inverted().value_or(Matrix{}).map(Point{x, y});
}

}  // namespace brambleroo
