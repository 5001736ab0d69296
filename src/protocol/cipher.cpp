/*
 * Enciphers by adding key characters to text characters and writing each sum as two base-66 digits
 * in the configured alphabet. A random key enciphers the text, the digest of the pass phrase
 * enciphers that key, and the text's own digest stands between the two. Decryption takes the key
 * block first, since the text cannot be read without it. The members are set in the constructor
 * and only read afterwards.
 */
#include "protocol/cipher.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/digest.h"
#include "protocol/utf8.h"

namespace brambleroo::protocol {
namespace {

constexpr int base = unreservedCharacters.size();
constexpr size_t randomKeyLength = 66;
constexpr size_t keyBlockLength = 2 * randomKeyLength;
constexpr size_t digestLength = 64;

// A character plus a key character, of which '~' is the highest, must fit two digits.
constexpr char32_t highestCarried = base * base - 1 - '~';

}  // namespace

bool canCarry(std::string_view text) {
    const auto characters = decodeUtf8(text);
    return characters && std::ranges::all_of(*characters, [](char32_t c) { return c <= highestCarried; });
}

// Builds the reverse of the alphabet, so that decipher finds a digit's value by one lookup and
// sees -1 for a foreign character. An alphabet of fewer than 66 characters makes at() throw
// std::out_of_range.
Cipher::Cipher(const CipherSettings& settings)
    : alphabet_(settings.charsArray), passPhraseDigest_(*decodeUtf8(computeHash(settings.encryptionKey))) {
    digitOf_.fill(-1);
    for (int digit = 0; digit < base; ++digit)
        digitOf_[static_cast<unsigned char>(alphabet_.at(digit))] = digit;
}

std::string Cipher::encrypt(std::string_view text, const RandomIndex& random) const {
    if (!canCarry(text)) throw std::invalid_argument("the cipher cannot carry this text");
    std::u32string randomKey(randomKeyLength, 0);
    for (char32_t& character : randomKey) character = alphabet_.at(random(base));
    return encipher(randomKey, passPhraseDigest_) + computeHash(text) +
           encipher(*decodeUtf8(text), randomKey);
}

std::optional<std::string> Cipher::decrypt(std::string_view value) const {
    // Empty text enciphers to exactly these 196 characters, so that length is still accepted.
    if (value.size() < keyBlockLength + digestLength) return std::nullopt;
    const auto randomKey = decipher(value.substr(0, keyBlockLength), passPhraseDigest_);
    // Deciphering can yield code points far beyond 255, so the bound is tested before digitOf_ is
    // indexed.
    const auto inAlphabet = [this](char32_t c) { return c < digitOf_.size() && digitOf_[c] >= 0; };
    if (!randomKey || !std::ranges::all_of(*randomKey, inAlphabet)) return std::nullopt;

    const auto characters = decipher(value.substr(keyBlockLength + digestLength), *randomKey);
    if (!characters) return std::nullopt;
    std::string text = encodeUtf8(*characters);
    // Pairs can decipher to valid characters under a wrong key, so the digest decides whether this
    // is the text that was enciphered.
    if (computeHash(text) != value.substr(keyBlockLength, digestLength)) return std::nullopt;
    return text;
}

std::string Cipher::sealRequest(const Form& variables, const RandomIndex& random) const {
    Form sealed;
    for (const auto& [name, text] : variables) sealed.set(name, encrypt(text, random));
    return sealed.encode();
}

std::optional<Form> Cipher::openRequest(std::string_view body) const {
    const auto sealed = Form::decode(body);
    if (!sealed) return std::nullopt;
    Form variables;
    for (const auto& [name, value] : *sealed) {
        auto text = decrypt(value);
        if (!text) return std::nullopt;
        variables.set(name, std::move(*text));
    }
    return variables;
}

// The key repeats when `plain` is longer. 'A' (65) under 'a' (97) sums to 162, written as digits 2
// and 30, for 2 * 66 + 30 = 162. A sum of 66 * 66 or more would index past the alphabet, which is
// why encrypt asks canCarry first.
std::string Cipher::encipher(std::u32string_view plain, std::u32string_view key) const {
    std::string pairs;
    pairs.reserve(2 * plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        const char32_t sum = plain[i] + key[i % key.size()];
        pairs += alphabet_[sum / base];
        pairs += alphabet_[sum % base];
    }
    return pairs;
}

std::optional<std::u32string> Cipher::decipher(std::string_view pairs, std::u32string_view key) const {
    if (pairs.size() % 2 != 0) return std::nullopt;
    std::u32string plain(pairs.size() / 2, 0);
    for (size_t i = 0; i < plain.size(); ++i) {
        const int high = digitOf_[static_cast<unsigned char>(pairs[2 * i])];
        const int low = digitOf_[static_cast<unsigned char>(pairs[2 * i + 1])];
        const int character = high * base + low - static_cast<int>(key[i % key.size()]);
        // A foreign character shows as a negative digit, and a sum smaller than its key character
        // as a negative result.
        if (high < 0 || low < 0 || character < 0) return std::nullopt;
        plain[i] = character;
    }
    return plain;
}

}  // namespace brambleroo::protocol
