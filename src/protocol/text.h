// How lists, flags and numbers are written on the wire.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambleroo::protocol {

inline constexpr char listSeparator = '|';

// There is always one more element than there are separators: "" gives {""} and "a|" gives {"a", ""}.
std::vector<std::string> split(std::string_view text, char separator = listSeparator);

// How many elements `split` would give, counted without making one.
std::size_t elementCount(std::string_view text, char separator = listSeparator);

// A list from outside is split only when it holds at most `most` elements, so that reading it costs about its
// own bytes however many separators it holds. Nothing when it holds more.
std::optional<std::vector<std::string>> splitAtMost(std::string_view text, std::size_t most,
                                                    char separator = listSeparator);

// Its first `most` elements, or all if there are fewer. What lies beyond them is not looked at.
std::vector<std::string> firstElements(std::string_view text, std::size_t most,
                                       char separator = listSeparator);

// A list from outside may be shorter than it should be.
std::string elementOrEmpty(const std::vector<std::string>& list, std::size_t index);

// The elements with "|" between them. Throws std::invalid_argument when one holds a "|" itself.
std::string joinList(const std::vector<std::string>& elements);

constexpr const char* flagText(bool flag) {
    return flag ? "TRUE" : "FALSE";
}

// The shortest decimal text that reads back as `number`, with no exponent: "1500", "0.1", "-2.5".
std::string numberText(double number);

// Nothing unless the whole of `text` is one finite decimal number.
std::optional<double> parseNumber(std::string_view text);

// Cuts the fraction and stops at the ends of the range. `number` must not be NaN.
int toInteger(double number);

// The text's number cut in the same way, or 0 when it is no number.
int wholeNumber(std::string_view text);

}  // namespace brambleroo::protocol
