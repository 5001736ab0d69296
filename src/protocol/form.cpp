/*
 * Turns lists of named texts into form bodies and back. Decoding splits on the separators before
 * it unescapes, so an escaped "&" or "=" inside a name or value stays part of it. Decoded pairs go
 * through set, which keeps one entry for each name.
 */
#include "protocol/form.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "protocol/digest.h"

namespace brambleroo::protocol {
namespace {

// Far more than any script knows. Reading a form takes time by the square of their number.
constexpr size_t mostVariables = 256;

// Needs two hexadecimal digits: from_chars stops early at a foreign character or the end, so "4"
// and "4g" both give nothing, while "41" gives 'A'.
std::optional<char> escapedByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), byte, 16).ptr;
    if (end - digits.begin() != 2) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percentEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (unreservedCharacters.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += '%' + hexText({&c, 1});
        }
    }
    return escaped;
}

std::optional<std::string> percentUnescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
        } else if (const auto byte = escapedByte(text.substr(i + 1, 2))) {
            plain += *byte;
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return plain;
}

std::optional<Form> Form::decode(std::string_view body) {
    Form form;
    // One pair at a time, for a body may be nothing but millions of "&".
    for (const auto piece : std::views::split(body, '&')) {
        const std::string_view pair(piece.begin(), piece.end());
        // Empty pieces are skipped, so "a=1&&b=2" holds two variables and an empty body gives an
        // empty form.
        if (pair.empty()) continue;
        // Only the first "=" divides: "a=b=c" is the name "a" with the value "b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = percentUnescape(pair.substr(0, equals));
        auto value = percentUnescape(pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        form.set(std::move(*name), std::move(*value));
        // Counts distinct names, since a repeated one replaces its value. Testing after each pair
        // keeps the search in set short however long the body is.
        if (form.variables_.size() > mostVariables) return std::nullopt;
    }
    return form;
}

std::string Form::encode() const {
    std::string body;
    for (const auto& [name, value] : variables_) {
        if (!body.empty()) body += '&';
        body += percentEscape(name) + '=' + percentEscape(value);
    }
    return body;
}

void Form::set(std::string name, std::string value) {
    const auto found = std::ranges::find(variables_, name, &Variable::first);
    if (found != variables_.end()) {
        // A replaced value keeps its place in the order, which encode and operator== both depend
        // on.
        found->second = std::move(value);
    } else {
        variables_.emplace_back(std::move(name), std::move(value));
    }
}

std::optional<std::string> Form::find(std::string_view name) const {
    const auto found = std::ranges::find(variables_, name, &Variable::first);
    if (found == variables_.end()) return std::nullopt;
    return found->second;
}

}  // namespace brambleroo::protocol
