#pragma once

#include "network/mainpage/game_strip.h"
#include "network/mainpage/header.h"
#include "network/mainpage/news_ticker.h"
#include "network/mainpage/page_motion.h"

namespace brambleroo {

// Leads from the games to the earn-points page or the profile editor, and back. Each way is one control that
// changes its caption, and is out of reach from the moment the other is taken.
class ViewSwitch : Pinned {
public:
    struct Parts {
        Header& header;
        NewsTicker& ticker;
        GameStrip& strip;
        FadingView& earnPage;
        FadingView& editor;
    };

    ViewSwitch(Timeline& timeline, const Parts& parts);

    // Until this is called, "edit profile" does nothing.
    void armEditProfile();

private:
    void armEarnPoints();
    void earnPointsPressed();
    void earnPointsStart();
    void doneEarningPoints();

    void editProfile();
    void editProfileStart();
    void doneEditing();

    Parts parts_;
    look::Button& earnButton_;
    look::Pressable& editControl_;
    Slide stripSlide_;
    Slide tickerSlide_;
};

}  // namespace brambleroo
