/*
 * Checks a game's downloaded files against its record and joins them into the content of a card,
 * or gives nothing if they disagree. Pictures are checked but stay packed here; `unpacked` and
 * `fittedInto` serve the code that later shows them. The budget charge is left for the caller to
 * fill in.
 */
#include "network/gamebox/card_content.h"

#include <algorithm>

#include "platform/net/http.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr int maxFrameSide = 2048;  // wider than the whole card

bool hasSaneSize(const SheetFrame& frame) {
    // Two tests cover both sides: 2048 x 1 passes, while 2049 x 100 and 0 x 64 do not.
    const auto [shorter, longer] = std::minmax(frame.untrimmedWidth, frame.untrimmedHeight);
    return shorter >= 1 && longer <= maxFrameSide;
}

// Keeps the first `count` frames, of which each must have a size that can be cut.
bool keepFrames(DownloadedSheet& sheet, std::size_t count) {
    // Surplus frames go before the sizes are checked, so a bad one among them does no harm. A
    // sheet with fewer frames than `count` is accepted as it is.
    if (sheet.frames.size() > count) sheet.frames.resize(count);
    sheet.frames.shrink_to_fit();
    return std::ranges::all_of(sheet.frames, hasSaneSize) && isPngWithin(sheet.png, Http::pictureBounds);
}

bool addAchievements(CardContent& content) {
    std::vector<std::string>& texts = content.reply.achievementsText;
    if (!keepFrames(content.achievements, content.reply.numOfAchievements) ||
        texts.size() < content.achievementCount()) {
        return false;
    }
    texts.resize(content.achievementCount());
    return true;
}

// Each highlight must be the plain decimal index of an achievement.
bool addMedallions(CardContent& content) {
    for (std::size_t k = 0; k < CardContent::medallionCount; ++k) {
        const std::string highlight = protocol::elementOrEmpty(content.reply.highlightedAchievements, k);
        // Turning the index back into text refuses other spellings, such as "07", and an empty
        // text. With no achievements every index is out of range, so such a game gets no card.
        const auto index = static_cast<std::size_t>(protocol::wholeNumber(highlight));
        if (index >= content.achievementCount() || std::to_string(index) != highlight) return false;
        content.medallions[k] = index;
    }
    return true;
}

bool addOwnedItems(CardContent& content) {
    if (!keepFrames(content.inventory, content.reply.numOfInventory)) return false;
    for (std::size_t item = 0; item < content.inventory.frames.size(); ++item) {
        // Frames are added in rising order: owning frames 1 and 4 gives {1, 4}, and the card's
        // first cell shows frame 1.
        if (content.reply.owns(item)) content.ownedItems.push_back(item);
    }
    return true;
}

}  // namespace

PicturePtr unpacked(std::string_view png, int width, int height) {
    return fittedInto(decodePng(png, Http::pictureBounds), width, height);
}

PicturePtr fittedInto(PicturePtr picture, int width, int height) {
    if (!picture || (picture->width() <= width && picture->height() <= height)) return picture;
    return std::make_shared<Picture>(picture->fittedInto(width, height));
}

std::optional<CardContent> CardContent::assemble(GameBoxReply reply, GameFiles files) {
    CardContent content{.reply = std::move(reply),
                        .icon = std::move(files.icon),
                        .blankAchievement = std::move(files.blankAchievement),
                        .achievements = std::move(files.achievements),
                        .inventory = std::move(files.inventory)};
    const bool picturesArePictures = isPngWithin(content.icon, Http::pictureBounds) &&
                                     isPngWithin(content.blankAchievement, Http::pictureBounds);
    // The order matters: addMedallions compares with the achievement count, which is final only
    // after addAchievements has trimmed the sheet.
    if (picturesArePictures && addAchievements(content) && addMedallions(content) && addOwnedItems(content))
        return content;
    return std::nullopt;
}

}  // namespace brambleroo
