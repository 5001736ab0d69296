/*
 * Shows points, ranks and network trouble on a sliding panel, one entry after another. BannerQueue
 * keeps the waiting entries and a single Banner, which it creates for the first entry and destroys
 * when none is left. Each activation fills in the texts, stacks them by their measured sizes and
 * then chains slide in, hold and slide out, whose end asks the queue for the next entry.
 */
#include "network/popups/banner.h"

namespace brambleroo {
namespace {

using namespace look;

constexpr Size panelSize{1496, 427};
constexpr double innerWidth = panelSize.width - accentOutline.width;
constexpr double inset = accentOutline.width / 2;
constexpr double headlineMargin = 40;
constexpr double longestAmount = 1100;
constexpr double tallestMessage = 150;  // two lines
constexpr double coinGap = 10;
constexpr double pointsLift = 14;

constexpr double restingY = 20;
// Taken from the panel's width, 1496, although it is only 427 high.
constexpr double hiddenY = -panelSize.width;  // so far up that it shows only for the end of its slide
constexpr Motion slideIn{Property::y, hiddenY, restingY, 1, easing::regularOut};
constexpr Motion slideOut{Property::y, restingY, hiddenY, 1, easing::regularIn};
constexpr std::chrono::milliseconds holdTime{3000};

}  // namespace

Banner::Banner(Node& parent, Timeline& timeline, PicturePtr XPcoin)
    : Node(parent, "banner"),
      shape_(*this, {0, 0, panelSize.width, panelSize.height}, panelCorner, accentOutline),
      plus_(row_, bold(140, accent), {}, "+"),
      points_(row_, bold(160), oneLine(longestAmount)),
      coin_(row_, std::move(XPcoin)),
      headline_(*this, bold(100, white, Align::center), oneLine(innerWidth - 2 * headlineMargin)),
      message_(*this, bold(60, accent, Align::center),
               {.width = innerWidth, .height = tallestMessage, .wrap = true, .overflow = Overflow::shrink}),
      slide_(timeline, *this, slideIn),
      hold_(timeline, holdTime) {
    x = (canvasWidth - panelSize.width) / 2;
    headline_.x = inset + headlineMargin;
    message_.x = inset;
    row_.takesPointer = false;  // the room for a long amount reaches past the panel
}

void Banner::activate(const BannerEntry& entry, std::function<void()> whenGone) {
    // The message is set before the heading because stackOverMessage() needs its final height.
    message_.setText(entry.kind == BannerKind::noNetwork ? "Try again later" : entry.message);
    row_.visible = entry.kind == BannerKind::earnPoints;
    headline_.visible = !row_.visible;
    switch (entry.kind) {
        case BannerKind::earnPoints: showPoints(entry.number); break;
        case BannerKind::levelUp: showHeadline("You've reached rank " + entry.number + "!"); break;
        case BannerKind::noNetwork: showHeadline("Network Unavailable"); break;
    }
    // Each step starts the next from its own completion, so whenGone runs only once the panel is
    // back up.
    slide_.start(slideIn,
                 [this, whenGone] { hold_.start([this, whenGone] { slide_.start(slideOut, whenGone); }); });
}

void Banner::showPoints(const std::string& amount) {
    points_.setText(amount);
    const double height = points_.height();
    plus_.y = (height - plus_.height()) / 2;
    points_.x = plus_.width();
    coin_.moveTo({points_.x + points_.textWidth() + coinGap, (height - coin_.height()) / 2});
    // Centres what is visible, from the "+" to the coin's right edge, and not the 1100 reserved
    // for the amount. If the coin ends at 496, the row starts at (1496 - 496) / 2 = 500.
    row_.x = (panelSize.width - coin_.bounds().right()) / 2;
    stackOverMessage(row_, pointsLift);
}

void Banner::showHeadline(const std::string& headline) {
    headline_.setText(headline);
    stackOverMessage(headline_, 0);
}

void Banner::stackOverMessage(Node& heading, double lift) {
    // Centres heading and message as one block. Heights of 120 and 67 with no lift give y = (427 -
    // 187) / 2 = 120 and put the message at 240; a lift raises both.
    heading.y = (panelSize.height - heading.height() - message_.textHeight()) / 2 - lift;
    message_.y = heading.y + heading.height();
}

void BannerQueue::raise(BannerEntry entry) {
    bannerList_.push_back(std::move(entry));
    // A banner on show will fetch the new entry itself when it has gone.
    if (banner_) return;
    banner_.emplace(parent_, timeline_, XPcoin_);
    showNext();
}

void BannerQueue::showNext() {
    if (bannerList_.empty()) return banner_.reset();
    // The entry is passed by reference to the back of the list, so it may be popped only after
    // activate() has read it. If B and then C arrive while A shows, C comes next, then B.
    banner_->activate(bannerList_.back(), [this] { showNext(); });
    bannerList_.pop_back();
}

}  // namespace brambleroo
