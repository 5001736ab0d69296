#pragma once

#include <memory>
#include <optional>
#include <string>

namespace brambleroo {

// The desktop's keeper of secrets, with one password for each owner. Any call may block for as long as
// the user leaves a prompt open.
class Keyring {
public:
    virtual ~Keyring() = default;

    // Nothing when it holds none, or does not answer.
    virtual std::optional<std::string> lookUp(const std::string& owner) = 0;

    // An empty password removes the entry. False when the keyring did not take the change.
    virtual bool keep(const std::string& owner, const std::string& password) = 0;
};

// The session's Secret Service. Where there is none, every call fails at once.
std::shared_ptr<Keyring> desktopKeyring();

}  // namespace brambleroo
