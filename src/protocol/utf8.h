#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambleroo::protocol {

// Nothing when `text` is not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

}  // namespace brambleroo::protocol
