#pragma once

#include <memory>
#include <optional>

#include "platform/devices/dialog/dialog_stack.h"
#include "platform/devices/outbox.h"
#include "platform/devices/social_sharing.h"
#include "platform/devices/surroundings.h"

namespace brambleroo {

// Shows what would be shared and, when the player agrees, hands it to the site's own form in the browser.
// That is all that "finished" means here: whether anything is then posted, the game cannot know. Signing
// in is the player's consent to this, kept in the store "socialSharing".
class BrowserSharing : public SocialSharing {
public:
    BrowserSharing(const Surroundings& around, std::shared_ptr<DialogStack> dialogs)
        : around_(around), dialogs_(std::move(dialogs)) {}

    bool available() const override { return true; }
    void startFacebook(const std::string& appId, const std::string&) override { appId_ = appId; }

    bool signedIn() const override;
    void signIn() override;
    void signOut() override;

    bool shareDialogAvailable() const override { return true; }
    Handle showShareDialog(const SharePost& post, ResultHandler done) override;
    Handle showFeedDialog(const FeedPost& post, ResultHandler done) override;
    Handle showInviteDialog(const Invitation& invitation, ResultHandler done) override;
    void openFacebookPage(const std::string& pageId) override;

    bool tweetSheetAvailable() const override { return true; }
    Handle showTweetSheet(const std::string& text, PicturePtr pictureOrNone, ResultHandler done) override;

private:
    void setSignedIn(bool signedIn);
    void report(SignInEvent event);
    Handle offerOnFacebook(const DialogContent& content, std::string_view form, const std::string& text,
                           const std::string& link, ResultHandler done);
    Handle offer(const DialogContent& content, const std::string& address, ResultHandler done);

    Surroundings around_;
    std::shared_ptr<DialogStack> dialogs_;
    LocalStore& memory_ = around_.stores.open("socialSharing");
    Outbox outbox_{around_.timeline};
    std::optional<std::string> appId_;
    Handles launches_;
};

}  // namespace brambleroo
