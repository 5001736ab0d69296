#pragma once

#include "platform/devices/dialog/cutouts.h"
#include "platform/text/text_field.h"

namespace brambleroo {

// A labelled board that sinks while it is held. Its origin is its middle.
class PaperButton : public Node {
public:
    PaperButton(Node& parent, const Rect& place, const std::string& label, bool standsOut);

private:
    Collage board_{*this};
    TextField label_;
    Handles listeners_;
};

}  // namespace brambleroo
