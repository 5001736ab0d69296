#pragma once

#include "network/mainpage/earn_points_page.h"
#include "network/mainpage/profile_editor.h"
#include "network/mainpage/view_switch.h"

namespace brambleroo {

// The arcade's home for a signed-in player: a header and the news over the player's games, the earn-points
// page or the profile editor. Making it starts all its downloads, and destroying it abandons them. It is laid
// out on the arcade's canvas, and is visible from the start.
class MainPage : public Node {
public:
    MainPage(Node& parent, MainPageContext context, const LoginReply& profile);

    // Signs in again with the saved login, and shows the answer in the header and the earn-points rows. No
    // award can be asked for until such an answer has come.
    void updatePointCount();

    void updateFacebookAuthenicated(FacebookStatus status);

private:
    void fetchCoin();
    void pibbitCoinLoaded(const PicturePtr& coinOrNone);
    void becomeReady();
    void showRefreshed(const ServerReply& reply);

    const MainPageContext context_;

    // Bottom to top: whatever is dragged upwards passes under the header and the ticker.
    EarnPointsPage earnPage_;
    GameStrip strip_;
    Header header_;
    NewsTicker ticker_;
    ProfileEditor editor_;
    look::ExitButton exitButton_;

    ViewSwitch views_;
    Timer coinPatience_;
    Handle coinDownload_;
    Handles refreshes_;
};

}  // namespace brambleroo
