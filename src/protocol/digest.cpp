/*
 * Hashes text with libsodium and spells the raw bytes as hexadecimal through hexText, which also
 * serves callers with bytes of their own.
 */
#include "protocol/digest.h"

#include <sodium.h>

namespace brambleroo::protocol {

std::string computeHash(std::string_view text) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return hexText(digest);
}

std::string hexText(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    // Unsigned, since a negative char would spoil the index: byte 175 gives digits 10 and 15,
    // "af".
    for (const unsigned char byte : bytes) {
        text += digits[byte / digits.size()];
        text += digits[byte % digits.size()];
    }
    return text;
}

}  // namespace brambleroo::protocol
