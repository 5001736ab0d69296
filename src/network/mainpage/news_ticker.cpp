/*
 * Shows the news in a fixed frame and moves it on by a timer that each step starts anew. The
 * overlay, the news text and the coin arrive independently and in any order, and each handler
 * touches just its own nodes, so the band works without those that are late.
 */
#include "network/mainpage/news_ticker.h"

#include "network/mainpage/page_motion.h"

namespace brambleroo {
namespace {

// The band covers 642 to 815 on the page. It overlaps the header's backdrop, which ends at 682,
// and stops 15 short of the lists' home at 830.
constexpr double bandTop = 642;
constexpr Rect bandArea{0, 0, look::canvasWidth, 173};
constexpr Gradient bandFill{{0x6E0008}, {0x3A0006}};
constexpr double overlayStretch = 2.25;

constexpr look::ButtonLook earnLook{
    .center = {390, 84}, .size = {620, 116}, .captionSize = 66, .easing = pageEasing};
constexpr double coinScale = 0.75;
constexpr Point coinPlace{-290, -45};
constexpr double coinRoom = 96;

constexpr int linesPerStep = 3;
constexpr std::chrono::seconds stepDelay{7};
constexpr TextStyle newsStyle = look::regular(40, look::white, Align::center);
// Tall enough for the lines of one step, so each step replaces all that is shown.
constexpr TextFrame newsFrame{
    .width = 716, .height = linesPerStep * newsStyle.size * lineHeightPerSize + 2, .wrap = true};
constexpr Point newsPlace{look::canvasWidth / 2, (bandArea.height - newsFrame.height) / 2};

}  // namespace

// The band's shape is drawn in by half the outline's width, so that the outline's outer edge falls
// on bandArea.
NewsTicker::NewsTicker(Node& page, const MainPageContext& context)
    : Node(page, "mainPageTickerSprite"),
      band_(*this, {bandArea.grown(-look::accentOutline.width / 2), look::cardCorner}, bandFill,
            look::accentOutline),
      earnButton_(*this, "earnPointsSprite", context.platform.timeline, earnLook),
      news_(*this, newsPlace, newsStyle, newsFrame),
      scrollingTimer_(context.platform.timeline, stepDelay) {
    y = bandTop;
    news_.name = "mainPageNewsFeedTextField";
    handlers_.add(context.link.fetchPicture("General/Pibbit_TickerMask.png",
                                            [this](const PicturePtr& overlay) { layOverlay(overlay); }));
    handlers_.add(context.link.fetchText("General/NewsFeed.txt",
                                         [this](const std::string& html) { news_.setHtml(html); }));
    handlers_.add(
        news_.onLink(context.platform.pointers,
                     [&browser = context.platform.browser](const std::string& link) { browser.open(link); }));
    awaitStep();
}

void NewsTicker::setCoin(PicturePtr coin) {
    coin_.picture = std::move(coin);
    coin_.setScale(coinScale);
    coin_.moveTo(coinPlace);
    // Room is made when the coin comes, so without one the caption keeps its usual place.
    earnButton_.padCaption(coinRoom, 0);
}

void NewsTicker::layOverlay(const PicturePtr& overlay) {
    for (Bitmap* end : {&leftOverlay_, &rightOverlay_}) {
        end->picture = overlay;
        end->scaleY = overlayStretch;
        // The overlays lie above the button and the news, and would otherwise take the presses
        // meant for them.
        end->takesPointer = false;
    }
    // Mirrored about its own left edge, the picture extends leftwards from the band's right end.
    rightOverlay_.x = bandArea.right();
    rightOverlay_.scaleX = -1;
}

void NewsTicker::awaitStep() {
    scrollingTimer_.start([this] { step(); });
}

void NewsTicker::step() {
    const int next = news_.scroll() + linesPerStep;
    // With a maxScroll of 7 the steps go 0, 3, 6 and, since 9 is past the end, back to 0. Text
    // that has nothing to scroll stays at 0.
    news_.scrollTo(next < news_.maxScroll() ? next : 0);
    awaitStep();
}

}  // namespace brambleroo
