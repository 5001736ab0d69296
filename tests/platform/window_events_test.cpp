/*
 * Checks that system events reach the right parts of the platform. Tests push SDL events into the
 * real queue and let one poll translate them; listeners write a word to a shared log for each
 * signal, and the log is compared in order. Pointer positions are checked in stage units, so
 * window size and black bars enter into every sum. The last test runs the whole frame loop, which
 * is ended by a quit event that its own listener pushes.
 */
#include "platform/window/window_events.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/display/filled_rect.h"
#include "platform/window/frame_loop.h"
#include "support/desktop_area_printer.h"

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// SDL copies the event into its queue, so a local one will do. It returns 1 only when the event
// was queued; 0 means that a filter dropped it.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event windowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event down(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}};
}

// The state is left at zero, which is SDL_RELEASED.
SDL_Event up(int x, int y) {
    return {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

// At a share of the window's width, halfway down.
SDL_Event finger(SDL_EventType type, SDL_FingerID id, float x) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5}};
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
}

// A 4:3 stage at a quarter of its size, between black bars 256 pixels wide, and a node that runs under both.
class Windowing : public testing::Test {
protected:
    Windowing() {
        note(backdrop.pointerEntered, "entered");
        note(backdrop.pressed, "pressed");
        note(backdrop.clicked, "clicked");
        note(backdrop.pointerLeft, "left");
    }

    // The handle goes into the listeners to keep the connection for the whole test. Only the
    // pointer to the word is captured, so pass a literal.
    void note(Signal<>& signal, const char* word) {
        listeners.add(signal.connect([this, word] { log.emplace_back(word); }));
    }

    // Queues all the events before one poll, then takes the log and leaves it empty, so each call
    // reports only what its own events caused.
    std::vector<std::string> heardAfter(std::initializer_list<SDL_Event> sent) {
        for (const SDL_Event& event : sent) push(event);
        events.poll();
        return std::exchange(log, {});
    }

    Window window{"", {1024, 384}, Window::Mode::offscreen};
    Platform platform{{.screenShape = stageSize}};
    WindowEvents events{window, platform};
    // The window shows -1024 to 3072 in stage units with its bars, and the node covers -2000 to
    // 4000, so whatever is not heard under a bar was held back on purpose.
    FilledRect backdrop{platform.stage, {-2000, 0, 6000, 1536}};
    std::vector<std::string> log;
    Handles listeners;
};

TEST_F(Windowing, TheLeftButtonClicksInStageUnitsWhateverTheWindowsSize) {
    EXPECT_THAT(heardAfter({down(356, 50, SDL_BUTTON_RIGHT)}), IsEmpty());
    // 356 less the bar of 256 is 100 pixels, at 4 units each 400; 50 pixels down is 200.
    EXPECT_THAT(heardAfter({down(356, 50), up(356, 50)}), ElementsAre("entered", "pressed", "clicked"));
    EXPECT_EQ(platform.pointers.position(), (Point{400, 200}));

    // Now the stage is 256 by 192 pixels, 8 units to a pixel, with bars of 100 above and below:
    // (100, 150) becomes (800, 400). The pointer was already over the node, so only its leaving is
    // heard.
    SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), 256, 392);
    EXPECT_THAT(heardAfter({motion(100, 150), windowEvent(SDL_WINDOWEVENT_LEAVE)}), ElementsAre("left"));
    EXPECT_EQ(platform.pointers.position(), (Point{800, 400}));
}

TEST_F(Windowing, EachFingerLandsAndLiftsByItself) {
    EXPECT_THAT(heardAfter({finger(SDL_FINGERDOWN, 1, 0.5), finger(SDL_FINGERDOWN, 2, 0.375)}),
                ElementsAre("entered", "pressed", "entered", "pressed"));
    // The position is that of the finger that landed last: 0.375 of 1024 is pixel 384, which is
    // 128 past the bar and so 512 units.
    EXPECT_EQ(platform.pointers.position(), (Point{512, 768}));
    EXPECT_THAT(heardAfter({finger(SDL_FINGERUP, 1, 0.5)}), ElementsAre("clicked", "left"));
    EXPECT_THAT(heardAfter({finger(SDL_FINGERUP, 2, 0.375)}), ElementsAre("clicked", "left"));
}

TEST_F(Windowing, NothingIsReachedUnderTheBlackBarsButADragRunsOnOverThem) {
    // The stage takes up pixels 256 to 768. 200 is under the left bar, and 0.9 and 0.8 of the
    // width, about 921 and 819, are under the right one.
    EXPECT_THAT(heardAfter({motion(200, 50), down(200, 50), up(200, 50), finger(SDL_FINGERDOWN, 1, 0.9F),
                            finger(SDL_FINGERMOTION, 1, 0.8F), finger(SDL_FINGERUP, 1, 0.8F)}),
                IsEmpty());
    EXPECT_THAT(heardAfter({motion(300, 50), motion(200, 50)}), ElementsAre("entered", "left"));

    heardAfter({down(300, 50)});
    // Started while the button is down; the rectangle lets the node move up to 1000 units left and
    // not at all up or down.
    const Handle drag = platform.pointers.startDrag(backdrop, {-1000, 0, 1000, 0});
    heardAfter({motion(200, 50)});
    // The pointer went 100 pixels left, at 4 units each, and ended under the bar without stopping
    // the drag.
    EXPECT_EQ(backdrop.x, -400);
}

