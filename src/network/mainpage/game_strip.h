#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "network/gamebox/game_box.h"
#include "network/link/login_reply.h"
#include "network/mainpage/page_context.h"
#include "network/mainpage/scroller.h"

namespace brambleroo {

// The player's games, one box under the other, the one played last on top.
class GameStrip : public Node {
public:
    GameStrip(Node& page, const MainPageContext& context, const LoginReply& profile,
              std::function<void()> whenReady);

    // The boxes stay hidden until the last has reported. Those that failed are left out.
    void createBoxes(PicturePtr coinOrNone);

    void resetGameBoxLocations() { scroller_.reset(); }

private:
    void itemLoaded(bool complete);
    void downloadNext();
    void giveUpOnTheRest();
    void showBoxes();
    void update();
    ScrollRange scrollRange() const;
    double shownBottom() const;

    std::vector<int> wchGameArray_;
    GameBoxContext boxContext_;
    std::function<void()> whenReady_;
    std::deque<GameBox> boxes_;
    std::size_t gbLoaded_ = 0;
    std::size_t downloadsStarted_ = 0;
    Timer patience_;
    std::vector<GameBox*> sortedList_;
    Scroller scroller_;
    Handle everyFrame_;
};

}  // namespace brambleroo
