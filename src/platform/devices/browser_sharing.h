#pragma once

#include "platform/devices/outbox.h"
#include "platform/devices/social_sharing.h"

namespace brambleroo {

// Keeps the sign-in. Every dialog is cancelled.
class BrowserSharing : public SocialSharing {
public:
    explicit BrowserSharing(Timeline& timeline) : outbox_(timeline) {}

    bool available() const override { return true; }
    void startFacebook(const std::string&, const std::string&) override {}
    bool signedIn() const override { return signedIn_; }
    void signIn() override { report(SignInEvent::signedIn); }
    void signOut() override { report(SignInEvent::signedOut); }
    bool shareDialogAvailable() const override { return true; }
    Handle showShareDialog(const SharePost&, ResultHandler done) override { return cancel(done); }
    Handle showFeedDialog(const FeedPost&, ResultHandler done) override { return cancel(done); }
    Handle showInviteDialog(const Invitation&, ResultHandler done) override { return cancel(done); }
    void openFacebookPage(const std::string&) override {}
    bool tweetSheetAvailable() const override { return true; }
    Handle showTweetSheet(const std::string&, PicturePtr, ResultHandler done) override {
        return cancel(done);
    }

private:
    void report(SignInEvent event) {
        signedIn_ = event == SignInEvent::signedIn;
        outbox_.post([this, event] { signInEvents.emit(event); });
    }

    Handle cancel(const ResultHandler& done) {
        Callback<const DialogResult&> callback;
        Handle handle = callback.bind(done);
        outbox_.post([callback] { callback.finish({DialogResult::Outcome::cancelled}); });
        return handle;
    }

    bool signedIn_ = false;
    Outbox outbox_;
};

}  // namespace brambleroo
