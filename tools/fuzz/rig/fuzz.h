#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brambleroo {

// Each target defines this: it hands one input to the code under test. Any exception is a finding.
void fuzz(std::string_view input);

inline void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("broken: ") + promise);
}

// Takes the text before the first space, and that space, off the front of `rest`.
inline std::string takeWord(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return std::string(word);
}

}  // namespace brambleroo
