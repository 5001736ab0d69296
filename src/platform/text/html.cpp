/*
 * Turns a small subset of HTML into plain text and spans of emphasis in a single pass. `parseHtml`
 * limits and repairs the source, then `Reader` takes either a tag or one character off its front
 * until the source or the room for text runs out. Tags change a stack of open elements, whose top
 * gives the emphasis for the characters appended next. Malformed markup is not an error: what
 * cannot be read as a tag or an entity is taken as ordinary characters.
 */
#include "platform/text/html.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "protocol/text.h"
#include "protocol/utf8.h"

namespace brambleroo {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";
constexpr std::size_t longestSource = 16 * longestText;
constexpr std::size_t longestLink = 2048;
// Counts the "&" and the ";" too: "&#1114111;", the highest code point in decimal, just fits.
constexpr std::size_t longestEntity = 10;

constexpr std::pair<std::string_view, char32_t> namedEntities[] = {
    {"amp", U'&'},  {"lt", U'<'},  {"gt", U'>'},    {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
    {"copy", U'©'}, {"reg", U'®'}, {"trade", U'™'}, {"bull", U'•'}, {"ndash", U'–'}, {"mdash", U'—'},
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
    return lower;
}

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
    return error == std::errc{} && end == digits.end() ? std::optional(number) : std::nullopt;
}

// `name` is what stands between "&" and ";".
std::optional<char32_t> entity(std::string_view name) {
    for (const auto& [known, character] : namedEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    // Zero, surrogates and numbers past U+10FFFF are refused, and the entity then stays as text.
    const char32_t code = wholeNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10).value_or(0);
    return code != 0 && g_unichar_validate(code) ? std::optional(code) : std::nullopt;
}

// Takes one character or one entity off the front of `rest`.
std::string takeCharacter(std::string_view& rest) {
    // `rest` must not be empty. For "&lt;b" the ";" is at 3, the name is "lt" and four bytes are
    // taken. When the name is unknown, the "&" alone is taken and the rest follows as ordinary
    // text.
    const std::size_t end = rest.front() == '&' ? rest.substr(0, longestEntity).find(';') : nowhere;
    const auto character = end == nowhere ? std::nullopt : entity(rest.substr(1, end - 1));
    const std::string_view taken =
        rest.substr(0, character ? end + 1 : g_utf8_next_char(rest.data()) - rest.data());
    rest.remove_prefix(taken.size());
    return character ? protocol::encodeUtf8({&*character, 1}) : std::string(taken);
}

void skip(std::string_view& rest, std::string_view characters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
}

std::string_view takeUntil(std::string_view& rest, std::string_view stops) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

// Takes `="value"`, `='value'` or `=value` off the front of `rest`, if one stands there.
std::string takeValue(std::string_view& rest) {
    skip(rest, blanks);
    if (!rest.starts_with('=')) return {};
    skip(rest, "= \t\r\n");
    // Empty when the value is not quoted; the value then ends at a blank, and the `skip` over the
    // closing quote removes nothing.
    const std::string_view quote = rest.substr(0, rest.find_first_of("\"'") == 0 ? 1 : 0);
    rest.remove_prefix(quote.size());
    std::string_view escaped = takeUntil(rest, quote.empty() ? blanks : quote);
    skip(rest, quote);
    std::string value;
    while (!escaped.empty()) value += takeCharacter(escaped);
    return value;
}

std::string attribute(std::string_view attributes, std::string_view wanted) {
    while (!attributes.empty()) {
        skip(attributes, blanks);
        // A stray "=" gives an empty name, but `takeValue` consumes it, so each pass shortens
        // `attributes` and the loop ends.
        const std::string name = lowerCase(takeUntil(attributes, "= \t\r\n"));
        std::string value = takeValue(attributes);
        if (name == wanted) return value;
    }
    return {};
}

void applyFont(Emphasis& emphasis, std::string_view attributes) {
    const std::string color = attribute(attributes, "color");
    // The literal's size includes its ending zero, so this asks for 7 characters: "#" and six
    // digits.
    if (color.size() == std::size("RRGGBB") && color.front() == '#') {
        if (const auto rgb = wholeNumber(color.substr(1), 16)) emphasis.color = Color{*rgb};
    }
    if (const auto size = protocol::parseNumber(attribute(attributes, "size")); size > 0)
        emphasis.size = size;
}

void applyLink(Emphasis& emphasis, std::string address) {
    if (address.empty() || address.size() > longestLink) return;
    emphasis.link = std::move(address);
    emphasis.underline = true;
}

class Reader {
public:
    RichText read(std::string_view rest) {
        // The limit is tested between characters, so the text may pass it by a few bytes but is
        // not cut inside a character.
        while (!rest.empty() && result_.text.size() < longestText) {
            if (!takeTag(rest)) append(takeCharacter(rest));
        }
        return std::move(result_);
    }

private:
    struct Element {
        std::string name;
        Emphasis emphasis;
    };

