/*
 * Converts between UTF-8 bytes and whole characters, with both directions driven by the same two
 * tables. Decoding peels one character at a time off the front of a view and gives up the whole
 * text at the first malformed one. Encoding picks the shortest form for each character.
 */
#include "protocol/utf8.h"

#include <array>
#include <bit>

namespace brambleroo::protocol {
namespace {

constexpr int tailBits = 6;
constexpr char32_t tailMask = 0x3F;
constexpr char32_t tailMark = 0x80;

// Both are indexed by the number of bytes that follow the first.
constexpr std::array<char32_t, 4> leadMark{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Takes the first character off `text`.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The run of leading one bits gives the length: 0xE2 has three, so two tails follow. A run of
    // exactly one marks a tail byte, which cannot begin a character.
    const size_t ones = std::countl_one(lead);
    const size_t tails = ones == 0 ? 0 : ones - 1;
    if (ones == 1 || tails >= leadMark.size() || tails >= text.size()) return std::nullopt;

    char32_t value = lead - leadMark[tails];
    for (const unsigned char tail : text.substr(1, tails)) {
        if ((tail & ~tailMask) != tailMark) return std::nullopt;
        value = value << tailBits | (tail & tailMask);
    }
    text.remove_prefix(1 + tails);
    // Turns away overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that a two-byte form must
    // reach.
    if (value < smallest[tails] || !isCharacter(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        if (!character) return std::nullopt;
        characters += *character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Steps down from the longest form and stops at the latest at smallest[0], which is 0.
        // U+20AC settles on two tails and becomes E2 82 AC.
        size_t tails = smallest.size() - 1;
        while (character < smallest[tails]) --tails;
        text += static_cast<char>(leadMark[tails] | character >> (tailBits * tails));
        while (tails-- > 0)
            text += static_cast<char>(tailMark | (character >> (tailBits * tails) & tailMask));
    }
    return text;
}

}  // namespace brambleroo::protocol
