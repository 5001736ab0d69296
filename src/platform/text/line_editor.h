#pragma once

#include <string>
#include <string_view>

#include "platform/input/keyboard.h"

namespace brambleroo {

// One line of text and a caret in it, counted in characters.
class LineEditor {
public:
    const std::u32string& characters() const { return characters_; }
    std::size_t caret() const { return caret_; }
    void moveCaret(std::size_t place);

    // Any bytes. Line breaks and other control characters are left out.
    void insert(std::string_view text);

    // Keys that edit nothing are ignored.
    void press(EditKey key);

private:
    std::u32string characters_;
    std::size_t caret_ = 0;
};

}  // namespace brambleroo
