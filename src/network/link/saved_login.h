#pragma once

#include <string>

#include "platform/platform.h"

namespace brambleroo {

// The arcade account that this device signs in with. Every change is saved at once: the password in the
// protected store, the rest in the local store "userInformation".
class SavedLogin : Pinned {
public:
    explicit SavedLogin(Platform& platform);

    const std::string& savedUsername() const { return savedUsername_; }
    const std::string& savedUserID() const { return savedUserID_; }

    // Empty until the keyring has answered, which may take as long as the player leaves its prompt open.
    const std::string& savedPassword() const { return protectedStore_.password(); }
    Signal<>& passwordLoaded() { return protectedStore_.loaded; }

    bool loggedIn() const { return !savedUsername().empty() && !savedPassword().empty(); }

    // When a push picture was last taken up for showing, in milliseconds since 1970.
    double storedTime() const { return storedTime_; }

    void signIn(const std::string& userName, const std::string& password, const std::string& userID);
    void signOut() { signIn("", "", ""); }
    void setUsername(const std::string& userName);
    void setPassword(const std::string& password) { protectedStore_.setPassword(password); }
    void setStoredTime(double time);

private:
    void initSharedObject();
    void saveUserInfo();

    LocalStore& userInfo_;
    ProtectedStore& protectedStore_;
    std::string savedUsername_;
    std::string savedUserID_;
    double storedTime_ = 0;
};

}  // namespace brambleroo
