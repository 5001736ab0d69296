#pragma once

#include <array>
#include <string>
#include <vector>

#include "network/link/login_reply.h"
#include "network/mainpage/earn_row.h"
#include "network/mainpage/page_motion.h"
#include "network/mainpage/scroller.h"
#include "network/mainpage/social_posts.h"

namespace brambleroo {

// The row that links Facebook, and under it one row for each social award.
class EarnPointsPage : public FadingView {
public:
    EarnPointsPage(Node& page, const MainPageContext& context, const LoginReply& profile);

    void setCoin(const PicturePtr& coin);

    // No award's button acts from `suspend` until the next `showProfile`.
    void suspend();
    void showProfile(const LoginReply& profile);
    void showLink(FacebookStatus status);

private:
    void tidyUp() override { scroller_.reset(); }

    void fetchIcon(ServerLink& link, const std::string& path, bool facebook);
    void textComplete(const ServerReply& reply);
    void coinAndTextLoaded();
    void updateEarnPointsRows();
    void updateAwardRow(std::size_t row);

    SocialWrapper& socialWrapper_;
    SocialPosts posts_;
    EarnRule rule_;
    EarnRow linkRow_;
    std::array<AwardRow, socialAwardCount> awardRows_;
    Scroller scroller_;
    std::vector<std::string> earnPointsTextArray_;
    int loadedItem_ = 0;  // of the coin and the amounts
    Handles downloads_;
};

}  // namespace brambleroo
