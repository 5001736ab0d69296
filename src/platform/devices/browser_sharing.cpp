/*
 * Shares by way of the player's own browser in two steps: a dialog previews the content, and on
 * agreement the address of the site's form is opened. The three Facebook dialogs go through
 * offerOnFacebook, which needs the app id that startFacebook stores; tweets go straight to offer,
 * which does not. The consent given in signIn is kept in memory_ and announced through
 * signInEvents. The sharing methods check the app id but not that consent.
 */
#include "platform/devices/browser_sharing.h"

#include "protocol/form.h"

namespace brambleroo {
namespace {

using Outcome = DialogResult::Outcome;

constexpr std::string_view linkedKey = "linked";
// Index of the agreeing button in the dialogs opened here, so "Link" and "Open Browser" have to
// stay first in their lists.
constexpr std::size_t agreeButton = 0;

constexpr const char* postNote = "This opens in your browser. Nothing is posted until you post it there.";

std::string asLines(std::initializer_list<std::string_view> texts) {
    std::string lines;
    for (const std::string_view text : texts) {
        // Empty texts leave no blank line: "A", "" and "B" come out as two lines.
        if (!text.empty()) lines.append(lines.empty() ? "" : "\n").append(text);
    }
    return lines;
}

DialogContent preview(std::string title, Clipping clipping, std::string note) {
    return {.title = std::move(title),
            .clipping = std::move(clipping),
            .note = std::move(note),
            .buttons = {"Open Browser", "Cancel"}};
}

}  // namespace

bool BrowserSharing::signedIn() const {
    // The stored consent counts only once startFacebook has given an app id, so a linked player
    // reads as signed out until then.
    return appId_ && memory_.get<bool>(linkedKey) == true;
}

void BrowserSharing::signIn() {
    if (!appId_) return report(SignInEvent::signInFailed);
    dialogs_->open({.title = "Link to Facebook",
                    .message = "Let the arcade open posts and\ninvitations in your browser?",
                    .note = "You sign in to Facebook there.\n"
                            "The game never sees your account, and never posts for you.",
                    .buttons = {"Link", "Cancel"}},
                   [this](std::size_t button) {
                       button == agreeButton ? setSignedIn(true) : report(SignInEvent::signInCancelled);
                   });
}

void BrowserSharing::signOut() {
    // Needs no app id, and reports signedOut even when the player was not signed in.
    setSignedIn(false);
}

Handle BrowserSharing::showShareDialog(const SharePost& post, ResultHandler done) {
    // The link stays out of the quoted text because it travels separately as "href"; the preview
    // shows it as a part of its own.
    const Clipping clipping{post.name, asLines({post.caption, post.description}), post.link};
    return offerOnFacebook(preview("Share on Facebook", clipping, postNote), "share",
                           asLines({clipping.heading, clipping.text}), post.link, std::move(done));
}

Handle BrowserSharing::showFeedDialog(const FeedPost& post, ResultHandler done) {
    // Becomes "label: address". An empty label drops the address as well, and asLines then skips
    // the line.
    const std::string action = post.actionLabel.empty() ? "" : post.actionLabel + ": " + post.actionAddress;
    const Clipping clipping{post.name, asLines({post.message, post.caption, post.description, action}),
                            post.link};
    return offerOnFacebook(preview("Post to Your Feed", clipping, postNote), "feed",
                           asLines({clipping.heading, clipping.text}), post.link, std::move(done));
}

Handle BrowserSharing::showInviteDialog(const Invitation& invitation, ResultHandler done) {
    // An invitation has no link, so the empty string keeps "href" out of its query.
    return offerOnFacebook(preview("Invite Your Friends", {invitation.title, invitation.message},
                                   "This opens in your browser. Nobody is invited until you send it there."),
                           "send", asLines({invitation.title, invitation.message}), "", std::move(done));
}

void BrowserSharing::openFacebookPage(const std::string& pageId) {
    around_.browser.open(around_.settings.facebookSite + "/" + protocol::percentEscape(pageId));
}

Handle BrowserSharing::showTweetSheet(const std::string& text, PicturePtr pictureOrNone, ResultHandler done) {
    // Built before the picture is moved into the preview below; after that, pictureOrNone could no
    // longer tell whether there was one.
    const std::string note = std::string("The text opens in your browser") +
                             (pictureOrNone ? ", without the picture.\n" : ". ") +
                             "Nothing is tweeted until you send it there.";
    return offer(preview("Write a Tweet", {.text = text, .picture = std::move(pictureOrNone)}, note),
                 around_.settings.twitterSite + "/intent/tweet?text=" + protocol::percentEscape(text),
                 std::move(done));
}

void BrowserSharing::setSignedIn(bool signedIn) {
    // Stored and flushed before the report, so a listener that looks at the consent finds the new
    // value.
    memory_.set(linkedKey, signedIn);
    memory_.flush();
    report(signedIn ? SignInEvent::signedIn : SignInEvent::signedOut);
}

void BrowserSharing::report(SignInEvent event) {
    outbox_.post([this, event] { signInEvents.emit(event); });
}

Handle BrowserSharing::offerOnFacebook(const DialogContent& content, std::string_view form,
                                       const std::string& text, const std::string& link, ResultHandler done) {
    if (!appId_) {
        // The handler is bound even for this failure, so the caller gets a handle here too and can
        // stop listening by dropping it.
        Callback<const DialogResult&> callback;
        Handle handle = callback.bind(std::move(done));
        outbox_.post([callback] { callback.finish({Outcome::failed, "Facebook was never started"}); });
        return handle;
    }
    protocol::Form query{{"app_id", *appId_}, {"quote", text}};
    if (!link.empty()) query.set("href", link);
    return offer(content,
                 around_.settings.facebookSite + "/dialog/" + std::string(form) + "?" + query.encode(),
                 std::move(done));
}

Handle BrowserSharing::offer(const DialogContent& content, const std::string& address, ResultHandler done) {
    Callback<const DialogResult&> callback;
    Handle handle = callback.bind(std::move(done));
    dialogs_->open(content, [this, callback, address](std::size_t button) {
        // Any button but the first cancels, and the address is not opened.
        if (button != agreeButton) return callback.finish({Outcome::cancelled});
        // Once agreed, the page opens, or the player hears why not, even for a caller that stopped listening.
        launches_.add(dialogs_->openOrApologise(around_.browser, address, [callback, address](bool opened) {
            // The second field holds the opened address on success and the reason on failure.
            callback.finish(opened ? DialogResult{Outcome::finished, address}
                                   : DialogResult{Outcome::failed, "no browser could be opened"});
        }));
    });
    return handle;
}

}  // namespace brambleroo
