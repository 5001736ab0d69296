#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/text/text_input.h"

namespace brambleroo::look {

enum class Typed { plain, masked };

// The arcade's typed input: centred dark lettering on a rounded white box. It wants to be about 70 high.
class InputBox : public TextInput {
public:
    InputBox(Node& parent, std::string name, Platform& platform, const Rect& area,
             Typed typed = Typed::plain);
};

}  // namespace brambleroo::look
