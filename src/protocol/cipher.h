#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/cipher_settings.h"
#include "protocol/form.h"

namespace brambleroo::protocol {

// Returns a uniform draw from 0 to count - 1.
using RandomIndex = std::function<int(int count)>;

// Whether `text` is UTF-8 that the cipher carries under every random key: nothing above U+1085, which leaves
// out East Asian scripts and emoji. Ask this of anything that a player typed.
bool canCarry(std::string_view text);

// The arcade's own cipher for the values of a request. An enciphered value is a key block (132 characters),
// the plain text's digest (64) and two characters for each of the text's. It hides nothing from an
// eavesdropper. One object may serve many threads.
class Cipher {
public:
    explicit Cipher(const CipherSettings& settings);

    // Throws std::invalid_argument unless canCarry(text).
    std::string encrypt(std::string_view text, const RandomIndex& random) const;
    // Nothing when `value` is malformed or does not match its digest.
    std::optional<std::string> decrypt(std::string_view value) const;

    // The form body of a request: names plain, values enciphered. Throws as `encrypt` does.
    std::string sealRequest(const Form& variables, const RandomIndex& random) const;
    // Nothing when `body` is no form or any of its values does not decipher.
    std::optional<Form> openRequest(std::string_view body) const;

private:
    std::string encipher(std::u32string_view plain, std::u32string_view key) const;
    std::optional<std::u32string> decipher(std::string_view pairs, std::u32string_view key) const;

    std::string alphabet_;
    std::array<int, 256> digitOf_;  // negative outside the alphabet
    std::u32string passPhraseDigest_;
};

}  // namespace brambleroo::protocol
