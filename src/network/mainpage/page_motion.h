// How things come and go on the main page.
#pragma once

#include <string>

#include "platform/display/node.h"
#include "platform/motion/tween.h"

namespace brambleroo {

// Of every press, slide and fade.
inline constexpr auto pageEasing = easing::regularIn;

// Takes a node sideways off the screen, and back to where it stood when this was made. On its way out it
// takes no press.
class Slide {
public:
    Slide(Timeline& timeline, Node& node, double awayX)
        : node_(node), out_{Property::x, node.x, awayX, 0.2, pageEasing}, tween_(timeline, node, out_) {}

    void out() {
        node_.takesPointer = false;
        tween_.start(out_);
    }

    void back() {
        node_.takesPointer = true;
        tween_.start({out_.property, out_.to, out_.from, out_.seconds, out_.easing});
    }

private:
    Node& node_;
    Motion out_;
    Tween tween_;
};

// A view that stands in for the strip of games. It starts hidden, and takes no press while it fades out.
class FadingView : public Node {
public:
    FadingView(Node& page, std::string name, Timeline& timeline)
        : Node(page, std::move(name)), fade_(timeline, *this, fadeIn) {
        visible = false;
        fadesAsOne = true;
    }

    void open() {
        visible = takesPointer = true;
        fade_.start(fadeIn);
    }

    void close() {
        takesPointer = false;
        fade_.start(fadeOut, [this] { visible = false; });
        tidyUp();
    }

private:
    static constexpr Motion fadeIn{Property::alpha, 0, 1, 0.1, pageEasing};
    static constexpr Motion fadeOut{Property::alpha, 1, 0, 0.1, pageEasing};

    // Makes the view ready for its next opening.
    virtual void tidyUp() = 0;

    Tween fade_;
};

}  // namespace brambleroo
