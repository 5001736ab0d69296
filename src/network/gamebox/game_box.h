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
    PicturePtr coin;    // may be none
    ByteBudget budget;  // for all that the boxes download and keep

    // Once for each box that was told to download or to give up, with whether it is complete.
    std::function<void(bool)> itemLoaded;
    std::function<void()> resetGameBoxLocations;
    std::function<void()> closeOverlay;  // destroys the box
};

// One game of the arcade. It is empty until all that its card needs has arrived, and stays so if that fails.
// Its card is built only while some of it is in view.
class GameBox : public Node {
public:
    // `context` must outlive the box, which downloads nothing until it is told to.
    GameBox(Node& parent, const GameBoxContext& context, int currentGameID);

    void download();
    // Ends the download, as a failure, unless it has ended already.
    void giveUp();

    bool complete() const { return content_.has_value(); }
    const std::string& timeStamp() const;
    bool expanded() const { return expanded_; }
    double fullHeight() const { return fullHeight_; }  // when expanded

    // Builds the card when some of it lies in `view`, in stage units, and lets it go when none does.
    void follow(const Rect& view);

private:
    void keep(std::optional<CardContent> content);
    void makeCard();
    void play() const;

    const GameBoxContext& context_;
    int currentGameID_;
    bool reported_ = false;
    std::string storeLink_;
    std::optional<CardContent> content_;
    std::optional<GameCard> card_;
    bool expanded_ = false;  // as the player left it, whether or not the card is built
    double fullHeight_ = 0;
    std::optional<CardDownload> download_;
};

}  // namespace brambleroo
