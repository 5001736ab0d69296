#include "network/link/saved_login.h"

namespace brambleroo {
namespace {

constexpr std::string_view userNameKey = "userName";
constexpr std::string_view storedTimeKey = "storedTime";
constexpr std::string_view userIDKey = "userID";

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
    savedUsername_ = userInfo_.get<std::string>(userNameKey).value_or("");
    storedTime_ = userInfo_.get<double>(storedTimeKey).value_or(0);
    savedUserID_ = userInfo_.get<std::string>(userIDKey).value_or("");
}

// The password is written only where it changes, so one that is still on its way is never overwritten.
void SavedLogin::saveUserInfo() {
    userInfo_.set(userNameKey, savedUsername_);
    userInfo_.set(storedTimeKey, storedTime_);
    userInfo_.set(userIDKey, savedUserID_);
    userInfo_.flush();
}

}  // namespace brambleroo