TEST_F(Windowing, TypingPastingAndEditingKeysReachTheKeyboard) {
    std::vector<EditKey> keys;
    listeners.add(platform.keyboard.keyPressed.connect([&](EditKey pressed) { keys.push_back(pressed); }));
    listeners.add(platform.keyboard.typed.connect([this](std::string_view text) { log.emplace_back(text); }));
    SDL_SetClipboardText("pasted");

    // A plain V key types nothing, since its letter would come as a text event of its own. Ctrl+V
    // and Shift+Insert both paste.
    EXPECT_THAT(heardAfter({{.text = {.type = SDL_TEXTINPUT, .text = "é"}},
                            key(SDLK_v),
                            key(SDLK_v, KMOD_LCTRL),
                            key(SDLK_INSERT, KMOD_RSHIFT),
                            key(SDLK_TAB),
                            key(SDLK_TAB, KMOD_LSHIFT),
                            key(SDLK_KP_ENTER)}),
                ElementsAre("é", "pasted", "pasted"));
    EXPECT_THAT(keys, ElementsAre(EditKey::tab, EditKey::backTab, EditKey::enter));
}

TEST_F(Windowing, F11FillsTheScreenAndGivesBackThePlayersWindow) {
    SDL_Window* shown = SDL_RenderGetWindow(window.renderer());
    const auto filling = [&] {
        // The desktop flag is made of several bits and includes that of ordinary fullscreen, so
        // all of them have to match.
        return (SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    const auto place = [&] {
        DesktopArea area;
        SDL_GetWindowPosition(shown, &area.x, &area.y);
        SDL_GetWindowSize(shown, &area.size.width, &area.size.height);
        return area;
    };
    SDL_Event held = key(SDLK_F11);
    // Marks the event as a repeat of a key held down. Taken for a new press, it would switch
    // straight back out of fullscreen.
    held.key.repeat = 1;
    SDL_SetWindowSize(shown, 800, 300);  // as the player left it, smaller than it was made
    SDL_SetWindowPosition(shown, 40, 30);

    heardAfter({key(SDLK_F11)});
    EXPECT_TRUE(filling());
    heardAfter({held});
    EXPECT_TRUE(filling()) << "a key held down repeats";
    heardAfter({key(SDLK_F11)});
    EXPECT_FALSE(filling());
    EXPECT_EQ(place(), (DesktopArea{40, 30, {800, 300}}));
}

TEST_F(Windowing, TheDesktopIsAskedForTextOnlyWhileAFieldWantsIt) {
    Handle request = platform.keyboard.requestEntry({0, 0, 600, 80});
    events.poll();
    EXPECT_TRUE(SDL_IsTextInputActive());
    request.reset();
    // The request alone changes nothing in SDL; the next poll passes it on, in both directions.
    events.poll();
    EXPECT_FALSE(SDL_IsTextInputActive());
    request = platform.keyboard.requestEntry({0, 0, 600, 80});
    events.poll();
    EXPECT_TRUE(SDL_IsTextInputActive());
}

TEST_F(Windowing, AnUncoveredWindowIsDrawnAgain) {
    window.show(platform.stage);
    // show() tells whether it drew. With nothing changed it does not, so the expose event alone
    // must account for the drawing below.
    ASSERT_FALSE(window.show(platform.stage));
    heardAfter({windowEvent(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_TRUE(window.show(platform.stage));
}

TEST_F(Windowing, NoFrameRunsBetweenMinimisingAndRestoring) {
    note(platform.frame, "frame");
    note(platform.deactivated, "deactivated");
    note(platform.activated, "activated");
    std::jthread player;
    listeners.add(platform.deactivated.connect([&] {
        // The restore comes from another thread because no frame should run meanwhile to push it.
        // SDL_PushEvent may be called from any thread.
        player = std::jthread([] {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(150));  // room for frames that must not come
            push(windowEvent(SDL_WINDOWEVENT_RESTORED));
        });
    }));
    listeners.add(platform.frame.connect([&] {
        // The first frame minimises the window and the next one quits. A frame that ran while
        // minimised would show in the log before "activated".
        push(platform.timeline.frame() == 1 ? windowEvent(SDL_WINDOWEVENT_MINIMIZED) : SDL_Event{SDL_QUIT});
    }));

    // Maximising is no return from being minimised, so it must not be reported as "activated".
    push(windowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    runFrameLoop(window, platform);
    EXPECT_THAT(log, ElementsAre("frame", "deactivated", "activated", "frame"));
}

}  // namespace
}  // namespace brambleroo
