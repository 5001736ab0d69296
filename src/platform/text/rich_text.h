#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace brambleroo {

// The bytes of a text that are kept: more than a screen can show. Texts come from outside too, and
// breaking one into lines can take time by the square of its length.
inline constexpr std::size_t longestText = 4096;

// The most bytes that one character takes in UTF-8.
inline constexpr std::size_t longestCharacter = 4;

// How a stretch of text differs from its field's style.
struct Emphasis {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;
    std::optional<double> size;
    std::string link;

    bool operator==(const Emphasis&) const = default;
};

// Well-formed UTF-8 of bounded length. Offsets are in bytes.
struct RichText {
    struct Span {
        std::size_t begin;
        std::size_t end;
        Emphasis emphasis;

        bool operator==(const Span&) const = default;
    };

    std::string text;
    std::vector<Span> spans;  // in order, never overlapping

    // From any bytes at all.
    static RichText plain(std::string_view bytes);

    const Emphasis& emphasisAt(std::size_t offset) const;

    // What stands before `offset`, which must lie between two characters.
    RichText before(std::size_t offset) const;

    // The same without the blanks at its end, and then "…".
    RichText cutAt(std::size_t offset) const;

    bool operator==(const RichText&) const = default;
};

// The bytes with U+FFFD for each one that is zero or no part of a UTF-8 character.
std::string repairUtf8(std::string_view bytes);

// Where the character that holds the byte at `offset` begins.
std::size_t characterStart(std::string_view text, std::size_t offset);

}  // namespace brambleroo
