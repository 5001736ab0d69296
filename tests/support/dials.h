#pragma once

#include <cstdlib>
#include <string>

namespace brambleroo {

// A whole number that the environment may set, for a longer journey or a larger attack.
inline long dial(const char* variable, long usual) {
    const char* value = std::getenv(variable);
    return value ? std::stol(value) : usual;
}

}  // namespace brambleroo
