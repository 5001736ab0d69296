/*
 * Prints the view by its length, since it may lack a terminator.
 */
#include "platform/core/trace.h"

#include <cstdio>

namespace brambleroo {

void trace(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace brambleroo
