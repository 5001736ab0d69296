/*
 * Keeps a coin picture and a suffix lined up behind a text, and places them anew whenever the text
 * or the coin is set.
 */
#include "network/look/coin_label.h"

namespace brambleroo::look {

CoinLabel::CoinLabel(Node& parent, const CoinLabelLook& look, std::string_view text)
    : Node(parent),
      gap_(look.gap),
      text_(*this, look.style, oneLine(look.room.width, look.room.height), text),
      suffix_(*this, look.style, {.height = look.room.height, .middle = true}, look.suffix) {
    moveTo({look.room.x, look.room.y});
    coin_.setScale(look.coinScale);
    // Hidden until setCoin, since the suffix has no proper place before then.
    suffix_.visible = false;
}

void CoinLabel::setText(std::string_view text) {
    text_.setText(text);
    lineUp();
}

void CoinLabel::setCoin(PicturePtr picture) {
    coin_.picture = std::move(picture);
    suffix_.visible = true;
    lineUp();
}

// With a text 120 wide, a gap of 10 and a coin 40 wide, the coin stands at 130 and the suffix at
// 170. The coin is centred on the height of the text's frame.
void CoinLabel::lineUp() {
    coin_.moveTo({text_.textWidth() + gap_, (text_.frame().height - coin_.height()) / 2});
    suffix_.x = coin_.x + coin_.width();
}

}  // namespace brambleroo::look
