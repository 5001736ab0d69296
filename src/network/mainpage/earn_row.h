#pragma once

#include <string>
#include <string_view>

#include "network/look/button.h"
#include "network/look/coin_label.h"
#include "network/look/tile.h"
#include "network/mainpage/earn_rule.h"

namespace brambleroo {

// A row of the earn-points page: a picture, a card with a title, and a button.
class EarnRow : public Node {
public:
    // Row 0 is the top one.
    EarnRow(Node& page, std::size_t row, std::string buttonName, Timeline& timeline);

    void setTexts(std::string_view title, std::string_view caption);
    void setPicture(PicturePtr picture) { tile_.setPicture(std::move(picture)); }
    look::Pressable& button() { return button_; }

protected:
    Shape cardBack_;  // shown while the card is dimmed, so that it turns dark rather than see-through
    look::Panel card_;
    look::Tile tile_;
    look::Label title_;
    look::Button button_;
};

// The row of one social award, with its amount, or the reason why it cannot be had.
class AwardRow : public EarnRow {
public:
    AwardRow(Node& page, std::size_t row, const AwardKind& kind, Timeline& timeline);

    void setAmount(const std::string& amount) { amount_.setText("EARN " + amount); }
    void setCoin(PicturePtr coin) { amount_.setCoin(std::move(coin)); }
    void show(RowState state);

private:
    std::string_view redeemedText_;
    look::CoinLabel amount_;
    look::Label status_;
};

}  // namespace brambleroo
