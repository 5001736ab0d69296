/*
 * Plays the toast as a chain in which each step starts the next: drop, coin slide with a hold, "+"
 * slide, rise. The caller's whenGone is kept from activate() until the rise, the last step, takes
 * it.
 */
#include "network/popups/baseline_xp.h"

namespace brambleroo {
namespace {

constexpr Point plusPlace{18, -12};
constexpr TextFrame plusFrame{.height = 136, .middle = true};  // level with the coin
constexpr double slideLength = 112;

constexpr Motion drop{Property::y, -400, 10, 0.5, easing::strongOut};
constexpr Motion rise{Property::y, drop.to, drop.from, 0.5, easing::strongIn};
constexpr Motion coinSlide{Property::x, 0, slideLength, 0.2};
constexpr Motion plusSlide{Property::x, plusPlace.x, plusPlace.x + slideLength, 0.2};
constexpr std::chrono::milliseconds holdTime{750};

}  // namespace

BaselineXP::BaselineXP(Node& parent, Timeline& timeline, PicturePtr XPcoin, double offsetX)
    : Node(parent, "baselineXP"),
      coin_(*this, std::move(XPcoin)),
      plus_(*this, plusPlace, look::bold(140), plusFrame, "+"),
      containerTween_(timeline, *this, drop),
      pibbitIconTween_(timeline, coin_, coinSlide),
      plusTween_(timeline, plus_, plusSlide),
      plusTimer_(timeline, holdTime) {
    x = offsetX;
    takesPointer = false;
}

void BaselineXP::activate(std::function<void()> whenGone) {
    whenGone_ = std::move(whenGone);
    containerTween_.start([this] { plusTweenStart(); });
}

void BaselineXP::plusTweenStart() {
    pibbitIconTween_.start();
    // The hold starts together with the coin's slide, not after it, so holdTime includes that
    // slide.
    plusTimer_.start([this] { plusReverseTweenStart(); });
}

void BaselineXP::plusReverseTweenStart() {
    // Nothing runs backwards here: the "+" moves from 18 to 130, the same 112 as the coin, which
    // restores their first spacing before both leave.
    plusTween_.start([this] { containerTween_.start(rise, whenGone_); });
}

}  // namespace brambleroo
