/*
 * Accepts an address by its scheme, the character after it and the absence of blanks; the rest is
 * not parsed.
 */
#include "platform/net/address.h"

#include <algorithm>
#include <cctype>

namespace brambleroo {
namespace {

// `scheme` must be in lower case, since only the address is lowered.
bool opensWithHost(std::string_view address, std::string_view scheme) {
    const auto lowered = [](unsigned char character) { return std::tolower(character); };
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowered) &&
           std::string_view("/\\?#:").find(address[scheme.size()]) == std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    const auto isBlank = [](unsigned char character) { return character == ' ' || std::iscntrl(character); };
    return (opensWithHost(address, "http://") || opensWithHost(address, "https://")) &&
           std::ranges::none_of(address, isBlank);
}

}  // namespace brambleroo
