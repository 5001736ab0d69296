#include "network/link/saved_login.h"

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr std::string_view userNameKey = "userName";
constexpr std::string_view storedTimeKey = "storedTime";
constexpr std::string_view userIDKey = "userID";

// Empty when absent, or too long to be the arcade's.
std::string accountText(const std::optional<std::string>& stored) {
    return stored && stored->size() <= protocol::longestAccountText ? *stored : "";
}

}  // namespace

SavedLogin::SavedLogin(Platform& platform)
    : userInfo_(platform.stores.open("userInformation")), protectedStore_(platform.protectedStore) {
    initSharedObject();
}

void SavedLogin::signIn(const std::string& userName, const std::string& password, const std::string& userID) {
    savedUserID_ = userID;
    setPassword(password);
    setUsername(userName);
}

void SavedLogin::setUsername(const std::string& userName) {
    savedUsername_ = userName;
    saveUserInfo();
}

void SavedLogin::setStoredTime(double time) {
    storedTime_ = time;
    saveUserInfo();
}

void SavedLogin::initSharedObject() {
    const auto storedName = userInfo_.get<std::string>(userNameKey);
    const auto storedID = userInfo_.get<std::string>(userIDKey);
    savedUsername_ = accountText(storedName);
    storedTime_ = userInfo_.get<double>(storedTimeKey).value_or(0);
    savedUserID_ = accountText(storedID);
    // A text that is too long is dropped from the file at once, so that no later start reads it again.
    if (savedUsername_ != storedName.value_or("") || savedUserID_ != storedID.value_or("")) saveUserInfo();
}

// The password is written only where it changes, so one that is still on its way is never overwritten.
void SavedLogin::saveUserInfo() {
    userInfo_.set(userNameKey, savedUsername_);
    userInfo_.set(storedTimeKey, storedTime_);
    userInfo_.set(userIDKey, savedUserID_);
    userInfo_.flush();
}

}  // namespace brambleroo
