// The few kinds of thing that every board and sign is put together from.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display/text_box.h"
#include "shell/app_root.h"
#include "shell/push_button.h"

namespace brambleroo {

using Action = std::function<void()>;

// Where the left edge of a board stands so that it hangs in the middle of the stage.
inline constexpr double boardX = 644;

// A picture with its top-left corner at a place.
class Prop : public Vx_graphic {
public:
    Prop(Node& parent, Vandrix& vx, std::string_view handle, Point place) : Vx_graphic(parent, vx, handle) {
        moveTo(place);
    }
};

class Label : public Vx_textBox {
public:
    struct Style {
        const char* font;
        int maxWidth;
        double scale;
        Justification justification = Justification::center;
    };

    // The top of the line is at `place`.
    Label(Node& parent, Vandrix& vx, const Style& style, Point place, std::string_view text = {});
};

// A layer that is hidden until it first fades in. Fading has no say in whether it takes presses: it starts
// out taking none, and its owner arms it.
class FadingLayer : public Node {
public:
    FadingLayer(Node& parent, Timeline& timeline, double seconds);

    void fadeIn(Action whenIn = {});

    // From however much of it shows, so that one already faded does not flash up.
    void fadeOut(Action whenOut = {});

private:
    double seconds_;
    Tween fade_;
};

// A distance as the player reads it.
std::string inMetres(double distance);

}  // namespace brambleroo
