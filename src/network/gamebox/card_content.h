#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite_sheet.h"
#include "network/gamebox/game_box_reply.h"
#include "platform/core/byte_budget.h"
#include "platform/display/picture.h"

namespace brambleroo {

// The room that each kind of picture has on a card, in units, which are its pixels. A larger picture is
// fitted into its room.
namespace cardRoom {
inline constexpr int icon = 200;
inline constexpr int medallion = 114;
inline constexpr int itemWidth = 320;
inline constexpr int itemHeight = 180;
}  // namespace cardRoom

// The picture itself when it fits into width x height, or else a copy that does, keeping its shape. Null
// stays null.
PicturePtr fittedInto(PicturePtr picture, int width, int height);

// A downloaded PNG, unpacked and fitted into width x height; null when it cannot be unpacked.
PicturePtr unpacked(std::string_view png, int width, int height);

// A sprite sheet as it was downloaded. It stays packed: its pixels are unpacked only while a card that
// shows it is built.
struct DownloadedSheet {
    std::string png;
    SheetData frames;
};

// The six files of a game, as they were downloaded.
struct GameFiles {
    std::string icon;
    DownloadedSheet achievements;
    DownloadedSheet inventory;
    std::string blankAchievement;
};

// All that a game's card shows, checked, with its pictures still packed and only the frames that the card
// can show.
struct CardContent {
    static constexpr std::size_t medallionCount = 9;

    GameBoxReply reply;
    std::string icon;
    std::string blankAchievement;
    DownloadedSheet achievements;  // a frame for each achievement, and a text for each frame
    DownloadedSheet inventory;
    std::array<std::size_t, medallionCount> medallions{};  // the achievement that each shows
    std::vector<std::size_t> ownedItems;                   // frames of the inventory
    ByteBudget::Share charge;                              // for all of it, on its page's budget

    std::size_t achievementCount() const { return achievements.frames.size(); }

    // Nothing when the record and the files do not fit together.
    static std::optional<CardContent> assemble(GameBoxReply reply, GameFiles files);
};

}  // namespace brambleroo
