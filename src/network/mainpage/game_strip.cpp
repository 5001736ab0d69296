#include "network/mainpage/game_strip.h"

#include <algorithm>

#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr double collapsedPitch = CardBody::collapsedHeight + 90;
constexpr double gapUnderExpanded = 10;

// The strip can be raised by the sum of its boxes' drag heights from the top of these ranges, and further
// where that falls short of the end of the last box, since collapsed boxes stand farther apart than that.
constexpr double collapsedDragHeight = 490;
constexpr double snapBack = 810;
constexpr ScrollRange landscapeRange{912, 1604, snapBack};
constexpr ScrollRange portraitRange{1182, 1874, snapBack};
constexpr ScrollRange singleBoxRange{listHome.y, 1522, snapBack};

// Each box costs seven requests and its pictures, so an endless list would hang the game.
constexpr int mostGames = 100;

// All that the boxes download and keep, together: a hundred ordinary boxes need some 90 MiB.
constexpr std::size_t boxBudget = 128 << 20;

// Boxes begin in the order of the list, so many at a time, so that the budget keeps the first ones. Those
// still downloading when the page fills fit or not as their replies come, a slow one maybe after later ones.
constexpr std::size_t downloadsAtOnce = 6;

// Cards are built a little before they come into view, so that a drag shows no gap.
constexpr double viewMargin = 300;

// From the top of a box to the top of the next.
double pitchOf(const GameBox& box) {
    return box.expanded() ? box.fullHeight() + gapUnderExpanded : collapsedPitch;
}

// Never more than are listed, whatever the count says.
std::vector<int> gameIDs(const LoginReply& profile, const ArcadeOptions& options) {
    if (profile.listOfActiveGames.empty()) return {};
    const int numberOfGames =
        options.test ? options.numOfTestGames : protocol::wholeNumber(profile.numberOfGames);
    std::vector<int> ids;
    for (const std::string& id :
         protocol::firstElements(profile.listOfActiveGames, static_cast<std::size_t>(mostGames))) {
        if (std::ssize(ids) < std::min(numberOfGames, mostGames)) ids.push_back(protocol::wholeNumber(id));
    }
    return ids;
}

}  // namespace

GameStrip::GameStrip(Node& page, const MainPageContext& context, const LoginReply& profile,
                     std::function<void()> whenReady)
    : Node(page, "mainPageGameBox"),
      wchGameArray_(gameIDs(profile, context.options)),
      boxContext_{.platform = context.platform,
                  .link = context.link,
                  .options = context.options,
                  .ownGameID = protocol::wholeNumber(context.gameID),
                  .userID = profile.userID,
                  .budget = ByteBudget(boxBudget),
                  .itemLoaded = [this](bool complete) { itemLoaded(complete); },
                  .resetGameBoxLocations = [this] { resetGameBoxLocations(); },
                  .closeOverlay = context.closeOverlay},
      whenReady_(std::move(whenReady)),
      patience_(context.platform.timeline, downloadPatience),
      scroller_(*this, page, context.platform.pointers, [this] { return scrollRange(); }) {}

void GameStrip::createBoxes(PicturePtr coinOrNone) {
    boxContext_.coin = std::move(coinOrNone);
    for (const int gameID : wchGameArray_) {
        GameBox& box = boxes_.emplace_back(*this, boxContext_, gameID);
        box.name = name + std::to_string(boxes_.size() - 1);
        box.y = collapsedPitch * static_cast<double>(boxes_.size() - 1);
        box.visible = false;
    }
    if (boxes_.empty()) return showBoxes();
    patience_.start([this] {
        giveUpOnTheRest();
        for (GameBox& box : boxes_) box.giveUp();
    });
    while (downloadsStarted_ < std::min(downloadsAtOnce, boxes_.size())) downloadNext();
}

// A box that fails on a page that is nearly full is taken to have found no room, and none after it begins.
void GameStrip::itemLoaded(bool complete) {
    if (++gbLoaded_ == boxes_.size()) return showBoxes();
    if (!complete && boxContext_.budget.used() > boxBudget / 4 * 3) return giveUpOnTheRest();
    if (downloadsStarted_ < boxes_.size()) downloadNext();
}

void GameStrip::downloadNext() {
    boxes_[downloadsStarted_++].download();
}

// Those that have not begun, and when the page has waited as long for all together as it would for one, the
// others too.
void GameStrip::giveUpOnTheRest() {
    const std::size_t begun = std::exchange(downloadsStarted_, boxes_.size());
    for (std::size_t box = begun; box < boxes_.size(); ++box) boxes_[box].giveUp();
}

void GameStrip::showBoxes() {
    patience_.stop();
    for (GameBox& box : boxes_) {
        box.visible = box.complete();
        if (box.visible) sortedList_.push_back(&box);
    }
    std::ranges::stable_sort(sortedList_, std::greater{}, &GameBox::timeStamp);
    update();
    everyFrame_ = boxContext_.platform.frame.connect([this] { update(); });
    whenReady_();
}

void GameStrip::update() {
    const Rect view = boxContext_.platform.stage.shownArea().grown(viewMargin);
    double top = 0;
    for (GameBox* box : sortedList_) {
        box->y = top;
        box->follow(view);
        top += pitchOf(*box);
    }
}

ScrollRange GameStrip::scrollRange() const {
    double dragHeight = 0;
    double stackHeight = 0;
    for (const GameBox* box : sortedList_) {
        dragHeight += box->expanded() ? box->fullHeight() : collapsedDragHeight;
        stackHeight += pitchOf(*box);
    }
    ScrollRange range = singleBoxRange;
    if (dragHeight != collapsedDragHeight) {
        range = boxContext_.options.landscape() ? landscapeRange : portraitRange;
        range.top -= dragHeight;
    }
    range.top = std::min(range.top, shownBottom() - stackHeight);
    return range;
}

// In the page's units, where the strip's y counts.
double GameStrip::shownBottom() const {
    const Rect shown = boxContext_.platform.stage.shownArea();
    const std::optional<Matrix> fromStage = parent()->toStage().inverted();
    return fromStage ? fromStage->map(shown).bottom() : shown.bottom();
}

}  // namespace brambleroo
