/*
 * Takes a pop-up through fade-in, growth and fade-out. The buttons are armed when the fade-in
 * ends, and the answer of the one pressed travels through the fade-out to the caller.
 */
#include "network/look/modal.h"

namespace brambleroo::look {
namespace {

constexpr Motion fadingIn{Property::alpha, 0, 1, 0.3};
constexpr Motion fadingOut{Property::alpha, 1, 0, 0.3};
constexpr Motion growing{Property::scale, 0, 1, 0.4};

}  // namespace

Modal::Modal(Node& parent, Timeline& timeline, double dimming)
    : Node(parent),
      dimmer_(*this, dimming),
      fade_(timeline, *this, fadingIn),
      growth_(timeline, box, growing) {
    fadesAsOne = true;
}

void Modal::appear(Pressable& close, Pressable& action, std::function<void(Answer)> whenGone) {
    whenGone_ = std::move(whenGone);
    box.setScale(0);
    fade_.start([this, &close, &action] { start(close, action); });
}

void Modal::start(Pressable& close, Pressable& action) {
    // Each click disarms the other button at once, before its own animation ends, so that a single
    // answer starts the fade-out.
    close.armOnce(
        {.atClick = [&action] { action.disarm(); }, .afterShrink = [this] { fadeOut(Answer::closed); }});
    action.armOnce(
        {.atClick = [&close] { close.disarm(); }, .afterRegrow = [this] { fadeOut(Answer::accepted); }});
    growth_.start();
}

void Modal::fadeOut(Answer answer) {
    // Captures a copy, since whenGone may destroy the pop-up, and whenGone_ with it, while it
    // runs.
    fade_.start(fadingOut, [whenGone = whenGone_, answer] { whenGone(answer); });
}

}  // namespace brambleroo::look
