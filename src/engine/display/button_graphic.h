#pragma once

#include "engine/display/graphic.h"
#include "platform/motion/tween.h"

namespace brambleroo {

// A centred picture with the game's press feedback. Its owner listens to `pressed`, calls `move` and
// acts at once; nothing waits for the feedback.
class Button_Graphic : public Vx_graphic {
public:
    Button_Graphic(Node& parent, Vandrix& vx, std::string_view handle, std::string name = {});

    // Shrinks to half size in 0.1 s and grows back in 0.1 s.
    void move();

private:
    void moveBack();

    Tween feedback_;
};

}  // namespace brambleroo
