#include "server/mail/mailer.h"

#include <algorithm>
#include <cctype>

namespace brambleroo::server {
namespace {

constexpr size_t longestAddress = 254;

bool isMadeOf(std::string_view text, std::string_view punctuation) {
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        return std::isalnum(c) || punctuation.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

}  // namespace

bool isMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    return at != std::string_view::npos && address.size() <= longestAddress &&
           isMadeOf(address.substr(0, at), ".!#$%&'*+-/=?^_`{|}~") && isMadeOf(address.substr(at + 1), ".-");
}

}  // namespace brambleroo::server
