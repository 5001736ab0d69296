#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/gamebox/card_download.h"
#include "network/gamebox/game_card.h"

namespace brambleroo {

// What all the boxes of a page share.
struct GameBoxContext {
    Platform& platform;
    ServerLink& link;
    const ArcadeOptions& options;
    int ownGameID;
    std::string userID;
    PicturePtr coin;  // may be none

    std::function<void()> itemLoaded;  // once for each box, when it is complete or has given up
    std::function<void()> resetGameBoxLocations;
    std::function<void()> closeOverlay;  // destroys the box
};

// One game of the arcade. It is empty until all that its card needs has arrived, and stays so if that fails.
class GameBox : public Node {
public:
    // `context` must outlive the box.
    GameBox(Node& parent, const GameBoxContext& context, int currentGameID);

    // Null unless the box is complete.
    const GameCard* card() const { return card_ ? &*card_ : nullptr; }
    const std::string& timeStamp() const { return timeStamp_; }

private:
    void makeGameBox(const CardContent& content);
    void play() const;

    const GameBoxContext& context_;
    int currentGameID_;
    std::string timeStamp_;
    std::string storeLink_;
    std::optional<GameCard> card_;
    CardDownload download_;
};

}  // namespace brambleroo
