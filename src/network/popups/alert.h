#pragma once

#include <deque>

#include "network/look/embedded_pictures.h"
#include "network/look/modal.h"

namespace brambleroo {

enum class AlertKind { login, coins, logout, twitter };

// A box of a few lines over a dimmed screen, with a close button and, for most kinds, an action button.
class Alert : public look::Modal {
public:
    Alert(Node& parent, Timeline& timeline, const look::EmbeddedPictures& pictures, AlertKind kind,
          double offsetY);

    // `whenGone` may destroy it.
    void activate(std::function<void(Answer)> whenGone) { appear(close_, action_, std::move(whenGone)); }

    struct Design;

private:
    void fillGaps(const TextField& field, double scale);
    void flankTitle();
    void putCoinInButton();

    const Design& design_;
    PicturePtr XPcoin_;
    look::Panel shape_;
    TextField topTitle_;
    TextField title_;
    TextField body_;
    look::CloseButton close_;
    look::Button action_;
    std::deque<look::Coin> coins_;
};

}  // namespace brambleroo
