#pragma once

#include <array>
#include <functional>

#include "network/gamebox/card_body.h"
#include "network/gamebox/medallion.h"
#include "network/gamebox/stats_panel.h"
#include "network/look/button.h"
#include "network/look/coin_label.h"
#include "network/look/tile.h"

namespace brambleroo {

// The finished card of one game. It starts collapsed, and is dimmed if the player has never activated the
// game.
class GameCard : public Node {
public:
    // Told at the click, so that what the player chose outlives the card.
    struct Listener {
        std::function<void()> play;  // may destroy the card
        std::function<void()> expanded;
        std::function<void()> collapsed;
    };

    // `content` must outlive the card.
    GameCard(Node& parent, Timeline& timeline, const CardContent& content, const PicturePtr& coinOrNone,
             Listener listener);

    bool expanded() const { return body_.expanded(); }
    void setExpanded(bool expanded);

    // When expanded.
    double fullHeight() const { return fullHeight_; }

    // Builds what of the expanded card lies within `view`, in its own units.
    void follow(const Rect& view) { body_.follow(view); }

private:
    void expandBox();
    void collapseBox();
    void dim();

    Listener listener_;
    CardBody body_;
    Shape bodyBack_;  // under the card only when it is dimmed, so that it turns dark rather than see-through
    look::Tile icon_;
    StatsPanel stats_;
    look::Button play_;
    std::array<Medallion, CardContent::medallionCount> medallions_;
    look::Label title_;
    look::CoinLabel points_;
    FoldLabel expand_;
    look::CoinLabel offer_;
    double fullHeight_ = 0;
    Handles clicks_;
};

}  // namespace brambleroo
