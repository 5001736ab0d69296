#include "network/gamebox/game_box.h"

namespace brambleroo {
namespace {

// How far down from its top a collapsed box may draw: a card and its shadow.
constexpr double collapsedExtent = CardBody::collapsedHeight + 90;

}  // namespace

GameBox::GameBox(Node& parent, const GameBoxContext& context, int currentGameID)
    : Node(parent), context_(context), currentGameID_(currentGameID) {}

void GameBox::download() {
    download_.emplace(context_.platform.timeline, context_.link, context_.budget, currentGameID_,
                      context_.userID,
                      [this](std::optional<CardContent> content) { keep(std::move(content)); });
}

void GameBox::giveUp() {
    if (!reported_) keep(std::nullopt);
}

const std::string& GameBox::timeStamp() const {
    static const std::string none;
    return content_ ? content_->reply.timeStamp : none;
}

// The download is done with either way, and a box that failed keeps nothing.
void GameBox::keep(std::optional<CardContent> content) {
    content_ = std::move(content);
    if (content_) storeLink_ = content_->reply.takeStoreLink(context_.options);
    download_.reset();
    reported_ = true;
    context_.itemLoaded(complete());
}

void GameBox::follow(const Rect& view) {
    const std::optional<Matrix> fromStage = toStage().inverted();
    if (!content_ || !fromStage) return;
    const Rect shown = fromStage->map(view);
    if (shown.bottom() < 0 || shown.y > (expanded_ ? fullHeight_ : collapsedExtent)) {
        card_.reset();
        return;
    }
    if (!card_) makeCard();
    card_->follow(shown);
}

void GameBox::makeCard() {
    card_.emplace(*this, context_.platform.timeline, *content_, context_.coin,
                  GameCard::Listener{.play = [this] { play(); },
                                     .expanded = [this] { expanded_ = true; },
                                     .collapsed =
                                         [this] {
                                             expanded_ = false;
                                             context_.resetGameBoxLocations();
                                         }});
    fullHeight_ = card_->fullHeight();
    if (expanded_) card_->setExpanded(true);
}

void GameBox::play() const {
    if (currentGameID_ == context_.ownGameID) {
        const auto closeOverlay = context_.closeOverlay;  // a copy, because the context goes with the overlay
        closeOverlay();
    } else {
        context_.platform.browser.open(storeLink_);
    }
}

}  // namespace brambleroo
