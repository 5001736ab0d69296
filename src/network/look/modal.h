#pragma once

#include <functional>

#include "network/look/button.h"

namespace brambleroo::look {

// The frame of a pop-up that must be answered: the screen dims, a box grows from its centre, and the first
// press of either button fades it all away.
class Modal : public Node {
public:
    enum class Answer { closed, accepted };

    Modal(Node& parent, Timeline& timeline, double dimming);

    // The buttons belong to the box. `whenGone` may destroy the pop-up.
    void appear(Pressable& close, Pressable& action, std::function<void(Answer)> whenGone);

private:
    void start(Pressable& close, Pressable& action);
    void fadeOut(Answer answer);

    Dimmer dimmer_;

public:
    Node box{*this};  // grows about its origin

private:
    Tween fade_;
    Tween growth_;
    std::function<void(Answer)> whenGone_;
};

}  // namespace brambleroo::look
