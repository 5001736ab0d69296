/*
 * Reads the two settings from the environment, falls back to the default for one that is unset or
 * empty, and checks the outcome, defaults included, before handing it out.
 */
#include "protocol/cipher_settings.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/environment.h"
#include "protocol/form.h"

namespace brambleroo::protocol {
namespace {

constexpr size_t passPhraseLength = 19;

bool isPassPhrase(std::string_view text) {
    return text.size() == passPhraseLength &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

CipherSettings CipherSettings::fromEnvironment() {
    CipherSettings settings;
    settings.encryptionKey = environmentValue("BRAMBLEROO_PASS_PHRASE").value_or(settings.encryptionKey);
    settings.charsArray = environmentValue("BRAMBLEROO_ALPHABET").value_or(settings.charsArray);

    if (!isPassPhrase(settings.encryptionKey)) {
        throw std::invalid_argument("BRAMBLEROO_PASS_PHRASE must be exactly 19 printable ASCII characters");
    }
    // A permutation has the same length and no repeats, so Cipher can look up all 66 digits and
    // map each character back to one digit.
    if (!std::ranges::is_permutation(settings.charsArray, unreservedCharacters)) {
        throw std::invalid_argument(
            "BRAMBLEROO_ALPHABET must hold each of A-Z, a-z, 0-9 and \"-._~\" exactly once");
    }
    return settings;
}

}  // namespace brambleroo::protocol
