/*
 * Adapts the `Keyring` interface to libsecret's blocking calls. `desktopKeyring` hands out an
 * object with no state of its own: entries are told apart by one attribute, the owner. Error
 * details are not asked for, so a failed look-up reads like a missing entry.
 */
#include "platform/store/keyring.h"

#include <libsecret/secret.h>

namespace brambleroo {
namespace {

constexpr const char* ownerAttribute = "dataFolder";
constexpr const char* label = "Brambleroo: Quillomar Arcade password";
const SecretSchema schema{
    "brambleroo.password", SECRET_SCHEMA_NONE, {{ownerAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class SecretService : public Keyring {
public:
    std::optional<std::string> lookUp(const std::string& owner) override {
        // libsecret hands over the password's memory, and its own `secret_password_free` wipes it
        // before release; the returned string is a separate copy.
        const std::unique_ptr<gchar, decltype(&secret_password_free)> password(
            secret_password_lookup_sync(&schema, nullptr, nullptr, ownerAttribute, owner.c_str(), nullptr),
            secret_password_free);
        if (!password) return std::nullopt;
        return password.get();
    }

    bool keep(const std::string& owner, const std::string& password) override {
        if (password.empty()) {
            return secret_password_clear_sync(&schema, nullptr, nullptr, ownerAttribute, owner.c_str(),
                                              nullptr);
        }
        return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label, password.c_str(),
                                          nullptr, nullptr, ownerAttribute, owner.c_str(), nullptr);
    }
};

}  // namespace

std::shared_ptr<Keyring> desktopKeyring() {
    return std::make_shared<SecretService>();
}

}  // namespace brambleroo
