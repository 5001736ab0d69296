#pragma once

#include <string_view>

namespace brambleroo {

// Whether `address` is http or https, names a host, and holds no space or control character.
bool isWebAddress(std::string_view address);

}  // namespace brambleroo
