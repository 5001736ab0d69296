#pragma once

#include <functional>
#include <string>

#include "platform/core/signal.h"
#include "platform/display/picture.h"

namespace brambleroo {

enum class SignInEvent {
    signedIn,
    signedOut,
    signInCancelled,
    signInFailed,
    readPermissionsUpdated,
    publishPermissionsUpdated,
    readPermissionsFailed,
    publishPermissionsFailed,
};

struct DialogResult {
    enum class Outcome { finished, cancelled, failed } outcome;
    std::string detail;  // what was handed on, or why it failed

    bool finished() const { return outcome == Outcome::finished; }
};

// The five texts of the share dialog, in their order.
struct SharePost {
    std::string name;
    std::string caption;
    std::string description;
    std::string link;
    std::string pictureAddress;
};

// The six texts of the feed dialog, in their order, and its extra action.
struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string pictureAddress;
    std::string actionLabel;
    std::string actionAddress;
};

// The two texts of the invite dialog, in their order.
struct Invitation {
    std::string title;
    std::string message;
};

// The device's way to Facebook and Twitter. Events and results come between frames, never inside a call.
class SocialSharing {
public:
    // Hears a dialog's one outcome. Dropping its handle leaves the dialog to the player, unheard.
    using ResultHandler = std::function<void(const DialogResult&)>;

    virtual ~SocialSharing() = default;

    // Where it is not, nothing else may be called.
    virtual bool available() const = 0;

    // Without it the sign-in and Facebook's dialogs fail.
    virtual void startFacebook(const std::string& appId, const std::string& addressSuffix) = 0;

    virtual bool signedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    Signal<SignInEvent> signInEvents;

    virtual bool shareDialogAvailable() const = 0;
    virtual Handle showShareDialog(const SharePost& post, ResultHandler done) = 0;
    virtual Handle showFeedDialog(const FeedPost& post, ResultHandler done) = 0;
    virtual Handle showInviteDialog(const Invitation& invitation, ResultHandler done) = 0;
    virtual void openFacebookPage(const std::string& pageId) = 0;

    virtual bool tweetSheetAvailable() const = 0;
    virtual Handle showTweetSheet(const std::string& text, PicturePtr pictureOrNone, ResultHandler done) = 0;
};

}  // namespace brambleroo
