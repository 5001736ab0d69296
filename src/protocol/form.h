#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brambleroo::protocol {

// The characters that stand for themselves in an address or a form.
inline constexpr std::string_view unreservedCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

inline constexpr std::string_view formContentType = "application/x-www-form-urlencoded";

// Percent-escapes every byte but the unreserved ones, for a form or one segment of a path.
std::string percentEscape(std::string_view text);

// Undoes the escapes of a form's name or value ("+" is a space). Nothing when one is broken.
std::optional<std::string> percentUnescape(std::string_view text);

// Named texts in the order in which they were set: the variables of a request or a reply.
class Form {
public:
    using Variable = std::pair<std::string, std::string>;
    using value_type = Variable;
    using const_iterator = std::vector<Variable>::const_iterator;

    Form() = default;
    Form(std::initializer_list<Variable> variables) : variables_(variables) {}

    // Nothing unless `body` is name=value pairs joined by "&". Of two values for one name the last holds.
    static std::optional<Form> decode(std::string_view body);
    std::string encode() const;

    void set(std::string name, std::string value);
    // An absent variable equals no text: `reply.find("result") == "success"` needs no other test.
    std::optional<std::string> find(std::string_view name) const;
    // The value, or "" when it is absent.
    std::string text(std::string_view name) const { return find(name).value_or(""); }

    const_iterator begin() const { return variables_.begin(); }
    const_iterator end() const { return variables_.end(); }
    bool operator==(const Form&) const = default;

private:
    std::vector<Variable> variables_;
};

}  // namespace brambleroo::protocol
