#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/gamebox/card_content.h"
#include "network/link/server_link.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// How long the main page waits for anything that it needs to become ready.
inline constexpr std::chrono::seconds downloadPatience{20};

// Asks for a game's record, then for its six files at once.
class CardDownload : Pinned {
public:
    // Called once, with nothing when something is missing, broken or too late. It may destroy the download.
    using Handler = std::function<void(std::optional<CardContent>)>;

    CardDownload(Timeline& timeline, ServerLink& link, int gameID, const std::string& userID, Handler done);

private:
    void infoLoaded(const ServerReply& reply);
    void fetchPicture(const std::string& path, PicturePtr& picture);
    void fetchSheet(const std::string& stem, std::size_t mostFrames, DownloadedSheet& sheet);
    void fileArrived();
    void finish(std::optional<CardContent> content);
    void fail() { finish(std::nullopt); }

    ServerLink& link_;
    std::string folder_;
    Handler done_;
    std::optional<GameBoxReply> reply_;
    GameFiles files_;
    int loadedStuff_ = 0;
    Timer patience_;
    Handles requests_;
};

}  // namespace brambleroo
