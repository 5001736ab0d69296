#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/gamebox/card_content.h"
#include "network/link/server_link.h"
#include "platform/core/byte_budget.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// How long the main page waits for anything that it needs to become ready.
inline constexpr std::chrono::seconds downloadPatience{20};

// Asks for a game's record, then for its six files at once. All that it downloads, and all that the content
// keeps, is charged to the budget; once that runs out, the download fails.
class CardDownload : Pinned {
public:
    // Called once, with nothing when something is missing, broken, too late or beyond the budget. It may
    // destroy the download.
    using Handler = std::function<void(std::optional<CardContent>)>;

    CardDownload(Timeline& timeline, ServerLink& link, const ByteBudget& budget, int gameID,
                 const std::string& userID, Handler done);

private:
    void infoLoaded(const ServerReply& reply);
    void fetchPacked(const std::string& path, std::string& packed);
    void fetchSheet(const std::string& stem, std::size_t mostFrames, DownloadedSheet& sheet);
    void fileArrived(std::size_t bytes);
    void finish(std::optional<CardContent> content);
    void fail() { finish(std::nullopt); }

    ServerLink& link_;
    ReplyLimits limits_;
    std::string folder_;
    Handler done_;
    std::optional<GameBoxReply> reply_;
    GameFiles files_;
    ByteBudget::Share kept_;  // for the reply and the files as they are kept
    int loadedStuff_ = 0;
    Timer patience_;
    Handles requests_;
};

}  // namespace brambleroo
