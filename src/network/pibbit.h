/*
 * Holds the parts of the arcade client together and fixes the order in which they come to life.
 * Members are built from top to bottom and destroyed in reverse, and many are given others
 * declared above them, so moving a field can hand a part something not yet built. The overlay is
 * optional, and its presence alone is what covering() reports, with or without a page on it.
 */
#pragma once

#include <optional>

#include "network/account/awards.h"
#include "network/account/game_sync.h"
#include "network/account/social_awards.h"
#include "network/account/spending.h"
#include "network/overlay.h"
#include "shell/app_root.h"

namespace brambleroo {

// The arcade network's client. It lives as long as the app, and draws above every screen.
class Pibbit : public ArcadeClient, Pinned {
public:
    explicit Pibbit(AppRoot& root);

    void init(const ArcadeOptions& options) override;
    void updatePointAwards(const std::string& iGameID) override;
    void syncGameState(const protocol::GameStateRecord& record) override;
    void earnPoints(const std::string& userID, const std::string& gameID,
                    const std::string& awardID) override;
    void earnBaselinePoints(const std::string& userID, const std::string& gameID,
                            const std::string& awardID) override;
    void spendPoints(const std::string& numOfPoints, RootAction iSuccessFunction,
                     RootAction iFailureFunction) override;
    bool loggedIn() const override { return login_.loggedIn(); }
    void activate() override;
    bool covering() const override { return overlay_.has_value(); }

private:
    MainPageContext pageContext();
    // Null in two cases: no overlay is open, or the open one has no main page yet.
    MainPage* mainPage() const { return overlay_ ? overlay_->mainPage() : nullptr; }
    void destroy();
    void signOut();
    void updatePointCount();
    void updateFacebookAuthenicated(FacebookStatus status);

    AppRoot& root_;
    Platform& platform_{root_.platform};
    ArcadeOptions options_;
    look::LayoutOffsets offsets_;
    look::EmbeddedPictures pictures_{platform_.files};
    Node canvas_{root_.networkLayer, "pibbit"};

    ServerLink link_{platform_};
    SavedLogin login_{platform_};
    // Kept here and not in the overlay, so destroy() leaves these requests alone.
    Handles lastingRequests_;
    PopUps popUps_;
    Awards awards_{link_, login_, popUps_, options_};
    Spending spending_{root_, link_, login_, popUps_};
    GameSync sync_{root_, link_, awards_};
    SocialAwards socialAwards_;
    SocialWrapper socialWrapper_;
    std::optional<Overlay> overlay_;
    // Declared last, so it is destroyed first and a pending answer cannot reach members already
    // gone.
    Handle signingOut_;
};

}  // namespace brambleroo
