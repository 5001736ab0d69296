#include "network/gamebox/game_box.h"

namespace brambleroo {

GameBox::GameBox(Node& parent, const GameBoxContext& context, int currentGameID)
    : Node(parent),
      context_(context),
      currentGameID_(currentGameID),
      download_(context.platform.timeline, context.link, currentGameID, context.userID,
                [this](const std::optional<CardContent>& content) {
                    if (content) makeGameBox(*content);
                    context_.itemLoaded();
                }) {}

void GameBox::makeGameBox(const CardContent& content) {
    timeStamp_ = content.reply.timeStamp;
    storeLink_ = content.reply.storeLink(context_.options);
    card_.emplace(
        *this, context_.platform.timeline, content, context_.coin,
        GameCard::Listener{.play = [this] { play(); }, .collapsed = context_.resetGameBoxLocations});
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
