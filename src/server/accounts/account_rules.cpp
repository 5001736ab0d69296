/*
 * Checks what players enter for their accounts and folds names so that they can be compared. Names
 * and passwords are measured in characters, not bytes, so they are decoded from UTF-8 first. A
 * failed check throws a Refusal, and a passed one returns nothing.
 */
#include "server/accounts/account_rules.h"

#include <algorithm>
#include <locale>

#include "protocol/utf8.h"
#include "server/mail/mailer.h"
#include "server/refusal.h"

namespace brambleroo::server {
namespace {

constexpr size_t longestName = 24;
constexpr size_t shortestPassword = 8;

const std::locale& unicode() {
    // Built once, on first use, and shared by all threads. The constructor throws
    // std::runtime_error on a system that lacks this locale.
    static const std::locale locale("C.UTF-8");
    return locale;
}

// Whatever came through the cipher is well-formed.
std::u32string charactersOf(std::string_view text) {
    // On malformed text value() throws std::bad_optional_access, which is not a Refusal.
    return protocol::decodeUtf8(text).value();
}

bool isControl(char32_t character) {
    return std::iscntrl(static_cast<wchar_t>(character), unicode());
}

}  // namespace

void checkUserName(std::string_view name) {
    const std::u32string characters = charactersOf(name);
    // Counted after decoding, so 24 two-byte letters pass although they take 48 bytes.
    if (characters.empty() || characters.size() > longestName) {
        throw Refusal("Usernames have 1 to " + std::to_string(longestName) + " characters");
    }
    if (name.starts_with(' ') || name.ends_with(' ')) throw Refusal("Remove the spaces around the name");
    if (std::ranges::any_of(characters, isControl)) throw Refusal("That username is not allowed");
}

void checkEmail(std::string_view address) {
    if (!isMailAddress(address)) throw Refusal("That email address is not valid");
}

void checkPassword(std::string_view password) {
    if (charactersOf(password).size() < shortestPassword) {
        throw Refusal("Passwords need " + std::to_string(shortestPassword) + " or more characters");
    }
}

std::string foldCase(std::string_view name) {
    std::u32string characters = charactersOf(name);
    // Up and then down, so that letters with two lower-case forms, such as sigma, meet.
    for (char32_t& c : characters)
        c = std::tolower(std::toupper(static_cast<wchar_t>(c), unicode()), unicode());
    return protocol::encodeUtf8(characters);
}

}  // namespace brambleroo::server
