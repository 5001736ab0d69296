#include "network/gamebox/card_content.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "protocol/text.h"

namespace brambleroo {
namespace {

constexpr int maxFrameSide = 2048;                 // wider than the whole card
constexpr std::int64_t maxCutPixels = 32'000'000;  // of one sheet: 128 MB

bool hasSaneSize(const SheetFrame& frame) {
    const auto [shorter, longer] = std::minmax(frame.untrimmedWidth, frame.untrimmedHeight);
    return shorter >= 1 && longer <= maxFrameSide;
}

bool canBeCut(std::span<const SheetFrame> frames) {
    if (!std::ranges::all_of(frames, hasSaneSize)) return false;
    std::int64_t pixels = 0;
    for (const SheetFrame& frame : frames) pixels += frame.untrimmedWidth * frame.untrimmedHeight;
    return pixels <= maxCutPixels;
}

PicturePtr getImage(const Picture& sheet, const SheetFrame& frame) {
    auto image = std::make_shared<Picture>(frame.untrimmedWidth, frame.untrimmedHeight);
    image->copy(sheet, frame.area, frame.offsetX, frame.offsetY);
    return image;
}

bool addAchievements(CardContent& content, const GameFiles& files) {
    const GameBoxReply& reply = content.reply;
    const auto pictures = files.achievements.cut(reply.numOfAchievements);
    if (!pictures || reply.achievementsText.size() < pictures->size()) return false;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        content.achievements.push_back(
            {reply.earned(i) ? (*pictures)[i] : files.blankAchievement, reply.achievementsText[i]});
    }
    return true;
}

// Each highlight must be the plain decimal index of an achievement.
bool addMedallions(CardContent& content) {
    for (std::size_t k = 0; k < CardContent::medallionCount; ++k) {
        const std::string highlight = protocol::elementOrEmpty(content.reply.highlightedAchievements, k);
        const auto index = static_cast<std::size_t>(protocol::wholeNumber(highlight));
        if (index >= content.achievements.size() || std::to_string(index) != highlight) return false;
        content.medallions[k] = content.achievements[index].picture;
    }
    return true;
}

bool addOwnedItems(CardContent& content, const GameFiles& files) {
    const auto pictures = files.inventory.cut(content.reply.numOfInventory);
    if (!pictures) return false;
    for (std::size_t item = 0; item < pictures->size(); ++item) {
        if (content.reply.owns(item)) content.ownedItems.push_back((*pictures)[item]);
    }
    return true;
}

}  // namespace

std::optional<std::vector<PicturePtr>> DownloadedSheet::cut(std::size_t count) const {
    const auto wanted = std::span(frames).first(std::min(count, frames.size()));
    if (!canBeCut(wanted)) return std::nullopt;
    std::vector<PicturePtr> pictures;
    for (const SheetFrame& frame : wanted) pictures.push_back(getImage(*pixels, frame));
    return pictures;
}

std::optional<CardContent> CardContent::assemble(const GameBoxReply& reply, const GameFiles& files) {
    CardContent content{.reply = reply, .icon = files.icon};
    if (addAchievements(content, files) && addMedallions(content) && addOwnedItems(content, files))
        return content;
    return std::nullopt;
}

}  // namespace brambleroo
