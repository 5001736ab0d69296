#include "platform/text/overflow_cut.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include "platform/text/text_layout.h"

namespace brambleroo {
namespace {

// In ems, less than any character counted below is ever set. Alone, the narrowest in any face of PT Sans and
// of the fonts it falls back on is a modifier letter of 0.166 em; kerned, a comma before a quote mark takes
// 0.109 em each.
constexpr double narrowestAdvance = 0.1;

// Of a line's height: more than the rounding that `linesWithin` forgives.
constexpr double lineSlack = 1e-3;

// Whether a character surely takes room. Spaces may be as thin as a hair; marks, joiners and fillers take
// none.
bool takesRoom(gunichar character) {
    switch (character) {
        case 0x115F:  // Hangul fillers
        case 0x3164:
        case 0xFFA0:
        case 0xFFFC:  // stands for an object
            return false;
        default: break;
    }
    switch (g_unichar_type(character)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_PRIVATE_USE:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_SPACING_MARK:
        case G_UNICODE_ENCLOSING_MARK:
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
        case G_UNICODE_SPACE_SEPARATOR: return false;
        default: return !g_unichar_iszerowidth(character);
    }
}

// The most that the frame can show, at the smallest size.
struct Room {
    double lines;
    double perLine;  // characters that take room
};

std::optional<Room> roomIn(const RichText& text, const TextStyle& style, const TextFrame& frame,
                           double smallestScale) {
    if (frame.overflow == Overflow::clip || frame.width <= 0 || frame.height <= 0) return std::nullopt;
    const bool sized = std::ranges::any_of(
        text.spans, [](const RichText::Span& span) { return span.emphasis.size.has_value(); });
    const double smallestType = std::max(1.0, style.size * smallestScale) * (sized ? smallestEmphasis : 1);
    const double lowestLine = smallestType * lineHeightPerSize;
    const double pitch = lowestLine + std::min(style.leading, style.leading * smallestScale);
    if (pitch <= 0) return std::nullopt;
    return Room{std::max(1.0, 1 + std::floor((frame.height - lowestLine) / pitch + lineSlack)),
                std::floor(frame.width / (narrowestAdvance * smallestType)) + 1};
}

}  // namespace

// Counts the lines that the text needs at least: a paragraph takes one, and wrapped, one for each line's
// worth of characters. It is cut where it needs two lines more than can show, so that after the last line
// that shows it holds more than a line's worth: what follows is too wide to move up whole, as before.
// Unwrapped, a paragraph is one line, ellipsized where its start stops fitting; so the rest of one that holds
// more than a line's worth can go too, where no line that shows comes after it.
std::optional<std::size_t> overflowCut(const RichText& text, const TextStyle& style, const TextFrame& frame,
                                       double smallestScale) {
    const auto room = roomIn(text, style, frame, smallestScale);
    if (!room) return std::nullopt;
    double linesBefore = 0;  // of the paragraphs that have ended
    double counted = 0;      // in this paragraph
    bool begun = false;
    const auto linesOfParagraph = [&] {
        return frame.wrap ? std::ceil(counted / room->perLine) : begun ? 1 : 0;
    };
    const std::string& bytes = text.text;
    const std::size_t lastBreak = bytes.rfind('\n');
    for (const char* at = bytes.c_str(); at < bytes.c_str() + bytes.size();) {
        const gunichar character = g_utf8_get_char(at);
        at = g_utf8_next_char(at);
        if (character == '\n') {
            linesBefore += std::max(1.0, linesOfParagraph());
            counted = 0;
            begun = false;
        } else {
            counted += takesRoom(character) ? 1 : 0;
            begun = true;
        }
        const std::size_t offset = at - bytes.c_str();
        if (linesBefore + linesOfParagraph() >= room->lines + 2) return offset;
        const bool lastThatShows =
            linesBefore + 1 >= room->lines || lastBreak == bytes.npos || offset > lastBreak;
        if (!frame.wrap && counted > room->perLine && lastThatShows) return offset;
    }
    return std::nullopt;
}

}  // namespace brambleroo
