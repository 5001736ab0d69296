/*
 * Opens and closes the arcade and passes the game's calls on to the parts that award points, spend
 * them and sync progress. activate() builds the overlay and, with a connection, starts the login
 * page on it; destroy() takes it down again, whether the exit button, the page or a finished
 * sign-out asks for it. News for the main page goes through mainPage() and is dropped while there
 * is no page. init() supplies the options and offsets that openings and pop-ups read, so it comes
 * before them.
 */
#include "network/pibbit.h"

#include "network/mainpage/main_page.h"
#include "platform/core/memory.h"

namespace brambleroo {

// popUps_ receives offsets_ before init() has measured them. That works because PopUps keeps a
// reference and reads it at each raise.
Pibbit::Pibbit(AppRoot& root)
    : root_(root),
      popUps_(canvas_, platform_, pictures_, offsets_,
              {.openArcade = [this] { activate(); }, .signOut = [this] { signOut(); }}),
      socialAwards_(platform_, link_, login_, awards_, [this] { updatePointCount(); }),
      socialWrapper_(platform_, {.earn = [this](const SocialAward& award) { socialAwards_.earn(award); },
                                 .updateFacebookAuthenicated =
                                     [this](FacebookStatus status) { updateFacebookAuthenicated(status); },
                                 .twitterAlert = [this] { popUps_.raiseAlert(AlertKind::twitter); }}) {}

void Pibbit::init(const ArcadeOptions& options) {
    socialWrapper_.init();
    options_ = options;
    platform_.stage.quality = Quality::best;
    const Rect screen = platform_.stage.shownArea();
    offsets_ = look::LayoutOffsets::of(options, {screen.width, screen.height});
    link_.checkInternetStatus();
    const double centeredX = (stageSize.width - look::canvasWidth) / 2;
    // Landscape centres the canvas across the stage, so a canvas 200 narrower than the stage moves
    // right by 100. Otherwise the measured offset decides.
    canvas_.moveTo({options.landscape() ? centeredX : offsets_.offsetX, offsets_.offsetY});
}

void Pibbit::updatePointAwards(const std::string& iGameID) {
    awards_.updatePointAwards(iGameID, root_.state);
}

void Pibbit::syncGameState(const protocol::GameStateRecord& record) {
    sync_.syncGameState(record);
}

void Pibbit::earnPoints(const std::string& userID, const std::string& gameID, const std::string& awardID) {
    awards_.earnPoints({userID, gameID, awardID});
}

void Pibbit::earnBaselinePoints(const std::string& userID, const std::string& gameID,
                                const std::string& awardID) {
    awards_.earnBaselinePoints({userID, gameID, awardID});
}

void Pibbit::spendPoints(const std::string& numOfPoints, RootAction iSuccessFunction,
                         RootAction iFailureFunction) {
    // Both actions are copied into the handler, since the parameters are gone once this call
    // returns and the answer may come later.
    spending_.spendPoints(numOfPoints, [this, iSuccessFunction, iFailureFunction](bool paid) {
        std::invoke(paid ? iSuccessFunction : iFailureFunction, root_);
    });
}

void Pibbit::activate() {
    // A second call while open must not rebuild the overlay, which would throw away the page the
    // player is on.
    if (overlay_) return;
    overlay_.emplace(canvas_, platform_.timeline, pictures_.exitButtonImage, [this] { destroy(); });
    if (link_.hasInternet()) {
        overlay_->startLoginPage(pageContext(), sync_);
    } else {
        // The overlay stays open without a page, so mainPage() remains null until the arcade is
        // closed and opened again with a connection.
        popUps_.raiseBanner({BannerKind::noNetwork});
    }
}

MainPageContext Pibbit::pageContext() {
    return {.platform = platform_,
            .link = link_,
            .savedLogin = login_,
            .lastingRequests = lastingRequests_,
            .socialWrapper = socialWrapper_,
            .options = options_,
            .gameID = root_.state.gameID,
            .exitButtonImage = pictures_.exitButtonImage,
            .closeOverlay = [this] { destroy(); },
            .logoutAlert = [this] { popUps_.raiseAlert(AlertKind::logout); }};
}

void Pibbit::destroy() {
    signingOut_.reset();  // or a slow answer would clear the progress under the next run
    overlay_.reset();
    reclaimMemory();
}

// The alert promises that signing in again restores the progress, so the server must have it first.
void Pibbit::signOut() {
    if (!root_.linked()) return;
    // The handle is kept so that destroy() can withdraw the answer. If the progress was not
    // surrendered, the login and the overlay stay as they are.
    signingOut_ = sync_.surrenderProgress([this](bool done) {
        if (!done) return popUps_.raiseBanner({BannerKind::noNetwork});
        login_.signOut();
        destroy();
    });
}

void Pibbit::updatePointCount() {
    if (MainPage* page = mainPage()) page->updatePointCount();
}

void Pibbit::updateFacebookAuthenicated(FacebookStatus status) {
    if (MainPage* page = mainPage()) page->updateFacebookAuthenicated(status);
}

}  // namespace brambleroo
