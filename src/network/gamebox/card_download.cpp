#include "network/gamebox/card_download.h"

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr int fileCount = 6;

}  // namespace

CardDownload::CardDownload(Timeline& timeline, ServerLink& link, int gameID, const std::string& userID,
                           Handler done)
    : link_(link),
      folder_("Games/" + std::to_string(gameID) + "/"),
      done_(std::move(done)),
      patience_(timeline, downloadPatience) {
    requests_.add(link.call(
        protocol::script::gameBox, {{"gameID", std::to_string(gameID)}, {"userID", userID}},
        [this](const ServerReply& reply) { infoLoaded(reply); }, [this] { fail(); }));
    patience_.start([this] { fail(); });
}

void CardDownload::infoLoaded(const ServerReply& reply) {
    reply_ = GameBoxReply::read(reply);
    if (!reply_) return fail();
    fetchPicture(folder_ + "gameIcon.png", files_.icon);
    fetchSheet(folder_ + "achievementSpriteSheet", GameBoxReply::mostAchievements, files_.achievements);
    fetchSheet(folder_ + "inventorySpriteSheet", GameBoxReply::mostInventoryItems, files_.inventory);
    fetchPicture("General/emptyAchievement.png", files_.blankAchievement);
}

void CardDownload::fetchPicture(const std::string& path, PicturePtr& picture) {
    const auto keep = [this, &picture](PicturePtr arrived) {
        picture = std::move(arrived);
        fileArrived();
    };
    requests_.add(link_.fetchPicture(path, keep, [this] { fail(); }));
}

// A sheet of more frames than a card can show is as broken as one that is no XML.
void CardDownload::fetchSheet(const std::string& stem, std::size_t mostFrames, DownloadedSheet& sheet) {
    const auto keepFrames = [this, mostFrames, &sheet](const std::string& xml) {
        std::optional<SheetData> frames = readSpriteSheetXml(xml, mostFrames);
        if (!frames) return fail();
        sheet.frames = std::move(*frames);
        fileArrived();
    };
    fetchPicture(stem + ".png", sheet.pixels);
    requests_.add(link_.fetchText(stem + ".xml", keepFrames, [this] { fail(); }));
}

void CardDownload::fileArrived() {
    if (++loadedStuff_ == fileCount) finish(CardContent::assemble(*reply_, files_));
}

void CardDownload::finish(std::optional<CardContent> content) {
    patience_.stop();
    requests_.clear();
    files_ = {};
    std::exchange(done_, nullptr)(std::move(content));
}

}  // namespace brambleroo
