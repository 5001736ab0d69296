#pragma once

#include <string_view>

namespace brambleroo {

// Writes one line to the debug output (standard error). Never give it a secret.
void trace(std::string_view line);

}  // namespace brambleroo
