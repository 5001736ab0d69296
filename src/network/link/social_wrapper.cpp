/*
 * Runs the player's social actions through the platform's sharing extension and tells the listener
 * which award each one earns. The public actions test available() first, so a device without the
 * extension does nothing. Dialog actions hand the extension a result handler and keep the returned
 * handle in dialogs_, while page visits report their award straight away. Sign-in news takes a
 * separate path: it reaches the listener only after init has connected onFacebookEvent.
 */
#include "network/link/social_wrapper.h"

#include "platform/core/trace.h"

namespace brambleroo {
namespace {

constexpr SocialAward friendInvite{"0", "fbInviteDate"};
constexpr SocialAward wallPost{"1", "fbWallPostDate"};
constexpr SocialAward tweet{"2", "twitterPostDate"};
constexpr SocialAward arcadePage{"3", "likedArcadeFlag"};
constexpr SocialAward studioPage{"4", "likedQuillomarFlag"};

// A settings value equal to this text counts as not filled in, and init then leaves Facebook
// unstarted.
constexpr std::string_view unsetAppID = "YOUR_FACEBOOK_APP_ID";

void traceFeedOutcome(const DialogResult& result) {
    using enum DialogResult::Outcome;
    trace("oldfeed.response");
    // There is no default case, so a compiler can warn when an outcome is added and not handled
    // here.
    switch (result.outcome) {
        case cancelled: return trace("The Feed Dialog was canceled.");
        case failed: return trace("The Feed Dialog has failed:" + result.detail);
        case finished: return trace("Successfully posted to Feed dialog:" + result.detail);
    }
}

}  // namespace

// The sharing device is dereferenced here, so it must exist even where sharing is unsupported;
// that state is told by available(). The device and the settings are held by reference and must
// outlive the wrapper.
SocialWrapper::SocialWrapper(Platform& platform, Listener listener)
    : sharing_(*platform.devices.socialSharing),
      settings_(platform.settings),
      listener_(std::move(listener)) {}

void SocialWrapper::init() {
    if (!sharing_.available()) return trace("Extension is not supported on this platform.");
    if (settings_.facebookAppID == unsetAppID) {
        trace("You forgot to put in Facebook ID!");
    } else {
        sharing_.startFacebook(settings_.facebookAppID, "");
    }
    // Connected even when the app ID was not filled in. Without this connection a sign-in or
    // sign-out would never reach the listener.
    signInEvents_ = sharing_.signInEvents.connect([this](SignInEvent event) { onFacebookEvent(event); });
}

// Any event other than these two is passed over in silence.
void SocialWrapper::onFacebookEvent(SignInEvent event) {
    if (event == SignInEvent::signedIn) listener_.updateFacebookAuthenicated(FacebookStatus::login);
    if (event == SignInEvent::signedOut) listener_.updateFacebookAuthenicated(FacebookStatus::logout);
}

void SocialWrapper::loginFacebook() {
    if (sharing_.available() && !sharing_.signedIn()) sharing_.signIn();
}

void SocialWrapper::logoutFacebook() {
    if (sharing_.available()) sharing_.signOut();
}

// False has one meaning: sharing is available and nobody is signed in. The availability test comes
// first, so signedIn() is not asked on an unsupported device.
bool SocialWrapper::checkloggedInFacebook() const {
    if (!sharing_.available() || sharing_.signedIn()) return true;
    trace("Not logged in!");
    return false;
}

void SocialWrapper::inviteFriendsFacebook(const Invitation& invitation) {
    if (!sharing_.available()) return;
    dialogs_.add(sharing_.showInviteDialog(invitation, earnWhenFinished(friendInvite)));
}

void SocialWrapper::facebookShareDialog(const SharePost& post) {
    if (!sharing_.available()) return;
    if (sharing_.shareDialogAvailable()) {
        dialogs_.add(sharing_.showShareDialog(post, earnWhenFinished(wallPost)));
    } else {
        trace("Native Sharing was not available.  Used Feed Dialog instead.");
        postOldFeedDialog(post);
    }
}

// Makes no availability test of its own, because facebookShareDialog has already made it. The post
// supplies the content, and the settings supply the action's label and address.
void SocialWrapper::postOldFeedDialog(const SharePost& post) {
    trace("posting fb feed dialog....");
    const FeedPost feedPost{.name = post.name,
                            .caption = post.caption,
                            .description = post.description,
                            .link = post.link,
                            .pictureAddress = post.pictureAddress,
                            .actionLabel = settings_.feedActionLabel,
                            .actionAddress = settings_.feedActionAddress};
    dialogs_.add(sharing_.showFeedDialog(feedPost, traceFeedOutcome));
}

void SocialWrapper::postTwitterPic(const std::string& text, PicturePtr pictureOrNone) {
    if (!sharing_.available()) return;
    // Only a device that has sharing but no tweet sheet raises the alert; an unsupported one has
    // already returned.
    if (!sharing_.tweetSheetAvailable()) return listener_.twitterAlert();
    dialogs_.add(sharing_.showTweetSheet(text, std::move(pictureOrNone), earnWhenFinished(tweet)));
}

void SocialWrapper::likePibbit() {
    likePage(settings_.arcadePageID, arcadePage);
}

void SocialWrapper::likeWendlo() {
    likePage(settings_.studioPageID, studioPage);
}

// There is no dialog result to wait for, so the award follows as soon as the page has been asked
// to open. Each call reports the award again.
void SocialWrapper::likePage(const std::string& pageID, const SocialAward& award) {
    if (!sharing_.available()) return;
    sharing_.openFacebookPage(pageID);
    listener_.earn(award);
}

// The award is copied into the handler, since the dialog ends long after this call has returned. A
// cancelled or failed dialog earns nothing.
SocialSharing::ResultHandler SocialWrapper::earnWhenFinished(const SocialAward& award) {
    return [this, award](const DialogResult& result) {
        if (result.finished()) listener_.earn(award);
    };
}

}  // namespace brambleroo
