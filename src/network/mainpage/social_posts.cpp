/*
 * Fetches the running game's texts, then the tweet picture whose address is among them, and hands
 * them to the SocialWrapper when an action is performed. Nothing waits for the downloads: perform
 * uses what is there at that moment.
 */
#include "network/mainpage/social_posts.h"

#include "protocol/text.h"

namespace brambleroo {
namespace {

// The texts of socialMedia.txt, in their order.
enum SocialText : std::size_t {
    // These values index socialMediaArray_, so a new text must be inserted here at the same
    // position as in the file.
    postName,
    postCaption,
    postDescription,
    postLink,
    postPictureAddress,
    tweetText,
    tweetPictureAddress,
    inviteTitle,
    inviteMessage,
};

// The file holds nine texts; one of many more is read as no file.
constexpr std::size_t mostTexts = 100;

}  // namespace

SocialPosts::SocialPosts(const MainPageContext& context)
    : wrapper_(context.socialWrapper), http_(context.platform.http) {
    downloads_.add(context.link.fetchText("General/SocialMedia/" + context.gameID + "/socialMedia.txt",
                                          [this](const std::string& file) { socialMediaTextLoaded(file); }));
}

void SocialPosts::perform(SocialAction action) const {
    switch (action) {
        case SocialAction::invite:
            return wrapper_.inviteFriendsFacebook({text(inviteTitle), text(inviteMessage)});
        case SocialAction::wallPost:
            return wrapper_.facebookShareDialog({text(postName), text(postCaption), text(postDescription),
                                                 text(postLink), text(postPictureAddress)});
        // The picture is null until its own download, which starts after the texts have come, is
        // done.
        case SocialAction::tweet: return wrapper_.postTwitterPic(text(tweetText), tweetPicture_);
        case SocialAction::likeArcade: return wrapper_.likePibbit();
        case SocialAction::likeStudio: return wrapper_.likeWendlo();
    }
}

void SocialPosts::toggleFacebookLink() const {
    // The state is asked at each call and not remembered here, so a login or logout made elsewhere
    // is taken into account.
    if (wrapper_.checkloggedInFacebook()) {
        wrapper_.logoutFacebook();
    } else {
        wrapper_.loginFacebook();
    }
}

void SocialPosts::socialMediaTextLoaded(const std::string& file) {
    auto texts = protocol::splitAtMost(file, mostTexts);
    if (!texts) return;
    // Stored before the next step, because text() reads the address from this array.
    socialMediaArray_ = std::move(*texts);
    downloads_.add(http_.picture(text(tweetPictureAddress),
                                 [this](PicturePtr picture) { tweetPicture_ = std::move(picture); }));
}

// A short file is no error: with five texts, positions 0 to 4 are filled and tweetText, at 5,
// comes back empty.
std::string SocialPosts::text(std::size_t index) const {
    return protocol::elementOrEmpty(socialMediaArray_, index);
}

}  // namespace brambleroo