    bool takeTag(std::string_view& rest) {
        const bool closing = rest.starts_with("</");
        const std::string_view inside = rest.substr(closing ? 2 : 1);
        // In "a < b" and "<3" the bracket is text: a letter or "!" must follow it, or its slash,
        // directly.
        const bool begins =
            rest.front() == '<' && !inside.empty() && (g_ascii_isalpha(inside[0]) || inside[0] == '!');
        const std::size_t end = begins ? inside.find('>') : nowhere;
        if (end == nowhere) return false;
        rest = inside.substr(end + 1);
        std::string_view tag = inside.substr(0, end);
        const std::string name = lowerCase(takeUntil(tag, "/ \t\r\n"));
        // A paragraph breaks the line at both its ends, but not where a line has just begun, so
        // two in a row holding "a" and "b" give "a\nb\n".
        if (name == "br" || (name == "p" && !atLineStart())) breakLine();
        closing ? close(name) : open(name, tag);
        return true;
    }

    void open(const std::string& name, std::string_view attributes) {
        Emphasis emphasis = open_.back().emphasis;
        emphasis.bold |= name == "b" || name == "strong";
        emphasis.italic |= name == "i" || name == "em";
        emphasis.underline |= name == "u";
        if (name == "font") applyFont(emphasis, attributes);
        if (name == "a") applyLink(emphasis, attribute(attributes, "href"));
        // Elements without an end, such as "br", are pushed as well; they carry the emphasis
        // around them and go when an enclosing element closes.
        open_.push_back({name, std::move(emphasis)});
        ++openByName_[name];
    }

    // Whatever was left open inside the element closes with it. What is searched is closed, so only a close
    // of what is not open could search all that is, and the count of each name open rules that out.
    void close(const std::string& name) {
        if (const auto open = openByName_.find(name); open == openByName_.end() || open->second == 0) return;
        // The search runs from the innermost element outwards. If b holds an open i, the end of b
        // closes both, and a later end of i finds its count at 0 and is ignored. The first element
        // is left out, so `open_.back()` stays valid.
        const auto element = std::ranges::find(open_.rbegin(), open_.rend() - 1, name, &Element::name);
        for (auto closed = open_.rbegin(); closed != std::next(element); ++closed)
            --openByName_[closed->name];
        open_.erase(element.base() - 1, open_.end());
    }

    bool atLineStart() const { return result_.text.empty() || result_.text.back() == '\n'; }

    void breakLine() {
        result_.text += '\n';
        brokenByTag_ = true;
    }

    void append(const std::string& characters) {
        // A "\r" returns before the flag is cleared, so a "br" followed by "\r\n" still breaks the
        // line only once.
        if (characters == "\r" || (std::exchange(brokenByTag_, false) && characters == "\n")) return;
        const std::size_t begin = result_.text.size();
        result_.text += characters;
        auto& spans = result_.spans;
        const Emphasis& emphasis = open_.back().emphasis;
        if (spans.empty() || spans.back().emphasis != emphasis) spans.push_back({begin, begin, emphasis});
        spans.back().end = result_.text.size();
    }

    RichText result_;
    std::vector<Element> open_{1};  // the first stands for the whole text
    std::unordered_map<std::string, std::size_t> openByName_;
    bool brokenByTag_ = false;
};

}  // namespace

RichText parseHtml(std::string_view html) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (html.starts_with(byteOrderMark)) html.remove_prefix(byteOrderMark.size());
    // The cut comes first, which bounds the work and lets `repairUtf8` see a character that the
    // cut has split.
    return Reader().read(repairUtf8(html.substr(0, longestSource)));
}

}  // namespace brambleroo
