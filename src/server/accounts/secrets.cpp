/*
 * Makes random ids and passwords, and hashes and checks passwords with libsodium. A stored hash is
 * one text: a prefix that states the costs, then the salt, then the key. To check a password, the
 * salt is taken out of the stored text, the password is hashed with it, and the two whole texts
 * are compared. The public functions start libsodium first, which may be repeated freely.
 */
#include "server/accounts/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "protocol/digest.h"

namespace brambleroo::server {
namespace {

constexpr size_t userIDBytes = 16;
constexpr size_t newPasswordLength = 12;
// Leaves out i, l, o, 0 and 1, which are easily mistaken for one another.
constexpr std::string_view unmistakableCharacters = "abcdefghjkmnpqrstuvwxyz23456789";

constexpr unsigned passes = 2;
constexpr size_t memoryBytes = 64 * 1024 * 1024;
// Repeats the two costs above: m is in KiB, so 65536 is the 64 MiB of memoryBytes, and t is
// passes. All three must change together. saltOf accepts no other prefix, so after a change the
// hashes already stored would count as damaged.
constexpr std::string_view hashPrefix = "$argon2id$v=19$m=65536,t=2,p=1$";
constexpr int base64 = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

using Salt = std::array<unsigned char, crypto_pwhash_SALTBYTES>;

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

template <size_t size>
std::string base64Text(const std::array<unsigned char, size>& bytes) {
    // Base64 makes four characters of three bytes, so twice the size has room for the text and its
    // closing zero: 16 bytes need 22 + 1 of 32.
    std::array<char, 2 * size> text{};
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), size, base64);
}

std::string hashWith(const Salt& salt, std::string_view password) {
    std::array<unsigned char, 32> key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt.data(), passes,
                      memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return std::string(hashPrefix) + base64Text(salt) + "$" + base64Text(key);
}

Salt saltOf(std::string_view hash) {
    Salt salt{};
    if (hash.starts_with(hashPrefix)) {
        // The salt stands between the prefix and the last "$", behind which the key begins.
        const std::string_view text = hash.substr(hashPrefix.size(), hash.rfind('$') - hashPrefix.size());
        size_t size = 0;
        sodium_base642bin(salt.data(), salt.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          base64);
        // A salt that decodes to too few bytes is reported as damage, not as a wrong password.
        if (size == salt.size()) return salt;
    }
    throw std::runtime_error("a stored password hash is damaged");
}

}  // namespace

std::string newUserID() {
    startSodium();
    std::string bytes(userIDBytes, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return protocol::hexText(bytes);
}

std::string newPassword() {
    startSodium();
    std::string password(newPasswordLength, '\0');
    // randombytes_uniform gives each of the 31 characters the same chance, which a plain remainder
    // of a random byte would not.
    for (char& c : password) c = unmistakableCharacters[randombytes_uniform(unmistakableCharacters.size())];
    return password;
}

std::string hashPassword(std::string_view password) {
    startSodium();
    Salt salt;
    randombytes_buf(salt.data(), salt.size());
    return hashWith(salt, password);
}

// Not crypto_pwhash_str_verify, whose result is the same for a lack of memory as for a wrong password.
bool passwordMatches(std::string_view password, std::string_view hash) {
    startSodium();
    const std::string attempt = hashWith(saltOf(hash), password);
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both.
    // Its time does not depend on where they differ.
    return attempt.size() == hash.size() && sodium_memcmp(attempt.data(), hash.data(), hash.size()) == 0;
}

}  // namespace brambleroo::server
