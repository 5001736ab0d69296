#include "network/gamebox/card_download.h"

#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr int fileCount = 6;

// A frame's line takes some 75 bytes; more than this is no sheet of a card's frames.
constexpr std::size_t mostBytesPerFrame = 256;

// A thousand texts of all that a text field keeps, twice over: more is no record of what a card shows.
constexpr std::size_t mostRecordBytes = 8 << 20;

}  // namespace

CardDownload::CardDownload(Timeline& timeline, ServerLink& link, const ByteBudget& budget, int gameID,
                           const std::string& userID, Handler done)
    : link_(link),
      limits_{.budget = budget},
      folder_("Games/" + std::to_string(gameID) + "/"),
      done_(std::move(done)),
      kept_(budget.share()),
      patience_(timeline, downloadPatience) {
    ReplyLimits record = limits_;
    record.largest = mostRecordBytes;
    requests_.add(link.call(
        protocol::script::gameBox, {{"gameID", std::to_string(gameID)}, {"userID", userID}},
        [this](const ServerReply& reply) { infoLoaded(reply); }, [this] { fail(); }, record));
    patience_.start([this] { fail(); });
}

void CardDownload::infoLoaded(const ServerReply& reply) {
    reply_ = GameBoxReply::read(reply);
    if (!reply_ || !kept_.grow(reply_->bytes())) return fail();
    fetchPacked(folder_ + "gameIcon.png", files_.icon);
    fetchSheet(folder_ + "achievementSpriteSheet", GameBoxReply::mostAchievements, files_.achievements);
    fetchSheet(folder_ + "inventorySpriteSheet", GameBoxReply::mostInventoryItems, files_.inventory);
    fetchPacked("General/emptyAchievement.png", files_.blankAchievement);
}

// Kept packed, as all pictures are until a card that shows them is built.
void CardDownload::fetchPacked(const std::string& path, std::string& packed) {
    const auto keep = [this, &packed](std::string png) {
        packed = std::move(png);
        fileArrived(packed.size());
    };
    requests_.add(link_.fetchText(
        path, keep, [this] { fail(); }, limits_));
}

// Its frames are cut when they are shown.
void CardDownload::fetchSheet(const std::string& stem, std::size_t mostFrames, DownloadedSheet& sheet) {
    const auto keepFrames = [this, mostFrames, &sheet](const std::string& xml) {
        std::optional<SheetData> frames = readSpriteSheetXml(xml, mostFrames);
        if (!frames) return fail();
        sheet.frames = std::move(*frames);
        fileArrived(sheet.frames.size() * sizeof(SheetFrame));
    };
    ReplyLimits description = limits_;
    description.largest = mostFrames * mostBytesPerFrame;
    fetchPacked(stem + ".png", sheet.png);
    requests_.add(link_.fetchText(
        stem + ".xml", keepFrames, [this] { fail(); }, description));
}

void CardDownload::fileArrived(std::size_t bytes) {
    if (!kept_.grow(bytes)) return fail();
    if (++loadedStuff_ == fileCount) {
        std::optional<CardContent> content =
            CardContent::assemble(*std::exchange(reply_, std::nullopt), std::move(files_));
        finish(std::move(content));
    }
}

// What failed gives everything back; what succeeded keeps its share of the budget with its content.
void CardDownload::finish(std::optional<CardContent> content) {
    patience_.stop();
    requests_.clear();
    reply_.reset();
    files_ = {};
    if (content) content->charge = std::move(kept_);
    kept_ = {};
    std::exchange(done_, nullptr)(std::move(content));
}

}  // namespace brambleroo
