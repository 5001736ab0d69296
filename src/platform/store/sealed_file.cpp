/*
 * Seals a secret with libsodium's secretbox and keeps it in a file beside its key. `write` reuses
 * the saved key or makes one, while `read` never makes one: with another key, or one altered byte,
 * the box fails its check and nothing is returned.
 */
#include "platform/store/sealed_file.h"

#include <sodium.h>

#include "platform/files/disk.h"

namespace brambleroo {
namespace {

// The file is a nonce, then the box: its tag and the encrypted secret.
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

}  // namespace

std::optional<std::string> SealedFile::read() const {
    auto key = readKey();
    auto sealed = readFile(file_);
    // The size is checked before the subtraction below, which would wrap around for a shorter
    // file. With 24 bytes of nonce and 16 of tag, a 48-byte file holds an 8-byte secret.
    if (!key || !sealed || sealed->size() < overhead || sodium_init() < 0) return std::nullopt;
    std::string secret(sealed->size() - overhead, '\0');
    std::string nonce = sealed->substr(0, nonceSize);
    std::string box = sealed->substr(nonceSize);
    const int failure =
        crypto_secretbox_open_easy(bytesOf(secret), bytesOf(box), box.size(), bytesOf(nonce), bytesOf(*key));
    return failure ? std::nullopt : std::optional(secret);
}

bool SealedFile::write(const std::string& secret) const {
    if (sodium_init() < 0) return false;
    auto key = readKey();
    if (!key) key = makeKey();
    if (!key) return false;
    // A nonce must not repeat under one key, so each write draws a new one.
    std::string sealed = randomBytes(nonceSize);
    sealed.resize(overhead + secret.size());
    crypto_secretbox_easy(bytesOf(sealed) + nonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), bytesOf(sealed), bytesOf(*key));
    return replaceFile(file_, sealed);
}

void SealedFile::remove() const {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

std::optional<std::string> SealedFile::readKey() const {
    auto key = readFile(keyFile_);
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> SealedFile::makeKey() const {
    const std::string key = randomBytes(crypto_secretbox_KEYBYTES);
    // A key that could not be saved is not used, since nothing sealed with it could be opened
    // later.
    return replaceFile(keyFile_, key) ? std::optional(key) : std::nullopt;
}

}  // namespace brambleroo
