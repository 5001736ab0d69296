/*
 * Splits and joins separated lists, and converts numbers to and from text without regard to the
 * locale, as std::to_chars and std::from_chars do. Counting and splitting share one rule: n
 * separators make n + 1 elements, so empty text is one empty element.
 */
#include "protocol/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace brambleroo::protocol {

std::vector<std::string> split(std::string_view text, char separator) {
    return firstElements(text, elementCount(text, separator), separator);
}

std::size_t elementCount(std::string_view text, char separator) {
    return static_cast<std::size_t>(std::ranges::count(text, separator)) + 1;
}

// Counts before it copies, so a list that is too long costs no allocation for its elements.
std::optional<std::vector<std::string>> splitAtMost(std::string_view text, std::size_t most, char separator) {
    if (elementCount(text, separator) > most) return std::nullopt;
    return split(text, separator);
}

std::vector<std::string> firstElements(std::string_view text, std::size_t most, char separator) {
    std::vector<std::string> elements;
    // Stops one short of `most`, and the last element is cut at the next separator below: "a|b|c"
    // with `most` 2 gives "a" and "b".
    for (size_t end; elements.size() + 1 < most && (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        elements.emplace_back(text.substr(0, end));
    }
    if (most > 0) elements.emplace_back(text.substr(0, text.find(separator)));
    return elements;
}

std::string elementOrEmpty(const std::vector<std::string>& list, std::size_t index) {
    return index < list.size() ? list[index] : "";
}

std::string joinList(const std::vector<std::string>& elements) {
    std::string list;
    for (const std::string& element : elements) {
        if (element.find(listSeparator) != std::string::npos) {
            throw std::invalid_argument("an element of a list holds the separator");
        }
        list += element + listSeparator;
    }
    // Removes the final separator. No elements and one empty element both give "", which split
    // reads back as the latter.
    if (!list.empty()) list.pop_back();
    return list;
}

std::string numberText(double number) {
    if (number == 0) return "0";  // never "-0"
    std::array<char, 400> text;   // the longest double in plain decimals takes 327
    return {text.data(), std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12x" fails; from_chars also accepts "inf" and "nan",
    // which the last test rejects.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

int toInteger(double number) {
    // Clamping comes before the cast, which is undefined for a value that int cannot hold.
    // `number` must not be NaN, which clamping lets through.
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

int wholeNumber(std::string_view text) {
    return toInteger(parseNumber(text).value_or(0));
}

}  // namespace brambleroo::protocol
