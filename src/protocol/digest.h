#pragma once

#include <string>
#include <string_view>

namespace brambleroo::protocol {

// The SHA-256 digest of `text` as 64 lower-case hexadecimal digits.
std::string computeHash(std::string_view text);

// Two lower-case hexadecimal digits for each byte.
std::string hexText(std::string_view bytes);

}  // namespace brambleroo::protocol
