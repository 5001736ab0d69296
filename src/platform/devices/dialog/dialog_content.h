#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/picture.h"

namespace brambleroo {

// Something to be shared, shown on a slip of its own. Any of its parts may be missing.
struct Clipping {
    std::string heading;
    std::string text;
    std::string link;
    PicturePtr picture;
};

// What a dialog shows, from top to bottom. A text that is too long is shortened.
struct DialogContent {
    std::string title;
    bool stars = false;
    std::string message;
    std::optional<Clipping> clipping;
    std::string note;
    std::vector<std::string> buttons;  // one to three; the first stands out
};

}  // namespace brambleroo
